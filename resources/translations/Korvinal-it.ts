<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>È installata l&apos;ultima versione di %1.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>Server KX: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tutti i diritti riservati.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Scegli stampante predefinita</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Nega</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>Stai per uscire dall&apos;account</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>Uscendo dall&apos;account verranno terminate tutte le sessioni attive. Vuoi davvero uscire dall&apos;account?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Nuova versione %1 disponibile</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>è ancora in esecuzione</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Esci dall&apos;&amp;account</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>L&apos;alias non può essere vuoto. Annulla o scegli un nome valido.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Questo alias esiste già</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Limite di preferiti superato</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>Stai salvando una nuova cartella preferita. Poiché si possono conservare solo %1 cartelle, la cartella «%2» verrà rimossa dai preferiti. Vuoi continuare?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Sì</translation>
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
        <translation>Il gruppo selezionato non è più disponibile. Vengono visualizzati tutti i dispositivi</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>Il cliente selezionato non è più disponibile. Vengono visualizzati tutti i dispositivi</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Cerca per cliente o gruppo</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tutti i dispositivi</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Ricarica</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>La password è scaduta. Modificala o contatta l&apos;amministratore del tuo account.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Per eseguire questa operazione è necessario accedere.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>Il server ha restituito dati non validi</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>Il server ha restituito dati vuoti</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Nessuna connessione</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Autorizzazione negata</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Il server ha restituito un errore con codice %1</translation>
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
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Chiudi al termine dei trasferimenti</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>Il cliente non ha il dispositivo specificato.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>Il dispositivo è offline.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>Il portale non ha fornito i dati di connessione.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>Il trasferimento file non è consentito su questo dispositivo.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>La connessione è stata rifiutata sul dispositivo.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>La connessione non è stata approvata in tempo.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>Il dispositivo è occupato in un&apos;altra sessione.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>Il dispositivo non risponde.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>Impossibile avviare il visualizzatore.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>Il dispositivo non supporta il controllo remoto.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>Il dispositivo non rientra nel tuo ambito di competenza.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>Le impostazioni di accesso del dispositivo vietano il controllo remoto.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>Il controllo remoto è stato disattivato dal server.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>La sessione è terminata prima di iniziare.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>L&apos;agente del dispositivo non supporta questa funzione. Potrebbe essere necessario aggiornarlo.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>La connessione al dispositivo è stata persa.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>Non è stato possibile raggiungere il dispositivo tramite il server.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>La sessione ha raggiunto la durata massima consentita dal dispositivo.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>L&apos;agente del dispositivo non è configurato per questa operazione. Verificarne la configurazione.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>Si è verificato un errore imprevisto sul dispositivo.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>La sessione è stata terminata sul dispositivo.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>La sessione è scaduta per inattività.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>L&apos;agente del dispositivo non offre questo strumento. Potrebbe essere necessario aggiornarlo.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>L&apos;agente del dispositivo non ha potuto verificare questa sessione.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Non tutti i dispositivi sono stati caricati</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Problemi di connessione durante il caricamento dell&apos;elenco dei dispositivi</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Errore durante il caricamento dell&apos;elenco dei dispositivi: dati di risposta non validi</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Errore durante il caricamento dell&apos;elenco dei dispositivi: dati di risposta vuoti</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Non sei autorizzato.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>Nessuna autorizzazione per caricare l&apos;elenco dei dispositivi</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Il server ha restituito un errore con codice %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Nessun dispositivo</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 dispositivo</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n dispositivo</numerusform>
            <numerusform>%n dispositivi</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>Problemi di connessione durante il caricamento dei dispositivi del gruppo</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Errore durante il caricamento dell&apos;elenco dei dispositivi: autorizzazione negata</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Errore durante il caricamento dell&apos;elenco dei dispositivi: codice %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Non tutti i dispositivi sono stati caricati</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>Nessun utente attivo</translation>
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
        <translation>Ultimo aggiornamento:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Metriche delle prestazioni</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Riepilogo del dispositivo</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>Riepilogo del sistema operativo</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>Cronologia delle ultime %1 connessioni</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Ultimo aggiornamento:</translation>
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
        <translation>Cerca per dispositivo o utente</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>Elenco dispositivi</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>Inserisci il nome del dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Tutti i dispositivi</translation>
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
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Trasferimento file remoto</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Dettagli dispositivo</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Avvia trasferimento file</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Avvia controllo remoto</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Controllo remoto (automatico)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>Controllo remoto QAD tramite il protocollo QAD</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Controllo remoto VNC tramite il protocollo Lumov</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Controllo remoto QAD tramite il protocollo Remote</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>File remoto</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>Nessun dispositivo disponibile</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>Nessun risultato</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Il nome non può contenere i seguenti caratteri:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>Utilizzo disco</translation>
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
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Elimina preferito</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Percorso locale</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Percorso remoto</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Modifica preferito</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>Impossibile trasferire il file perché supera i 50 MB</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Dimensione</translation>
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
        <translation>Inserisci il nuovo nome:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Il nome non può contenere i seguenti caratteri:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Destinazione:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>Download non supportato</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>Caricamento non supportato</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Disconnesso. La sessione è stata interrotta a causa di un errore di rete.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Disconnesso. L&apos;utente del dispositivo ha terminato la sessione.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Disconnesso. La sessione remota è scaduta per inattività</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>L&apos;unità richiesta non è pronta o è disconnessa.
