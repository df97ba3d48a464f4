<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Invia Ctrl+Alt+Canc</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Blocca sessione</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Invia Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Digita gli appunti</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Invia tasti speciali</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Salta tutto</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Ricorda la scelta</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>Il link Lumov non è valido</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>Non connesso al server XMPP</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>Il dispositivo ha inviato una risposta imprevista</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>Il dispositivo è offline o non raggiungibile</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>Il dispositivo ha rifiutato la connessione. Riavvio del controllo remoto...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>Un altro visualizzatore è già connesso al dispositivo</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>Errore di connessione al server FEN</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>Avvio della sessione FEN...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;Affinché la tastiera funzioni correttamente, attiva l&apos;opzione «Monitoraggio input» per l&apos;applicazione nel pannello &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;«Sicurezza e Privacy»&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; delle Preferenze di Sistema. L&apos;impostazione avrà effetto dopo il riavvio dell&apos;applicazione.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>La versione attuale di %1 non supporta il formato del link fornito.
Aggiorna %1 o contatta l&apos;amministratore.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>Errore di connessione FEN</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Dispositivo occupato</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>L&apos;agente non è connesso a XMPP</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Messaggio di errore imprevisto dal server</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Connessione al dispositivo...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Connesso in modalità peer-to-peer</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Connesso in modalità relay</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>In attesa di approvazione...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Verifica della connessione al dispositivo...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>È disponibile una nuova versione di %1. In Vesk Manager apri l&apos;elenco dei dispositivi, seleziona il tuo&lt;br/&gt; computer e usa il pulsante «Controllo remoto» per scaricare e installare la versione aggiornata di %2.</translation>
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
        <translation>Dispositivo: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Connessione: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Durata sessione: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Mostra a schermo intero (esci con F11)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Invia Ctrl</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Invia Alt</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Invia Ctrl+Alt+Canc</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Invia Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Invia appunti come testo</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Adatta alla larghezza</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Adatta l&apos;immagine alla larghezza della finestra</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>Adatta all&apos;altezza</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Dimensioni originali</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Mantieni dimensioni dello schermo remoto</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>Attendi connessione</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Affinché la tastiera funzioni correttamente, attiva l&apos;opzione «Monitoraggio input» per l&apos;applicazione nel pannello &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;«Sicurezza e Privacy»&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; delle Preferenze di Sistema. L&apos;impostazione avrà effetto dopo il riavvio dell&apos;applicazione.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>Cambia schermo</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Tutti i monitor</translation>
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
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>Usa 256 colori</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Meno traffico (per schermi con pochi colori)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>Usa decodifica CopyRect</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Meno traffico (di solito consigliato)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualità dell&apos;immagine</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Le immagini di qualità migliore sono più grandi. Il loro trasferimento richiede più tempo e genera più traffico.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Livello di compressione</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Una compressione bassa riduce il carico della CPU del client, &lt;br/&gt;ma allunga i tempi di trasferimento e aumenta il traffico.&lt;/li&gt;&lt;li&gt;Una compressione alta aumenta il carico della CPU del client,&lt;br/&gt;ma riduce i tempi di trasferimento e il traffico.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Attiva audio</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Ridimensionato</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Dimensioni originali</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Adattamento ottimale</translation>
    </message>
</context>
</TS>
