<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Send Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Lås session</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Send Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Indsæt som tastetryk</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Send specialtaster</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Spring alle over</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortsæt</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Husk valg</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>Lumov-linket er ugyldigt</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>Ikke forbundet til XMPP-serveren</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>Enheden sendte et uventet svar</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>Enheden er offline eller utilgængelig</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>Enheden afviste forbindelsen. Fjernstyring startes igen...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>En anden fremviser er allerede forbundet til enheden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Opretter forbindelse...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>Fejl ved forbindelse til FEN-serveren</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fejl: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>Starter FEN-session...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialiserer</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For at tastaturet kan fungere korrekt, skal du slå indstillingen »Inputovervågning« til for programmet i panelet &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;»Sikkerhed og anonymitet«&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; i Systemindstillinger. Indstillingen træder i kraft, når du har genstartet programmet.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>Denne version af %1 understøtter ikke formatet af det angivne link.
Opdater %1, eller kontakt din administrator.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Forbindelsesfejl</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>FEN-forbindelsesfejl</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Enheden er optaget</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Godkendelse mislykkedes</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>Agenten er ikke forbundet til XMPP</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Uventet fejlmeddelelse fra serveren</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Opretter forbindelse til enheden...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Forbundet i peer-to-peer-tilstand</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Forbundet i relætilstand</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Venter på godkendelse...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Kontrollerer forbindelsen til enheden...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>Der er en ny version af %1. Åbn enhedslisten i Vesk Manager, vælg din&lt;br/&gt; computer, og brug knappen »Fjernstyring« til at downloade og installere den nye version af %2.</translation>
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
        <translation>Relæ</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Enhed: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Forbindelse: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Sessionsvarighed: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Opretter forbindelse</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Vis i fuld skærm (afslut med F11)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Send Ctrl</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Send Alt</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Send Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Send Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Send udklipsholder som tekst</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Tilpas til bredde</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Tilpas billedet til vinduets bredde</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>Tilpas til højde</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Oprindelig størrelse</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Bevar enhedens skærmstørrelse</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>Venter på forbindelse</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For at tastaturet kan fungere korrekt, skal du slå indstillingen »Inputovervågning« til for programmet i panelet &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;»Sikkerhed og anonymitet«&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; i Systemindstillinger. Indstillingen træder i kraft, når du har genstartet programmet.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Dansk</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>Skift skærm</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Alle skærme</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Skærm %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>Brug 256 farver</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Mindre datatrafik (til skærme med få farver)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>Brug CopyRect-afkodning</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Mindre datatrafik (anbefales normalt)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Billedkvalitet</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Billeder i bedre kvalitet er større. Overførslen tager længere tid og giver mere datatrafik.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Komprimeringsniveau</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Lav</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Lav komprimering aflaster klientens CPU, &lt;br/&gt;men forlænger overførslen og øger datatrafikken.&lt;/li&gt;&lt;li&gt;Høj komprimering belaster klientens CPU mere,&lt;br/&gt;men forkorter overførslen og mindsker datatrafikken.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Høj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Aktivér lyd</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Skaleret</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oprindelig størrelse</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Bedste tilpasning</translation>
    </message>
</context>
</TS>
