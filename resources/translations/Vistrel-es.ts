<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Recordar elección</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
