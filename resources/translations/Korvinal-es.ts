<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>La última versión de %1 está instalada.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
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
        <translation>Todos los derechos reservados.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Elegir impresora predeterminada</translation>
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
        <translation>Denegar</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>Está a punto de cerrar sesión</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>Si cierra sesión, se finalizarán todas las sesiones activas. ¿Seguro que desea cerrar sesión?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Nueva versión %1 disponible</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>sigue en ejecución</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Ce&amp;rrar sesión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>El alias no puede estar vacío. Cancele o elija un nombre válido.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Este alias ya existe</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Se superó el límite de favoritos</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>Está guardando una nueva carpeta favorita. Como solo se pueden conservar %1 carpetas, la carpeta «%2» se quitará de los favoritos. ¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>El grupo seleccionado ya no está disponible. Se muestran todos los dispositivos</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>El cliente seleccionado ya no está disponible. Se muestran todos los dispositivos</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Buscar por cliente o grupo</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Volver a cargar</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>Su contraseña ha caducado. Cámbiela o póngase en contacto con el administrador de su cuenta.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Para realizar esta operación es necesario iniciar sesión.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>El servidor devolvió datos no válidos</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>El servidor devolvió datos vacíos</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>El servidor devolvió un error con el código %1</translation>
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
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Cerrar al terminar las transferencias</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>El cliente no tiene el dispositivo especificado.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>El dispositivo está sin conexión.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>El portal no proporcionó los datos de conexión.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>La transferencia de archivos no está permitida en este dispositivo.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>La conexión se rechazó en el dispositivo.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>La conexión no se aprobó a tiempo.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>El dispositivo está ocupado con otra sesión.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>El dispositivo no responde.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>No se pudo iniciar el visor.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>El dispositivo no admite el control remoto.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>El dispositivo está fuera de su ámbito de gestión.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>La configuración de acceso del dispositivo prohíbe el control remoto.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>El servidor ha deshabilitado el control remoto.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>La sesión finalizó antes de empezar.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>El agente del dispositivo no admite esta función. Es posible que necesite una actualización.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>Se perdió la conexión con el dispositivo.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>No se pudo acceder al dispositivo a través del servidor.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>La sesión alcanzó la duración máxima que permite el dispositivo.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>El agente del dispositivo no está configurado para esto. Compruebe su configuración.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>Se produjo un error inesperado en el dispositivo.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>La sesión se finalizó en el dispositivo.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>La sesión caducó por inactividad.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>El agente del dispositivo no ofrece esta herramienta. Es posible que necesite una actualización.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>El agente del dispositivo no pudo verificar esta sesión.</translation>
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
        <translation>No se cargaron todos los dispositivos</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Problemas de conexión al cargar la lista de dispositivos</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Error al cargar la lista de dispositivos: datos de respuesta no válidos</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Error al cargar la lista de dispositivos: datos de respuesta vacíos</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>No está autorizado.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>No tiene permiso para cargar la lista de dispositivos</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>El servidor devolvió un error con el código %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>No hay dispositivos</translation>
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
        <translation>Problemas de conexión al cargar los dispositivos del grupo</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Error al cargar la lista de dispositivos: permiso denegado</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Error al cargar la lista de dispositivos: código %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>No se cargaron todos los dispositivos</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>No hay usuarios activos</translation>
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
        <translation>Última actualización:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Métricas de rendimiento</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Resumen del dispositivo</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>Resumen del sistema operativo</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>Historial de las últimas %1 conexiones</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Última actualización:</translation>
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
        <translation>Buscar por dispositivo o usuario</translation>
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
        <translation>Escriba el nombre del dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Todos los dispositivos</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Transferencia remota de archivos</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Detalles del dispositivo</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Iniciar transferencia de archivos</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Iniciar control remoto</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Control remoto (automático)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>Control remoto QAD mediante el protocolo QAD</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Control remoto VNC mediante el protocolo Lumov</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Control remoto QAD mediante el protocolo Remote</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>Archivo remoto</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>No hay dispositivos disponibles</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>No hay resultados de búsqueda</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>El nombre no puede contener los siguientes caracteres:</translation>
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
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Eliminar favorito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Ruta local</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Ruta remota</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Añadir a favoritos</translation>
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
        <translation>No se puede transferir el archivo porque su tamaño supera los 50 MB</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Tamaño</translation>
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
        <translation>Escriba el nuevo nombre:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>El nombre no puede contener los siguientes caracteres:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>Origen:</translation>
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
        <translation>No se admite la descarga</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>No se admite la subida</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Desconectado. La sesión se interrumpió por un error de red.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Desconectado. El usuario del dispositivo finalizó la sesión.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Desconectado. La sesión remota caducó por inactividad</translation>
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
        <translation>La unidad solicitada no está lista o está desconectada.
