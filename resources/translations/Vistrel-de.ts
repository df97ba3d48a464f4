<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Strg+Alt+Entf senden</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Sitzung sperren</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Strg+Esc senden</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Zwischenablage eintippen</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Sondertasten senden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Auswahl merken</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>Der Lumov-Link ist ungültig</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>Keine Verbindung zum XMPP-Server</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>Das Gerät hat unerwartet geantwortet</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>Das Gerät ist offline oder nicht erreichbar</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>Das Gerät hat die Verbindung abgelehnt. Fernsteuerung wird erneut gestartet...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>Mit dem Gerät ist bereits ein anderer Viewer verbunden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>Fehler bei der Verbindung zum FEN-Server</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>FEN-Sitzung wird gestartet...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Wird initialisiert</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;Damit die Tastatur richtig funktioniert, aktivieren Sie für die Anwendung die Option &amp;quot;Eingabeüberwachung&amp;quot; im Bereich &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Sicherheit &amp;amp; Datenschutz&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; der Systemeinstellungen. Die Einstellung wird nach einem Neustart der Anwendung wirksam.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>Diese Version von %1 unterstützt das Format des angegebenen Links nicht.
Bitte aktualisieren Sie %1 oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>FEN-Verbindungsfehler</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Gerät belegt</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>Der Agent ist nicht mit XMPP verbunden</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Unerwartete Fehlermeldung des Servers</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Verbindung zum Gerät wird hergestellt...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Im Peer-to-Peer-Modus verbunden</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Im Relay-Modus verbunden</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Warten auf Bestätigung...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Verbindung zum Gerät wird geprüft...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>Eine neue Version von %1 ist verfügbar. Öffnen Sie in Vesk Manager die Geräteliste, wählen Sie Ihren&lt;br/&gt; Computer aus und laden und installieren Sie die neue Version von %2 über die Schaltfläche „Fernsteuerung“.</translation>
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
        <translation>Gerät: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Verbindung: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Sitzungsdauer: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Wird verbunden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Im Vollbild anzeigen (mit F11 beenden)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Strg senden</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Alt senden</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Strg+Alt+Entf senden</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Strg+Esc senden</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Zwischenablage als Text senden</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Bild an die Fensterbreite anpassen</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>An Höhe anpassen</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Bildschirmgröße des Geräts beibehalten</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>Warten auf Verbindung</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Damit die Tastatur richtig funktioniert, aktivieren Sie für die Anwendung die Option &amp;quot;Eingabeüberwachung&amp;quot; im Bereich &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Sicherheit &amp;amp; Datenschutz&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; der Systemeinstellungen. Die Einstellung wird nach einem Neustart der Anwendung wirksam.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>Bildschirm wechseln</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Alle Monitore</translation>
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
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>256 Farben verwenden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Weniger Datenverkehr (für Bildschirme mit wenigen Farben)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>CopyRect-Dekodierung verwenden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Weniger Datenverkehr (meist empfohlen)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Bilder in besserer Qualität sind größer. Ihre Übertragung dauert länger und verursacht mehr Datenverkehr.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Komprimierungsstufe</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Niedrige Komprimierung entlastet die CPU des Clients, &lt;br/&gt;verlängert aber die Übertragung und erhöht den Datenverkehr.&lt;/li&gt;&lt;li&gt;Hohe Komprimierung belastet die CPU des Clients stärker,&lt;br/&gt;verkürzt aber die Übertragung und senkt den Datenverkehr.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Audio aktivieren</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Skaliert</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Optimal anpassen</translation>
    </message>
</context>
</TS>
