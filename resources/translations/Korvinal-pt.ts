<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>A versão mais recente do %1 está instalada.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nova versão disponível</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>Servidor KX: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos os direitos reservados.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Escolher impressora padrão</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Negar</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>Você está prestes a sair da conta</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>Ao sair da conta, todas as sessões ativas serão encerradas. Deseja realmente sair da conta?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Nova versão %1 disponível</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>ainda está em execução</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Sair da c&amp;onta</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>O alias não pode ficar vazio. Cancele ou escolha um nome válido.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Este alias já existe</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Limite de favoritos excedido</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>Você está salvando uma nova pasta favorita. Como só é possível manter %1 pastas, a pasta “%2” será removida dos favoritos. Deseja continuar?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>O grupo selecionado deixou de estar disponível. Exibindo todos os dispositivos</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>O cliente selecionado deixou de estar disponível. Exibindo todos os dispositivos</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Pesquisar por cliente ou grupo</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Todos os dispositivos</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Carregar novamente</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>Sua senha expirou. Altere-a ou entre em contato com o administrador da sua conta.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>É necessário fazer login para realizar esta operação.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>O servidor retornou dados inválidos</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>O servidor retornou dados vazios</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>O servidor retornou um erro com o código %1</translation>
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
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Fechar ao concluir as transferências</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>O cliente não tem o dispositivo especificado.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>O dispositivo está offline.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>O portal não forneceu os dados de conexão.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>A transferência de arquivos não é permitida neste dispositivo.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>A conexão foi recusada no dispositivo.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>A conexão não foi aprovada a tempo.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>O dispositivo está ocupado com outra sessão.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>O dispositivo não responde.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>Não foi possível iniciar o visualizador.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>O dispositivo não é compatível com controle remoto.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>O dispositivo está fora do seu escopo.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>As configurações de acesso do dispositivo proíbem o controle remoto.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>O controle remoto foi desativado pelo servidor.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>A sessão terminou antes de começar.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>O agente do dispositivo não é compatível com este recurso. Talvez ele precise ser atualizado.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>A conexão com o dispositivo foi perdida.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>Não foi possível alcançar o dispositivo pelo servidor.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>A sessão atingiu a duração máxima permitida pelo dispositivo.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>O agente do dispositivo não está configurado para isso. Verifique a configuração dele.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>Ocorreu um erro inesperado no dispositivo.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>A sessão foi encerrada no dispositivo.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>A sessão expirou por inatividade.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>O agente do dispositivo não oferece esta ferramenta. Talvez ele precise ser atualizado.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>O agente do dispositivo não conseguiu verificar esta sessão.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Nem todos os dispositivos foram carregados</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Problemas de conexão ao carregar a lista de dispositivos</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Erro ao carregar a lista de dispositivos: dados de resposta inválidos</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Erro ao carregar a lista de dispositivos: dados de resposta vazios</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Você não tem autorização.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>Sem permissão para carregar a lista de dispositivos</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>O servidor retornou um erro com o código %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Nenhum dispositivo</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 dispositivo</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n dispositivo</numerusform>
            <numerusform>%n dispositivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>Problemas de conexão ao carregar os dispositivos do grupo</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Erro ao carregar a lista de dispositivos: permissão negada</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Erro ao carregar a lista de dispositivos: código %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Nem todos os dispositivos foram carregados</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>Nenhum usuário ativo</translation>
    </message>
</context>
<context>
    <name>DeviceInfoTabContent</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Last Update:</source>
        <translation>Última atualização:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Métricas de desempenho</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Resumo do dispositivo</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>Resumo do sistema operacional</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>Histórico das últimas %1 conexões</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Última atualização:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>Pesquisar dispositivo ou usuário</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>Digite o nome do dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Todos os dispositivos</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation>Controle remoto</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Transferência remota de arquivos</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Detalhes do dispositivo</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Iniciar transferência de arquivos</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Iniciar controle remoto</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Controle remoto (automático)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>Controle remoto QAD pelo protocolo QAD</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Controle remoto VNC pelo protocolo Lumov</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Controle remoto QAD pelo protocolo Remote</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>Arquivo remoto</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>Nenhum dispositivo disponível</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>Nenhum resultado encontrado</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>O nome não pode conter os seguintes caracteres:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>Uso de disco</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Excluir favorito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Caminho local</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Caminho remoto</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Editar favorito</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>Não é possível transferir o arquivo porque ele excede 50 MB</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation>Digite o novo nome:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>O nome não pode conter os seguintes caracteres:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Destino:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>Não há suporte para download</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>Não há suporte para envio</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Desconectado. A sessão foi interrompida por um erro de rede.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Desconectado. O usuário do dispositivo encerrou a sessão.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Desconectado. A sessão remota expirou por inatividade</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>A unidade solicitada não está pronta ou está desconectada.
