<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>Den nyeste version af %1 er installeret.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Ny version tilgængelig</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>KX-server: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle rettigheder forbeholdes.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerede indstillinger</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Vælg standardprinter</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>Tillad</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Afvis</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>Du er ved at logge af</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>Hvis du logger af, afsluttes alle aktive sessioner. Er du sikker på, at du vil logge af?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Ny version %1 er tilgængelig</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>kører stadig</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Log af</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>Aliasnavnet må ikke være tomt. Annuller, eller vælg et gyldigt navn.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Aliasnavnet findes allerede</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Det maksimale antal favoritter er overskredet</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>Du er ved at gemme en ny favoritmappe. Da der kun kan gemmes %1 mapper, fjernes mappen »%2« fra favoritterne. Vil du fortsætte?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Fra</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>Den valgte gruppe er ikke længere tilgængelig. Alle enheder vises</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>Den valgte kunde er ikke længere tilgængelig. Alle enheder vises</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Søg efter kunde eller gruppe</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle enheder</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Indlæs igen</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>Din adgangskode er desværre udløbet. Skift den, eller kontakt administratoren af din konto.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Du skal være logget på for at udføre denne handling.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>Serveren returnerede ugyldige data</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>Serveren returnerede tomme data</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Ingen forbindelse</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Serveren returnerede en fejl med koden %1</translation>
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
    <message>
        <source>Overwrite</source>
        <translation>Overskriv</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Behold begge</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sti:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Luk, når overførslerne er fuldført</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>Kunden har ikke den angivne enhed.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>Enheden er offline.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>Portalen leverede ikke forbindelsesdataene.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>Filoverførsel er ikke tilladt på denne enhed.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>Forbindelsen blev afvist på enheden.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>Forbindelsen blev ikke godkendt i tide.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>Enheden er optaget af en anden session.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>Enheden svarer ikke.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>Fremviseren kunne ikke startes.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>Enheden understøtter ikke fjernstyring.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>Enheden ligger uden for dit ansvarsområde.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>Fjernstyring er forbudt af enhedens adgangsindstillinger.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>Fjernstyring er deaktiveret af serveren.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>Sessionen sluttede, før den startede.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>Enhedens agent understøtter ikke dette. Den skal muligvis opdateres.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>Forbindelsen til enheden blev afbrudt.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>Enheden kunne ikke nås via serveren.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>Sessionen har nået den længste tid, enheden tillader.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>Enhedens agent er ikke sat op til dette. Kontrollér dens konfiguration.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>Der opstod en uventet fejl på enheden.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>Sessionen blev afsluttet på enheden.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>Sessionen er udløbet på grund af inaktivitet.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>Enhedens agent tilbyder ikke dette værktøj. Den skal muligvis opdateres.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>Enhedens agent kunne ikke bekræfte denne session.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Ikke alle enheder blev indlæst</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Forbindelsesproblemer ved indlæsning af enhedslisten</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Fejl ved indlæsning af enhedslisten: ugyldige svardata</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Fejl ved indlæsning af enhedslisten: tomme svardata</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Du har ikke tilladelse.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>Ingen tilladelse til at indlæse enhedslisten</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Serveren returnerede en fejl med koden %1</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Ingen enheder</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 enhed</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n enhed</numerusform>
            <numerusform>%n enheder</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>Forbindelsesproblemer ved indlæsning af gruppens enheder</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Fejl ved indlæsning af enhedslisten: adgang nægtet</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Fejl ved indlæsning af enhedslisten: kode %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Ikke alle enheder blev indlæst</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>Ingen aktive brugere</translation>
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
        <translation>Senest opdateret:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Ydelsesdata</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Enhedsoversigt</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>Styresystemoversigt</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>Historik over de seneste %1 forbindelser</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Senest opdateret:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>I/T</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>Søg efter enhed eller bruger</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>Enhedsliste</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>Angiv enhedsnavn</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Alle enheder</translation>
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
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Fjernfiloverførsel</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Enhedsdetaljer</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Start filoverførsel</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Start fjernstyring</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Fjernstyring (automatisk)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>QAD-fjernstyring via QAD-protokollen</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>VNC-fjernstyring via Lumov-protokollen</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>QAD-fjernstyring via Remote-protokollen</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>Fjernfil</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>Ingen tilgængelige enheder</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>Ingen søgeresultater</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Navnet må ikke indeholde følgende tegn:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>Diskforbrug</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>Aliasnavn</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Sti</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Slet favorit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokal sti</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Fjernsti</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Føj til favoritter</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Rediger favorit</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>Filen kan ikke overføres, fordi den er større end 50 MB</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation>Angiv nyt navn:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Navnet må ikke indeholde følgende tegn:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Til:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>Download understøttes ikke</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>Upload understøttes ikke</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Afbrudt. Sessionen blev afbrudt på grund af en netværksfejl.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Afbrudt. Brugeren på enheden har afsluttet sessionen.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Afbrudt. Fjernsessionen er udløbet på grund af inaktivitet</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>Det anmodede drev er ikke klar eller ikke tilsluttet.
Opdater panelet, eller vælg et andet drev.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>Stien blev ikke fundet eller fører ikke til en mappe.
Kontrollér placeringen, og prøv igen.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>Der er ingen data at vise.
Opdater panelet, eller vælg et andet drev.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elementer</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 valgt</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n valgt</numerusform>
            <numerusform>%1 | %n valgt</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Slet element</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>Den ønskede handling kan ikke udføres, fordi elementet ikke findes.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>Handlingen mislykkedes. Elementet blev ikke slettet.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Omdøb element</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>Der findes allerede en fil eller mappe med dette navn på destinationen.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>Handlingen mislykkedes. Elementet blev ikke omdøbt.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Opret mappe</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>Handlingen mislykkedes. Mappen blev ikke oprettet.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Vælg en fil eller mappe.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Er du sikker på, at du vil slette dette element?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>Slet %n element</numerusform>
            <numerusform>Slet %n elementer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>Er du sikker på, at du vil slette %n element fra:</numerusform>
            <numerusform>Er du sikker på, at du vil slette %n elementer fra:</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>Der findes allerede en fil eller mappe med dette navn på destinationen.
