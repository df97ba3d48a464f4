<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del verzenden</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sessie vergrendelen</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Ctrl+Esc verzenden</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Klembord intypen</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Speciale toetsen verzenden</translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Keuze onthouden</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>De Lumov-koppeling is ongeldig</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>Niet verbonden met de XMPP-server</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>Het apparaat heeft een onverwacht antwoord gestuurd</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>Het apparaat is offline of onbereikbaar</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>Het apparaat heeft de verbinding geweigerd. Externe besturing wordt opnieuw gestart...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>Er is al een andere viewer met het apparaat verbonden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Verbinding maken...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>Fout bij de verbinding met de FEN-server</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>FEN-sessie starten...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialiseren</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;Om het toetsenbord goed te laten werken, moet u de optie “Invoermonitoring” voor de toepassing inschakelen in het paneel &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“Beveiliging en privacy”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; van Systeemvoorkeuren. Deze instelling wordt van kracht nadat u de toepassing opnieuw hebt gestart.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>Deze versie van %1 ondersteunt de indeling van de opgegeven koppeling niet.
Werk %1 bij of neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Verbindingsfout</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>FEN-verbindingsfout</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Apparaat bezet</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Verificatie mislukt</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>De agent is niet verbonden met XMPP</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Onverwachte foutmelding van de server</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Verbinding maken met apparaat...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Verbonden in peer-to-peermodus</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Verbonden in relaymodus</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Wachten op goedkeuring...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Verbinding met apparaat controleren...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>Er is een nieuwe versie van %1 beschikbaar. Open in Vesk Manager de apparatenlijst, selecteer uw&lt;br/&gt; computer en download en installeer de nieuwe versie van %2 met de knop “Externe besturing”.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Relay</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Apparaat: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Verbinding: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Sessieduur: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bezig met verbinden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Volledig scherm weergeven (sluiten met F11)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Ctrl verzenden</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Alt verzenden</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del verzenden</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Ctrl+Esc verzenden</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Klembord als tekst verzenden</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Aanpassen aan breedte</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Beeld aan vensterbreedte aanpassen</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>Aanpassen aan hoogte</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Oorspronkelijke grootte</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Schermgrootte van apparaat behouden</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>Wachten op verbinding</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Om het toetsenbord goed te laten werken, moet u de optie “Invoermonitoring” voor de toepassing inschakelen in het paneel &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“Beveiliging en privacy”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; van Systeemvoorkeuren. Deze instelling wordt van kracht nadat u de toepassing opnieuw hebt gestart.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Nederlands</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>Scherm wisselen</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Alle monitoren</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitor %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>256 kleuren gebruiken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Minder dataverkeer (voor schermen met weinig kleuren)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>CopyRect-decodering gebruiken</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Minder dataverkeer (meestal aanbevolen)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Beeldkwaliteit</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Beelden van betere kwaliteit zijn groter. De overdracht duurt langer en kost meer dataverkeer.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Compressieniveau</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Lage compressie ontlast de CPU van de client, &lt;br/&gt;maar verlengt de overdracht en verhoogt het dataverkeer.&lt;/li&gt;&lt;li&gt;Hoge compressie belast de CPU van de client zwaarder,&lt;br/&gt;maar verkort de overdracht en vermindert het dataverkeer.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Audio inschakelen</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Geschaald</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oorspronkelijke grootte</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Optimaal aanpassen</translation>
    </message>
</context>
</TS>
