<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Enviar Ctrl+Alt+Supr</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloquear sesión</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Enviar Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Teclear el portapapeles</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Enviar teclas especiales</translation>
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
        <translation>El enlace de Lumov no es válido</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>Sin conexión con el servidor XMPP</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>El dispositivo envió una respuesta inesperada</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>El dispositivo está sin conexión o no es accesible</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>El dispositivo rechazó la conexión. Reiniciando el control remoto...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>Ya hay otro visor conectado al dispositivo</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Estableciendo conexión...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>Error de conexión con el servidor FEN</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>Iniciando la sesión FEN...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;Para que el teclado funcione correctamente, active la opción «Monitorización de entrada» para la aplicación en el panel &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;«Seguridad y privacidad»&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; de Preferencias del Sistema. Esta configuración surtirá efecto después de reiniciar la aplicación.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>La versión actual de %1 no admite el formato del enlace proporcionado.
Actualice %1 o póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>Error de conexión FEN</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Dispositivo ocupado</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>El agente no está conectado a XMPP</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Mensaje de error inesperado del servidor</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Conectando con el dispositivo...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Conectado en modo punto a punto</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Conectado en modo relay</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Acceso denegado</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Esperando aprobación...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Comprobando la conexión con el dispositivo...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>Hay una nueva versión de %1 disponible. En Vesk Manager, vaya a la lista de dispositivos, seleccione su&lt;br/&gt; equipo y use el botón «Control remoto» para descargar e instalar la versión actualizada de %2.</translation>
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
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Conexión: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Duración de la sesión: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Mostrar en pantalla completa (salir con F11)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Enviar Ctrl</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Enviar Alt</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Enviar Ctrl+Alt+Supr</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Enviar Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Enviar portapapeles como texto</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Ajustar la imagen al ancho de la ventana</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>Ajustar al alto</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Mantener tamaño de la pantalla remota</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>Esperar conexión</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Para que el teclado funcione correctamente, active la opción «Monitorización de entrada» para la aplicación en el panel &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;«Seguridad y privacidad»&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; de Preferencias del Sistema. Esta configuración surtirá efecto después de reiniciar la aplicación.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Cambiar de pantalla</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Todos los monitores</translation>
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
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>Usar 256 colores</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Menos tráfico (para pantallas con pocos colores)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>Usar decodificación CopyRect</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Menos tráfico (recomendado normalmente)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Las imágenes de mayor calidad ocupan más. Su transferencia tarda más y genera más tráfico.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Nivel de compresión</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Una compresión baja reduce la carga de CPU del cliente, &lt;br/&gt;pero alarga la transferencia y aumenta el tráfico.&lt;/li&gt;&lt;li&gt;Una compresión alta aumenta la carga de CPU del cliente,&lt;br/&gt;pero acorta la transferencia y reduce el tráfico.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Activar audio</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Escalado</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Mejor ajuste</translation>
    </message>
</context>
</TS>