En fil kan ikke overskrives med en mappe og omvendt.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>Der findes allerede en fil eller mappe med dette navn på destinationen.
Vil du overskrive den?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hjemmemappe</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Op</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Opdater listen</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Opret mappe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Genoptag session</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Suspender session</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Genoptag den aktuelle session</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Suspender den aktuelle session</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Opret mappe</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Angiv mappenavn</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Angiv navnet på den nye mappe.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Omdøb %1 til</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Angiv navn</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Omdøb element</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Angiv elementets nye navn.</translation>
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
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Luk session</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>Er du sikker på, at du vil lukke denne filoverførselssession? Alle filoverførsler annulleres.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>Vinduet lukkes, når de igangværende overførsler er fuldført</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Nogle overførsler er mislykkedes eller sat på pause</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Overførsler sat på pause: %1, mislykkede: %2. Er du sikker på, at du vil afslutte filoverførselssessionen?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Nogle overførsler er mislykkedes</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Mislykkede overførsler: %1. Er du sikker på, at du vil afslutte filoverførselssessionen?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Nogle overførsler er sat på pause</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Overførsler sat på pause: %1. Er du sikker på, at du vil afslutte filoverførselssessionen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Er du sikker på, at du vil afslutte filoverførselssessionen?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Modtag</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>Lokal enhed</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>Fjernenhed</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Sprogindstillinger</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>Sproget skifter, når du har genstartet programmet</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Sproget ændres. Programmet skal genstartes</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>I/T</translation>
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
        <translation>Dansk</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Vesk-portal</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Q8 Suite</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Placering:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>On-premises</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Portaldomæne, f.eks. company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Portaldomæne, f.eks. company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Husk mig</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Glemt adgangskode?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Log på</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Indstillingerne kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log af</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Sessionen blev afbrudt, sletning annulleret</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Sletning mislykkedes</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Sletter</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Fra:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxyindstillinger</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Vigtigt: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>Nogle funktioner i fjernstyring er muligvis ikke tilgængelige, hvis der bruges en proxy.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>Brug ikke proxy</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Brug systemets proxyindstillinger</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Brug egne proxyindstillinger</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Vært:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Ugyldig værtsadresse</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Ugyldig port</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Godkendelse</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruger:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>Brugernavnet er forkert</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Adgangskoden er forkert</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Opret direkte forbindelse, hvis proxyen svigter</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>Alle aktive sessioner afsluttes, når proxykonfigurationen ændres</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Netværksfejl</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Netværksprotokolfejl</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>Handlingen mislykkedes på grund af timeout</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>Den ønskede handling er annulleret</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>Der findes allerede en fil med dette navn på destinationen</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>Elementet findes ikke</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>Elementet er i brug, eller tilladelserne er begrænsede</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>Filen eller mappen er optaget</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>Stien er for lang. Forkort navnene i stien, eller vælg en anden placering</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>Der er ikke mere ledig plads på disken</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>Filen kunne ikke ændres. Tilladelserne er begrænsede</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Diskfejl eller begrænsede tilladelser</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>Filen er større end 50 MB</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Integritetsfejl</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>Det anmodede drev er ikke tilsluttet eller ikke klar</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>Handlingen mislykkedes. Ugyldigt objektnavn eller ugyldig sti</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>Stien er ugyldig eller fører ikke til en mappe</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>Mappen er ikke tom</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>Den ønskede handling mislykkedes på grund af en systemfejl</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>Enheden kan ikke længere nås</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>Afventer</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Forbereder</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>I gang</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Sætter på pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Sat på pause</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Genoptager</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Afslutter</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kilde</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hastighed</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Forløb</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>Den ønskede handling er annulleret</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Beregner...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>På enheden</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Sendt fra denne computer; enheden modtager stadig filen</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Fjernadgangssession</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Fjernværktøjssession</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Afslut session</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Fil uploadet</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Proces afsluttet</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Tjeneste startet</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Tjeneste stoppet</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Navnet må ikke indeholde følgende tegn:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialiserer...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Genoptager...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Suspenderer...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspenderet</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Godkender...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>Sessionsstatus:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Sproget ændres. Programmet skal genstartes</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skift</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Gem indstillinger</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>Denne version af %1 understøtter ikke formatet af det angivne fjernstyringslink. Opdater %1, eller kontakt din administrator.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>Du er ved at afslutte programmet</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>Hvis du afslutter programmet, afsluttes alle aktive sessioner. Er du sikker på, at du vil afslutte programmet?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Initialiserer filoverførsel...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Venter på godkendelse...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Suspenderer filoverførselssessionen...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>Filoverførselssessionen er suspenderet</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Genoptager filoverførselssessionen...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Log af</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Vis fejlfindingslog</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Findes allerede på den lokale enhed</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Findes allerede på fjernenheden</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>Overførslen mislykkedes på den lokale enhed</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>Overførslen mislykkedes på fjernenheden</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Filoverførsel</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Ryd fuldførte, annullerede og mislykkede poster</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Ryd listen</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Stop overførsel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Start overførsel</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Sæt overførsel på pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>I kø</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Poster i kø</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Gennemførte poster</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykket</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Mislykkede poster</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Skjul rude</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>Denne handling kan ikke udføres</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>Ingen filer i køen</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Udvid rude</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Søg i overførsler</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Luk søgning</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Filterkriterier</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Søg...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>Kontoens konfiguration kan ikke indlæses: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>Ingen er logget på</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>Du er blevet logget af. Log på igen.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>Konfigurer totrinsbekræftelse</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Bekræftelseskode</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>Kontoen %1 logger på med en bekræftelseskode, som endnu ikke er konfigureret. Konfigurer den på portalen, og log derefter på igen.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Angiv bekræftelseskoden til %1 fra din godkendelsesapp.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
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
        <translation>Ny version %1 er tilgængelig</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>Dine tilladelser er ændret af administratoren, eller sessionen er udløbet</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>Din konto er slettet af administratoren</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Fejl! Angiv det korrekte domæne, brugernavn og adgangskode.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>Serveren sendte et tomt svar. Prøv igen senere.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>Ingen forbindelse til serveren. Kontrollér domænet og dine netværks- eller proxyindstillinger.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Der opstod en fejl på serveren. Prøv igen senere.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>Ikke godkendt. Kontrollér dit brugernavn og din adgangskode.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Adgang nægtet for denne konto.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>Serveren returnerede en fejl.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Angiv bekræftelseskoden.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Din konto kræver totrinsbekræftelse. Konfigurer den på portalen, og log derefter på igen.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>For mange forsøg. Vent et øjeblik, før du angiver koden igen.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>For mange forkerte koder. Log på igen.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>Bekræftelseskoden er forkert. Prøv igen.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>Bekræftelseskoden kunne ikke kontrolleres. Prøv igen.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>Domænet er forkert</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>Serveren tilbyder ikke logon på denne adresse. Kontrollér domænet.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>Din adgangskode er udløbet. Skift den på portalen.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Logonfejl: Serveren returnerede en fejl med koden %1</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>Der er fejl i logondataene</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>Der kan ikke oprettes forbindelse til %1</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Fejl ved automatisk logon: </translation>
    </message>