Atualize o painel ou escolha outra unidade.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>O caminho não foi encontrado ou não leva a uma pasta.
Verifique se o local está correto e tente novamente.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>Não há dados para exibir.
Atualize o painel ou escolha outra unidade.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 selecionado</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n selecionado</numerusform>
            <numerusform>%1 | %n selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>Não é possível realizar a operação solicitada porque este item não existe.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>Falha na operação. O item não foi excluído.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Renomear item</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>Já existe um arquivo ou uma pasta com este nome no destino.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>Falha na operação. O item não foi renomeado.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>Falha na operação. A pasta não foi criada.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Selecione um arquivo ou uma pasta.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Deseja realmente excluir este item?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>Excluir %n item</numerusform>
            <numerusform>Excluir %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>Deseja realmente excluir %n item da pasta a seguir?</numerusform>
            <numerusform>Deseja realmente excluir %n itens da pasta a seguir?</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>Já existe um arquivo ou uma pasta com este nome no destino.
Não é possível substituir um arquivo por uma pasta e vice-versa.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>Já existe um arquivo ou uma pasta com este nome no destino.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pasta inicial</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir um nível</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Atualizar a lista</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Criar uma pasta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Retomar sessão</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Suspender sessão</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Retomar a sessão atual</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Suspender a sessão atual</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Digite o nome da pasta</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Digite o nome da nova pasta.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Renomear %1 para</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Digite o nome</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Renomear item</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Digite o novo nome do item.</translation>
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
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Fechar sessão</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>Deseja realmente fechar esta sessão de transferência de arquivos? Todas as transferências de arquivos serão canceladas.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>A janela será fechada quando as transferências em andamento forem concluídas</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Há transferências com falha e pausadas</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferências pausadas: %1; com falha: %2. Deseja realmente encerrar a sessão de transferência de arquivos?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Há transferências com falha</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferências com falha: %1. Deseja realmente encerrar a sessão de transferência de arquivos?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Há transferências pausadas</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferências pausadas: %1. Deseja realmente encerrar a sessão de transferência de arquivos?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Deseja realmente encerrar a sessão de transferência de arquivos?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>Dispositivo local</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>Dispositivo remoto</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Configurações de idioma</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>O idioma será alterado depois que o aplicativo for reiniciado</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>O idioma será alterado. É necessário reiniciar o aplicativo</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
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
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Portal Vesk</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Suíte Q8</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Localização:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>Servidor local</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Domínio do portal, ex.: company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Domínio do portal, ex.: company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Esqueceu a senha?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Não foi possível salvar as configurações.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Sessão desconectada, exclusão cancelada</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Falha ao excluir</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Excluindo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Configurações de proxy</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Observação importante: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>Ao usar um proxy, algumas funções de controle remoto podem não estar disponíveis.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>Não usar proxy</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Usar as configurações de proxy do sistema</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Usar configurações de proxy próprias</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Endereço de host inválido</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Porta inválida</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>Nome de usuário inválido</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Senha inválida</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Conectar diretamente se o proxy falhar</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>Ao alterar as configurações de proxy, todas as sessões ativas serão encerradas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Erro de rede</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Erro de protocolo de rede</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>Falha na operação: tempo limite esgotado</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>A operação solicitada foi cancelada</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>Já existe um arquivo com este nome no destino</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>O item não existe</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>O item está em uso ou as permissões são insuficientes</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>O arquivo ou a pasta está em uso</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>O caminho é longo demais. Encurte os nomes no caminho ou tente outro local</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>Não há espaço livre no disco</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>Não foi possível modificar o arquivo. As permissões são insuficientes</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Falha de disco ou permissões insuficientes</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>O arquivo excede 50 MB</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Erro de integridade</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>A unidade solicitada está desconectada ou não está pronta</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>Falha na operação. Nome ou caminho inválido</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>O caminho é inválido ou não leva a uma pasta</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>A pasta não está vazia</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>A operação solicitada falhou devido a um erro do sistema</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>O dispositivo deixou de estar acessível</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Pausando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausada</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Retomando</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflito</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>A operação solicitada foi cancelada</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>No dispositivo</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Enviado deste computador; o dispositivo ainda está recebendo o arquivo</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Sessão de acesso remoto</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Sessão de ferramentas remotas</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Arquivo enviado</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Processo encerrado</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Serviço iniciado</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Serviço parado</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>O nome não pode conter os seguintes caracteres:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectada</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Retomando...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Suspendendo...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspensa</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Aprovando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>Status da sessão:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>O idioma será alterado. É necessário reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Alterar</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Salvar configurações</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>A versão atual do %1 não é compatível com o formato do link de controle remoto fornecido. Atualize o %1 ou entre em contato com o administrador.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>Você está prestes a sair do aplicativo</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>Ao sair do aplicativo, todas as sessões ativas serão encerradas. Deseja realmente sair do aplicativo?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Inicializando a transferência de arquivos...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Aguardando aprovação...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Suspendendo a sessão de transferência de arquivos...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>A sessão de transferência de arquivos está suspensa</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Retomando a sessão de transferência de arquivos...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Sair da c&amp;onta</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>So&amp;bre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Mostrar registro de depuração</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Já existe no dispositivo local</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Já existe no dispositivo remoto</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>A transferência falhou no dispositivo local</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>A transferência falhou no dispositivo remoto</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferência de arquivos</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Limpar as entradas concluídas, canceladas ou com falha</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Parar transferência</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Iniciar transferência</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Pausar transferência</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Entradas na fila</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Concluídas</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Entradas concluídas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Entradas com falha</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Recolher painel</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>Não é possível realizar esta ação</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>Nenhum arquivo na fila</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Expandir painel</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Pesquisar transferências</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Fechar pesquisa</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Critérios de filtro</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>Não é possível carregar a configuração da conta: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>Nenhum usuário fez login</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>O login foi encerrado. Faça login novamente.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>Configurar a autenticação de dois fatores</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Código de verificação</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>A conta %1 faz login com um código de verificação que ainda não foi configurado. Configure-o no portal e faça login novamente.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Digite o código de verificação de %1 do seu aplicativo autenticador.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Nova versão %1 disponível</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>Suas permissões foram alteradas pelo administrador ou a sessão expirou</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>Sua conta foi excluída pelo administrador</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Erro! Digite o domínio, o nome de usuário e a senha corretos.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>O servidor enviou uma resposta vazia. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>Sem conexão com o servidor. Verifique o domínio e as configurações de rede ou de proxy.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Ocorreu um erro no servidor. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>Não autorizado. Verifique o nome de usuário e a senha.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Acesso negado para esta conta.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>O servidor retornou um erro.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Digite o código de verificação.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Sua conta exige autenticação de dois fatores. Configure-a no portal e faça login novamente.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>Muitas tentativas. Aguarde um momento antes de digitar o código novamente.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>Muitos códigos incorretos. Faça login novamente.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>O código de verificação está incorreto. Tente novamente.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>Não foi possível conferir o código de verificação. Tente novamente.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>Domínio inválido</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>O servidor não oferece login neste endereço. Verifique o domínio.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>Sua senha expirou. Altere-a no portal.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Erro de login: o servidor retornou um erro com o código %1</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>Os dados de login estão incorretos</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>Não é possível conectar a %1</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Erro de login automático: </translation>
    </message>
