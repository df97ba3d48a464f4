<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Enviar Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Bloquear sessão</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Enviar Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Colar como digitação</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Enviar teclas especiais</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Ignorar tudo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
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
        <translation>Lembrar escolha</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>O link do Lumov é inválido</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>Sem conexão com o servidor XMPP</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>O dispositivo enviou uma resposta inesperada</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>O dispositivo está offline ou inacessível</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>O dispositivo recusou a conexão. Reiniciando o controle remoto...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>Outro visualizador já está conectado ao dispositivo</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Estabelecendo conexão...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>Erro de conexão com o servidor FEN</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>Iniciando a sessão FEN...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;Para que o teclado funcione corretamente, ative a opção “Monitoramento de Entrada” para o aplicativo no painel &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“Segurança e Privacidade”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; das Preferências do Sistema. Essa configuração terá efeito depois que o aplicativo for reiniciado.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>A versão atual do %1 não é compatível com o formato do link fornecido.
Atualize o %1 ou entre em contato com o administrador.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>Erro de conexão FEN</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Dispositivo ocupado</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>O agente não está conectado ao XMPP</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Mensagem de erro inesperada do servidor</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Conectando ao dispositivo...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Conectado no modo ponto a ponto</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Conectado no modo relay</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Aguardando aprovação...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Verificando a conexão com o dispositivo...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>Uma nova versão do %1 está disponível. No Vesk Manager, acesse a lista de dispositivos, selecione o seu&lt;br/&gt; computador e use o botão “Controle remoto” para baixar e instalar a versão atualizada do %2.</translation>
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
        <translation>Status: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Conexão: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Duração da sessão: </translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Mostrar em tela cheia (sair com F11)</translation>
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
        <translation>Enviar Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Enviar Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Enviar área de transferência como texto</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Ajustar à largura</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Ajustar a imagem à largura da janela</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>Ajustar à altura</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Manter tamanho da tela remota</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>Aguardar conexão</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Para que o teclado funcione corretamente, ative a opção “Monitoramento de Entrada” para o aplicativo no painel &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“Segurança e Privacidade”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; das Preferências do Sistema. Essa configuração terá efeito depois que o aplicativo for reiniciado.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>Trocar de tela</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Todos os monitores</translation>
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
        <translation>Opções</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>Usar 256 cores</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Menos tráfego (para telas com poucas cores)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>Usar decodificação CopyRect</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Menos tráfego (geralmente recomendado)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualidade da imagem</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Imagens de melhor qualidade são maiores. Sua transferência demora mais e gera mais tráfego.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Nível de compressão</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Compressão baixa reduz a carga da CPU do cliente, &lt;br/&gt;mas aumenta o tempo de transferência e o tráfego.&lt;/li&gt;&lt;li&gt;Compressão alta aumenta a carga da CPU do cliente,&lt;br/&gt;mas reduz o tempo de transferência e o tráfego.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Ativar áudio</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Redimensionado</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Melhor ajuste</translation>
    </message>
</context>
</TS>