</context>
<context>
    <name>app::strings</name>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%1 af %2 brugt</translation>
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
        <translation>Sessionen er afsluttet. Enhedens tilmelding er enten ophævet, eller dens adgangsindstillinger er ændret.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>Fjernstyringen kunne ikke startes.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>Filoverførslen kunne ikke startes.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>Enhedsoplysningerne kunne ikke åbnes.</translation>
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
        <translation>Tomt navn</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>Ikke-understøttet type »%1«</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>»%1« kan ikke konverteres til et JSON-dokument</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Tomme data</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>Filen »%1« kan ikke åbnes til skrivning: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>Filen »%1« kan ikke åbnes til læsning: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>Ugyldig JSON-fil »%1«: »%2« i linje %3, kolonne %4 (»%5«)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Session startet</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Sessionsvarighed</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Medarbejder</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>I gang</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Enhedsdetaljer</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Brugerdefineret enhedsnavn</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Pålogget bruger</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Domæne/arbejdsgruppe</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>Version af kommunikationsklient</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>Systemmodel</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Systemproducent</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Ejerskabstype</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Seneste forbindelse</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registreret</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Lokal tidszone</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Ekstern IP-adresse</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>Styresystem</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Styresystemets navn</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Styresystemets version</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Buildversion</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Tidspunkt for genstart</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Årsag til genstart</translation>
    </message>
</context>
</TS>