</context>
<context>
    <name>app::strings</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 usados de %2</translation>
    </message>
    <message>
        <source>pHz</source>
        <translation>pHz</translation>
    </message>
    <message>
        <source>nHz</source>
        <translation>nHz</translation>
    </message>
    <message>
        <source>uHz</source>
        <translation>µHz</translation>
    </message>
    <message>
        <source>mHz</source>
        <translation>mHz</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message>
        <source>THz</source>
        <translation>THz</translation>
    </message>
    <message>
        <source>PHz</source>
        <translation>PHz</translation>
    </message>
    <message>
        <source>Session has been terminated. The device either got unenrolled or its access settings were changed.</source>
        <translation>A sessão foi encerrada. O registro do dispositivo foi cancelado ou suas configurações de acesso foram alteradas.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>Não foi possível iniciar o controle remoto.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>Não foi possível iniciar a transferência de arquivos.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>Não foi possível abrir as informações do dispositivo.</translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>kbit</source>
        <translation>kbit</translation>
    </message>
    <message>
        <source>Mbit</source>
        <translation>Mbit</translation>
    </message>
    <message>
        <source>Gbit</source>
        <translation>Gbit</translation>
    </message>
    <message>
        <source>Tbit</source>
        <translation>Tbit</translation>
    </message>
    <message>
        <source>Pbit</source>
        <translation>Pbit</translation>
    </message>
    <message>
        <source>Ebit</source>
        <translation>Ebit</translation>
    </message>
</context>
<context>
    <name>qml::QmlFile</name>
    <message>
        <source>Empty name</source>
        <translation>Nome vazio</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>Tipo “%1” não suportado</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>Não é possível converter “%1” em um documento JSON</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Dados vazios</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>Não é possível abrir o arquivo “%1” para gravação: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>Não é possível abrir o arquivo “%1” para leitura: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>Arquivo JSON inválido “%1”: “%2” na linha %3, coluna %4 (“%5”)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Início da sessão</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Duração da sessão</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Em andamento</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Detalhes do dispositivo</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Nome personalizado do dispositivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Usuário conectado</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Domínio/grupo de trabalho</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Fator de forma</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>Versão do cliente de comunicação</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>Modelo do sistema</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Fabricante do sistema</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Tipo de propriedade</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Última conexão</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Fuso horário local</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP externo</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Nome do sistema operacional</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Versão do sistema operacional</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Versão da compilação</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Hora da reinicialização</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Motivo da reinicialização</translation>
    </message>
</context>
</TS>