Actualice el panel o elija otra unidad.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>No se encuentra la ruta o no conduce a una carpeta.
Compruebe que la ubicación es correcta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>No hay datos para mostrar.
Actualice el panel o elija otra unidad.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 seleccionado</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n seleccionado</numerusform>
            <numerusform>%1 | %n seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>No se puede realizar la operación solicitada porque este elemento no existe.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>Error en la operación. No se eliminó el elemento.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Cambiar nombre del elemento</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>Ya existe un archivo o una carpeta con este nombre en el destino.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>Error en la operación. No se cambió el nombre del elemento.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>Error en la operación. No se creó la carpeta.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Seleccione un archivo o una carpeta.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>¿Seguro que desea eliminar este elemento?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>Eliminar %n elemento</numerusform>
            <numerusform>Eliminar %n elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>¿Seguro que desea eliminar %n elemento de la carpeta siguiente?</numerusform>
            <numerusform>¿Seguro que desea eliminar %n elementos de la carpeta siguiente?</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>Ya existe un archivo o una carpeta con este nombre en el destino.
No se puede sobrescribir un archivo con una carpeta ni viceversa.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>Ya existe un archivo o una carpeta con este nombre en el destino.
¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Finalizar sesión</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Carpeta de inicio</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nivel superior</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Actualizar la lista</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Crear una carpeta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Reanudar sesión</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Suspender sesión</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Reanudar la sesión actual</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Suspender la sesión actual</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Escriba el nombre de la carpeta</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Escriba el nombre de la nueva carpeta.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Cambiar el nombre de %1 a</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Escriba el nombre</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Cambiar nombre del elemento</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Escriba el nuevo nombre del elemento.</translation>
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
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Finalizar sesión</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>¿Seguro que desea cerrar esta sesión de transferencia de archivos? Se cancelarán todas las transferencias de archivos.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>La ventana se cerrará cuando terminen las transferencias en curso</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Hay transferencias fallidas y en pausa</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferencias en pausa: %1; fallidas: %2. ¿Seguro que desea finalizar la sesión de transferencia de archivos?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Hay transferencias fallidas</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferencias fallidas: %1. ¿Seguro que desea finalizar la sesión de transferencia de archivos?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Hay transferencias en pausa</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferencias en pausa: %1. ¿Seguro que desea finalizar la sesión de transferencia de archivos?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>¿Seguro que desea finalizar la sesión de transferencia de archivos?</translation>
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
        <translation>Recibir</translation>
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
        <translation>Configuración de idioma</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>El idioma cambiará después de reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Se cambiará el idioma. Es necesario reiniciar la aplicación</translation>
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
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Portal de Vesk</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Suite Q8</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>Servidor local</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Dominio del portal, p. ej., company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Dominio del portal, p. ej., company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se pudo guardar la configuración.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Sesión desconectada; eliminación cancelada</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>No se pudo eliminar</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Eliminando</translation>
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
        <translation>Configuración de proxy</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Nota importante: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>Si se usa un proxy, es posible que algunas funciones de control remoto no estén disponibles.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>No usar proxy</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Usar la configuración de proxy del sistema</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Usar configuración de proxy propia</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Dirección de host no válida</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>El nombre de usuario no es válido</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>La contraseña no es válida</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Conectar directamente si el proxy falla</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>Al cambiar la configuración del proxy, se finalizarán todas las sesiones activas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Error del protocolo de red</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>Error en la operación: se agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>Se canceló la operación solicitada</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>Ya existe un archivo con este nombre en el destino</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>El elemento no existe</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>El elemento está en uso o los permisos son insuficientes</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>El archivo o la carpeta está en uso</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>La ruta es demasiado larga. Acorte los nombres de la ruta o pruebe otra ubicación</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>No queda espacio libre en el disco</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>No se pudo modificar el archivo. Los permisos son insuficientes</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Error de disco o permisos insuficientes</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>El archivo supera los 50 MB</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Error de integridad</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>La unidad solicitada está desconectada o no está lista</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>Error en la operación. Nombre o ruta no válidos</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>La ruta no es válida o no conduce a una carpeta</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>La carpeta no está vacía</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>La operación solicitada falló por un error del sistema</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>El dispositivo ya no está accesible</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Pausando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Reanudando</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>Se canceló la operación solicitada</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>En el dispositivo</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Enviado desde este equipo; el dispositivo aún está recibiendo el archivo</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Sesión de acceso remoto</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Sesión de herramientas remotas</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Finalizar sesión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Archivo subido</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Proceso finalizado</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Servicio iniciado</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Servicio detenido</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>El nombre no puede contener los siguientes caracteres:</translation>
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
        <translation>Reanudando...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Suspendiendo...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspendida</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Aprobando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>Estado de la sesión:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Se cambiará el idioma. Es necesario reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configuración</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>La versión actual de %1 no admite el formato del enlace de control remoto proporcionado. Actualice %1 o póngase en contacto con el administrador.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>Está a punto de salir de la aplicación</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>Si sale de la aplicación, se finalizarán todas las sesiones activas. ¿Seguro que desea salir de la aplicación?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Inicializando la transferencia de archivos...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Esperando aprobación...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Suspendiendo la sesión de transferencia de archivos...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>La sesión de transferencia de archivos está suspendida</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Reanudando la sesión de transferencia de archivos...</translation>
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
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Ce&amp;rrar sesión</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Mostrar registro de depuración</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Ya existe en el dispositivo local</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Ya existe en el dispositivo remoto</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>La transferencia falló en el dispositivo local</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>La transferencia falló en el dispositivo remoto</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transferencia de archivos</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Quitar las entradas completadas, canceladas o fallidas</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Borrar lista</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Detener transferencia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Iniciar transferencia</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Pausar transferencia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Entradas en cola</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Completadas</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Entradas completadas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallidas</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Entradas fallidas</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Contraer panel</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>No se puede realizar esta acción</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>No hay archivos en la cola</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Expandir panel</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Buscar transferencias</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Cerrar búsqueda</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Criterios de filtro</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>No se puede cargar la configuración de la cuenta: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>No hay ninguna sesión iniciada</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>La sesión se ha cerrado. Vuelva a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>Configurar la autenticación de dos factores</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Código de verificación</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>La cuenta %1 inicia sesión con un código de verificación que aún no está configurado. Configúrelo en el portal y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Escriba el código de verificación de %1 que muestra su aplicación de autenticación.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Nueva versión %1 disponible</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>El administrador ha cambiado sus permisos o la sesión ha caducado</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>El administrador ha eliminado su cuenta</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Error. Escriba el dominio, el nombre de usuario y la contraseña correctos.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>El servidor envió una respuesta vacía. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>No hay conexión con el servidor. Compruebe el dominio y la configuración de red o de proxy.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Se produjo un error en el servidor. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>No autorizado. Compruebe el nombre de usuario y la contraseña.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Acceso denegado para esta cuenta.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>El servidor devolvió un error.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Escriba el código de verificación.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Su cuenta requiere autenticación de dos factores. Configúrela en el portal y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>Demasiados intentos. Espere un momento antes de volver a escribir el código.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>Demasiados códigos incorrectos. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>El código de verificación es incorrecto. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>No se pudo comprobar el código de verificación. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>El dominio no es válido</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>El servidor no ofrece inicio de sesión en esta dirección. Compruebe el dominio.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>Su contraseña ha caducado. Cámbiela en el portal.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Error de inicio de sesión: el servidor devolvió un error con el código %1</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>Los datos de inicio de sesión no son correctos</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>No se puede conectar con %1</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Error de inicio de sesión automático: </translation>
    </message>
</context>
<context>
    <name>app::strings</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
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
        <translation>La sesión ha finalizado. Se anuló el registro del dispositivo o se cambió su configuración de acceso.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>No se pudo iniciar el control remoto.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>No se pudo iniciar la transferencia de archivos.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>No se pudo abrir la información del dispositivo.</translation>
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
        <translation>Nombre vacío</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>Tipo «%1» no admitido</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>No se puede convertir «%1» en un documento JSON</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Datos vacíos</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>No se puede abrir el archivo «%1» para escribir: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>No se puede abrir el archivo «%1» para leer: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>Archivo JSON no válido «%1»: «%2» en la línea %3, columna %4 («%5»)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Inicio de la sesión</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Duración de la sesión</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Detalles del dispositivo</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Nombre personalizado del dispositivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Usuario con sesión iniciada</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Dominio/grupo de trabajo</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Factor de forma</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>Versión del cliente de comunicación</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Procesador</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>Modelo del sistema</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Fabricante del sistema</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Tipo de propiedad</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Última conexión</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Zona horaria local</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP externa</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Nombre del sistema operativo</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Versión del sistema operativo</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Versión de compilación</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Hora del reinicio</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Motivo del reinicio</translation>
    </message>
</context>
</TS>