Aggiorna il pannello o scegli un&apos;altra unità.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>Impossibile trovare il percorso o il percorso non porta a una cartella.
Verifica che la posizione sia corretta e riprova.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>Nessun dato da visualizzare.
Aggiorna il pannello o scegli un&apos;altra unità.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 selezionato</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n selezionato</numerusform>
            <numerusform>%1 | %n selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>Impossibile eseguire l&apos;operazione richiesta perché questo elemento non esiste.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>Operazione non riuscita. L&apos;elemento non è stato eliminato.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Rinomina elemento</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>Nella destinazione esiste già un file o una cartella con questo nome.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>Operazione non riuscita. L&apos;elemento non è stato rinominato.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>Operazione non riuscita. La cartella non è stata creata.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Seleziona un file o una cartella.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Vuoi davvero eliminare questo elemento?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>Elimina %n elemento</numerusform>
            <numerusform>Elimina %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>Vuoi davvero eliminare %n elemento dalla cartella seguente?</numerusform>
            <numerusform>Vuoi davvero eliminare %n elementi dalla cartella seguente?</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>Nella destinazione esiste già un file o una cartella con questo nome.
Non è possibile sovrascrivere un file con una cartella e viceversa.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>Nella destinazione esiste già un file o una cartella con questo nome.
Vuoi sovrascriverlo?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Cartella iniziale</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Livello superiore</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Aggiorna l&apos;elenco</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Crea una cartella</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Riprendi sessione</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Sospendi sessione</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Riprendi la sessione corrente</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Sospendi la sessione corrente</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crea cartella</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Inserisci il nome della cartella</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Inserisci il nome della nuova cartella.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Rinomina %1 in</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Inserisci il nome</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Rinomina elemento</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Inserisci il nuovo nome dell&apos;elemento.</translation>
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
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Chiudi sessione</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>Vuoi davvero chiudere questa sessione di trasferimento file? Tutti i trasferimenti di file verranno annullati.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>La finestra verrà chiusa al termine dei trasferimenti in corso</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Ci sono trasferimenti non riusciti e in pausa</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Trasferimenti in pausa: %1; non riusciti: %2. Vuoi davvero terminare la sessione di trasferimento file?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Ci sono trasferimenti non riusciti</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Trasferimenti non riusciti: %1. Vuoi davvero terminare la sessione di trasferimento file?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Ci sono trasferimenti in pausa</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Trasferimenti in pausa: %1. Vuoi davvero terminare la sessione di trasferimento file?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Vuoi davvero terminare la sessione di trasferimento file?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>Dispositivo locale</translation>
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
        <translation>Impostazioni della lingua</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>La lingua cambierà dopo il riavvio dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>La lingua verrà cambiata. È necessario riavviare l&apos;applicazione</translation>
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
        <translation>Italiano</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Portale Vesk</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Suite Q8</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>Server locale</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Dominio del portale, ad es. company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Dominio del portale, ad es. company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Sessione disconnessa, eliminazione annullata</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Eliminazione in corso</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Impostazioni proxy</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Nota importante: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>Se si usa un proxy, alcune funzioni del controllo remoto potrebbero non essere disponibili.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>Non usare proxy</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Usa le impostazioni proxy di sistema</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Usa impostazioni proxy personalizzate</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Indirizzo host non valido</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Porta non valida</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Autenticazione</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>Nome utente non valido</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Password non valida</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Connetti direttamente se il proxy non è raggiungibile</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>Modificando le impostazioni proxy, tutte le sessioni attive verranno terminate</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Errore di rete</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Errore del protocollo di rete</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>Operazione non riuscita: tempo scaduto</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>L&apos;operazione richiesta è stata annullata</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>Nella destinazione esiste già un file con questo nome</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>L&apos;elemento non esiste</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>L&apos;elemento è in uso o le autorizzazioni sono insufficienti</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>Il file o la cartella è in uso</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>Il percorso è troppo lungo. Accorcia i nomi nel percorso o prova un&apos;altra posizione</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>Spazio su disco esaurito</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>Impossibile modificare il file. Le autorizzazioni sono insufficienti</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Errore del disco o autorizzazioni insufficienti</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>Il file supera i 50 MB</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Errore di integrità</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>L&apos;unità richiesta è disconnessa o non è pronta</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>Operazione non riuscita. Nome o percorso non valido</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>Il percorso non è valido o non porta a una cartella</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>La cartella non è vuota</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>L&apos;operazione richiesta non è riuscita a causa di un errore di sistema</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>Il dispositivo non è più raggiungibile</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>In preparazione</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Pausa in corso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Ripresa in corso</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflitto</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Completamento in corso</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>L&apos;operazione richiesta è stata annullata</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcolo in corso...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>Sul dispositivo</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Inviato da questo computer; il dispositivo sta ancora ricevendo il file</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Sessione di accesso remoto</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Sessione di strumenti remoti</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Termina sessione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>File caricato</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Processo terminato</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Servizio avviato</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Servizio arrestato</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Il nome non può contenere i seguenti caratteri:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>Inizializzazione...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnessa</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Ripresa in corso...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Sospensione in corso...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Sospesa</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Approvazione in corso...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessa</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>Stato della sessione:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>La lingua verrà cambiata. È necessario riavviare l&apos;applicazione</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Salva impostazioni</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>La versione attuale di %1 non supporta il formato del link di controllo remoto fornito. Aggiorna %1 o contatta l&apos;amministratore.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>Stai per uscire dall&apos;applicazione</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>Uscendo dall&apos;applicazione verranno terminate tutte le sessioni attive. Vuoi davvero uscire dall&apos;applicazione?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Inizializzazione del trasferimento file...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>In attesa di approvazione...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Sospensione della sessione di trasferimento file...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>La sessione di trasferimento file è sospesa</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Ripresa della sessione di trasferimento file...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Esci dall&apos;&amp;account</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Mostra log di debug</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Già presente sul dispositivo locale</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Già presente sul dispositivo remoto</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>Trasferimento non riuscito sul dispositivo locale</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>Trasferimento non riuscito sul dispositivo remoto</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Rimuovi le voci completate, annullate o non riuscite</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Interrompi trasferimento</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Avvia trasferimento</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Metti in pausa il trasferimento</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Voci in coda</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Riusciti</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Voci riuscite</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riusciti</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Voci non riuscite</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Comprimi riquadro</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>Impossibile eseguire questa azione</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>Nessun file in coda</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Espandi riquadro</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Cerca trasferimenti</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Chiudi ricerca</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Criteri di filtro</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>Impossibile caricare la configurazione dell&apos;account: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>Nessun utente ha eseguito l&apos;accesso</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>L&apos;accesso è terminato. Accedi di nuovo.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>Configura l&apos;autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Codice di verifica</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>L&apos;account %1 accede con un codice di verifica non ancora configurato. Configuralo nel portale, quindi accedi di nuovo.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Inserisci il codice di verifica di %1 dalla tua app di autenticazione.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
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
        <translation>Nuova versione %1 disponibile</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>L&apos;amministratore ha modificato le tue autorizzazioni o la sessione è scaduta</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>L&apos;amministratore ha eliminato il tuo account</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Errore! Inserisci il dominio, il nome utente e la password corretti.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>Il server ha inviato una risposta vuota. Riprova più tardi.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>Nessuna connessione al server. Controlla il dominio e le impostazioni di rete o del proxy.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Si è verificato un errore nel server. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>Non autorizzato. Controlla il nome utente e la password.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Accesso negato per questo account.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>Il server ha restituito un errore.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Inserisci il codice di verifica.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Il tuo account richiede l&apos;autenticazione a due fattori. Configurala nel portale, quindi accedi di nuovo.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>Troppi tentativi. Attendi qualche istante prima di inserire di nuovo il codice.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>Troppi codici errati. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>Il codice di verifica è errato. Riprova.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>Impossibile controllare il codice di verifica. Riprova.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>Dominio non valido</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>Il server non offre l&apos;accesso a questo indirizzo. Controlla il dominio.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>La password è scaduta. Modificala nel portale.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Errore di accesso: il server ha restituito un errore con codice %1</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>I dati di accesso non sono corretti</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>Impossibile connettersi a %1</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Errore dell&apos;accesso automatico: </translation>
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
        <translation>%1 utilizzati su %2</translation>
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
        <translation>La sessione è stata terminata. La registrazione del dispositivo è stata annullata oppure le sue impostazioni di accesso sono state modificate.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>Impossibile avviare il controllo remoto.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>Impossibile avviare il trasferimento file.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>Impossibile aprire le informazioni sul dispositivo.</translation>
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
        <translation>Nome vuoto</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>Tipo «%1» non supportato</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>Impossibile convertire «%1» in un documento JSON</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Dati vuoti</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>Impossibile aprire il file «%1» in scrittura: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>Impossibile aprire il file «%1» in lettura: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>File JSON non valido «%1»: «%2» alla riga %3, colonna %4 («%5»)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Inizio sessione</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Durata sessione</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Tecnico</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Dettagli dispositivo</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Nome personalizzato del dispositivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Utente connesso</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Dominio/gruppo di lavoro</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Fattore di forma</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>Versione del client di comunicazione</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processore</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>Modello del sistema</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Produttore del sistema</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Tipo di proprietà</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Ultima connessione</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Fuso orario locale</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>IP esterno</translation>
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
        <translation>Nome del sistema operativo</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Versione del sistema operativo</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Versione build</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Ora del riavvio</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Motivo del riavvio</translation>
    </message>
</context>
</TS>
