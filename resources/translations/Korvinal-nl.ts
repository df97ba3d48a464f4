<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>De nieuwste versie van %1 is geïnstalleerd.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nieuwe versie beschikbaar</translation>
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
        <translation>Alle rechten voorbehouden.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Standaardprinter kiezen</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Weigeren</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>U staat op het punt zich af te melden</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>Als u zich afmeldt, worden alle actieve sessies beëindigd. Weet u zeker dat u zich wilt afmelden?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Nieuwe versie %1 beschikbaar</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>is nog actief</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Af&amp;melden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>De aliasnaam mag niet leeg zijn. Annuleer of kies een geldige naam.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Deze aliasnaam bestaat al</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Maximumaantal favorieten overschreden</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>U slaat een nieuwe favoriete map op. Omdat er maar %1 mappen kunnen worden bewaard, wordt de map “%2” uit de favorieten verwijderd. Wilt u doorgaan?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>De geselecteerde groep is niet meer beschikbaar. Alle apparaten worden weergegeven</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>De geselecteerde klant is niet meer beschikbaar. Alle apparaten worden weergegeven</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Zoeken op klant of groep</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle apparaten</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Opnieuw laden</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>Uw wachtwoord is helaas verlopen. Wijzig het of neem contact op met de beheerder van uw account.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>U moet zich aanmelden om deze bewerking uit te voeren.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>De server heeft ongeldige gegevens teruggegeven</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>De server heeft lege gegevens teruggegeven</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Geen verbinding</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>De server heeft een fout met code %1 gemeld</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overschrijven</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Sluiten als de overdrachten voltooid zijn</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Keuze onthouden</translation>
    </message>
</context>
<context>
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>De klant heeft het opgegeven apparaat niet.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>Het apparaat is offline.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>De portal heeft de verbindingsgegevens niet geleverd.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>Bestandsoverdracht is niet toegestaan op dit apparaat.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>De verbinding is op het apparaat geweigerd.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>De verbinding is niet op tijd goedgekeurd.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>Het apparaat wordt door een andere sessie gebruikt.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>Het apparaat reageert niet.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>De viewer kan niet worden gestart.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>Het apparaat ondersteunt geen externe besturing.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>Het apparaat valt buiten uw bevoegdheid.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>Externe besturing is verboden door de toegangsinstellingen van het apparaat.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>Externe besturing is door de server uitgeschakeld.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>De sessie is beëindigd voordat deze begon.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>De agent van het apparaat ondersteunt dit niet. Mogelijk moet deze worden bijgewerkt.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>De verbinding met het apparaat is verbroken.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>Het apparaat kon niet via de server worden bereikt.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>De sessie heeft de maximale duur bereikt die het apparaat toestaat.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>De agent van het apparaat is hier niet voor ingesteld. Controleer de configuratie.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>Er is een onverwachte fout opgetreden op het apparaat.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>De sessie is op het apparaat beëindigd.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>De sessie is verlopen wegens inactiviteit.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>De agent van het apparaat biedt dit hulpmiddel niet aan. Mogelijk moet deze worden bijgewerkt.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>De agent van het apparaat kon deze sessie niet verifiëren.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Niet alle apparaten zijn geladen</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Verbindingsproblemen bij het laden van de apparatenlijst</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Fout bij het laden van de apparatenlijst: ongeldige antwoordgegevens</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Fout bij het laden van de apparatenlijst: lege antwoordgegevens</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>U bent niet gemachtigd.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>Geen toestemming om de apparatenlijst te laden</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>De server heeft een fout met code %1 gemeld</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Geen apparaten</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 apparaat</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n apparaat</numerusform>
            <numerusform>%n apparaten</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>Verbindingsproblemen bij het laden van de apparaten van de groep</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Fout bij het laden van de apparatenlijst: toegang geweigerd</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Fout bij het laden van de apparatenlijst: code %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Niet alle apparaten zijn geladen</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>Geen actieve gebruikers</translation>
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
        <translation>Laatst bijgewerkt:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Prestatiegegevens</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Apparaatoverzicht</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>Besturingssysteemoverzicht</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>Geschiedenis van de laatste %1 verbindingen</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Laatst bijgewerkt:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>Zoeken op apparaat of gebruiker</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>Apparatenlijst</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>Apparaatnaam invoeren</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Alle apparaten</translation>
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
        <translation>Externe besturing</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Externe bestandsoverdracht</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Apparaatdetails</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Bestandsoverdracht starten</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Externe besturing starten</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Externe besturing (automatisch)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>Externe QAD-besturing via het QAD-protocol</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Externe VNC-besturing via het Lumov-protocol</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Externe QAD-besturing via het Remote-protocol</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>Extern bestand</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>Geen apparaten beschikbaar</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>Geen zoekresultaten</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>De naam mag de volgende tekens niet bevatten:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>Schijfgebruik</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>Aliasnaam</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Favoriet verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokaal pad</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Extern pad</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Favoriet bewerken</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>Het bestand kan niet worden overgedragen, omdat het groter is dan 50 MB</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Grootte</translation>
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
        <translation>Nieuwe naam invoeren:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>De naam mag de volgende tekens niet bevatten:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Naar:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>Downloaden wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>Uploaden wordt niet ondersteund</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Verbinding verbroken. De sessie is onderbroken door een netwerkfout.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Verbinding verbroken. De gebruiker van het apparaat heeft de sessie beëindigd.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Verbinding verbroken. De externe sessie is verlopen wegens inactiviteit</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>Het gevraagde station is niet gereed of niet verbonden.
Vernieuw het paneel of kies een ander station.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>Het pad is niet gevonden of leidt niet naar een map.
Controleer de locatie en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>Er zijn geen gegevens om weer te geven.
Vernieuw het paneel of kies een ander station.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 geselecteerd</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n geselecteerd</numerusform>
            <numerusform>%1 | %n geselecteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>De gevraagde bewerking kan niet worden uitgevoerd, omdat dit item niet bestaat.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>Bewerking mislukt. Het item is niet verwijderd.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Naam van item wijzigen</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>Er bestaat al een bestand of map met deze naam op de doellocatie.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>Bewerking mislukt. De naam van het item is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Map maken</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>Bewerking mislukt. De map is niet gemaakt.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Selecteer een bestand of map.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Weet u zeker dat u dit item wilt verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>%n item verwijderen</numerusform>
            <numerusform>%n items verwijderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>Weet u zeker dat u %n item wilt verwijderen uit:</numerusform>
            <numerusform>Weet u zeker dat u %n items wilt verwijderen uit:</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>Er bestaat al een bestand of map met deze naam op de doellocatie.
Een bestand kan niet door een map worden vervangen en omgekeerd.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>Er bestaat al een bestand of map met deze naam op de doellocatie.
Wilt u het overschrijven?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Thuismap</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Map maken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Sessie hervatten</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Sessie onderbreken</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Huidige sessie hervatten</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Huidige sessie onderbreken</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Map maken</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Mapnaam invoeren</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Voer de naam van de nieuwe map in.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Naam van %1 wijzigen in</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Naam invoeren</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Naam van item wijzigen</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Voer de nieuwe naam van het item in.</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Om het toetsenbord goed te laten werken, moet u de optie “Invoermonitoring” voor de toepassing inschakelen in het paneel &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“Beveiliging en privacy”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; van Systeemvoorkeuren. Deze instelling wordt van kracht nadat u de toepassing opnieuw hebt gestart.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Sessie sluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>Weet u zeker dat u deze bestandsoverdrachtsessie wilt sluiten? Alle bestandsoverdrachten worden afgebroken.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>Het venster wordt gesloten zodra de lopende overdrachten zijn voltooid</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Er zijn mislukte en gepauzeerde overdrachten</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Gepauzeerde overdrachten: %1, mislukte: %2. Weet u zeker dat u de bestandsoverdrachtsessie wilt beëindigen?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Er zijn mislukte overdrachten</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Mislukte overdrachten: %1. Weet u zeker dat u de bestandsoverdrachtsessie wilt beëindigen?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Er zijn gepauzeerde overdrachten</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Gepauzeerde overdrachten: %1. Weet u zeker dat u de bestandsoverdrachtsessie wilt beëindigen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Weet u zeker dat u de bestandsoverdrachtsessie wilt beëindigen?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>Lokaal apparaat</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>Extern apparaat</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Taalinstellingen</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>De taal wordt gewijzigd nadat u de toepassing opnieuw hebt gestart</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>De taal wordt gewijzigd. Hiervoor moet de toepassing opnieuw worden gestart</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>n.v.t.</translation>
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
        <translation>Nederlands</translation>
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
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>On-premises</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Portaldomein, bijv. company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Portaldomein, bijv. company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Aangemeld blijven</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen kunnen niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Sessie verbroken, verwijderen afgebroken</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Verwijderen mislukt</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Bezig met verwijderen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Uit:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-instellingen</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Belangrijk: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>Sommige functies van externe besturing zijn mogelijk niet beschikbaar als een proxy wordt gebruikt.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>Geen proxy gebruiken</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Proxy-instellingen van het systeem gebruiken</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Eigen proxy-instellingen gebruiken</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Ongeldig hostadres</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Ongeldige poort</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Verificatie</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>De gebruikersnaam is onjuist</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Het wachtwoord is onjuist</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Direct verbinden als de proxy niet werkt</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>Alle actieve sessies worden beëindigd als de proxyconfiguratie wordt gewijzigd</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Netwerkfout</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Netwerkprotocolfout</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>Bewerking mislukt door een time-out</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>De gevraagde bewerking is geannuleerd</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>Er bestaat al een bestand met deze naam op de doellocatie</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>Het item bestaat niet</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>Het item is in gebruik of de machtigingen zijn beperkt</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>Het bestand of de map is in gebruik</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>Het pad is te lang. Kort de namen in het pad in of kies een andere locatie</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>Er is geen vrije ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>Het bestand kan niet worden gewijzigd. De machtigingen zijn beperkt</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Schijfbewerking mislukt of machtigingen zijn beperkt</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>Het bestand is groter dan 50 MB</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Integriteitsfout</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>Het gevraagde station is niet verbonden of niet gereed</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>Bewerking mislukt. Ongeldige objectnaam of ongeldig pad</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>Het pad is ongeldig of leidt niet naar een map</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>De map is niet leeg</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>De gevraagde bewerking is mislukt door een systeemfout</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>Het apparaat is niet meer bereikbaar</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>In afwachting</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Voorbereiden</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Geannuleerd</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>De gevraagde bewerking is geannuleerd</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Berekenen...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>Op apparaat</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Verzonden vanaf deze computer; het apparaat ontvangt het bestand nog</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Sessie voor externe toegang</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Sessie met externe hulpmiddelen</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Sessie beëindigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Bestand geüpload</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Proces beëindigd</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Service gestart</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Service gestopt</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>De naam mag de volgende tekens niet bevatten:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialiseren...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Hervatten...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Onderbreken...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Onderbroken</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Goedkeuren...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>Sessiestatus:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>De taal wordt gewijzigd. Hiervoor moet de toepassing opnieuw worden gestart</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>Deze versie van %1 ondersteunt de indeling van de opgegeven koppeling voor externe besturing niet. Werk %1 bij of neem contact op met uw beheerder.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>U staat op het punt de toepassing af te sluiten</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>Als u de toepassing afsluit, worden alle actieve sessies beëindigd. Weet u zeker dat u de toepassing wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Bestandsoverdracht initialiseren...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Wachten op goedkeuring...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Bestandsoverdrachtsessie onderbreken...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>De bestandsoverdrachtsessie is onderbroken</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Bestandsoverdrachtsessie hervatten...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Af&amp;melden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Foutopsporingslogboek weergeven</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Bestaat al op het lokale apparaat</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Bestaat al op het externe apparaat</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>Overdracht mislukt op het lokale apparaat</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>Overdracht mislukt op het externe apparaat</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Bestandsoverdracht</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Voltooide, geannuleerde en mislukte vermeldingen wissen</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Overdracht stoppen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Overdracht starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Overdracht pauzeren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In wachtrij</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Vermeldingen in wachtrij</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Geslaagde vermeldingen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Mislukte vermeldingen</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Deelvenster samenvouwen</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>Deze actie kan niet worden uitgevoerd</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>Geen bestanden in de wachtrij</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Deelvenster uitvouwen</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Overdrachten zoeken</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Zoeken sluiten</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Filtercriteria</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>Kan de configuratie van het account niet laden: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>Er is niemand aangemeld</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>De aanmelding is beëindigd. Meld u opnieuw aan.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>Tweestapsverificatie instellen</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Verificatiecode</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>Het account %1 meldt zich aan met een verificatiecode die nog niet is ingesteld. Stel deze in op de portal en meld u daarna opnieuw aan.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Voer de verificatiecode voor %1 uit uw authenticator-app in.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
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
        <translation>Nieuwe versie %1 beschikbaar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>Uw machtigingen zijn door de beheerder gewijzigd of de sessie is verlopen</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>Uw account is door de beheerder verwijderd</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Fout! Voer het juiste domein, de juiste gebruikersnaam en het juiste wachtwoord in.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>De server heeft een leeg antwoord gestuurd. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>Geen verbinding met de server. Controleer het domein en uw netwerk- of proxy-instellingen.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Er is een fout opgetreden op de server. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>Niet gemachtigd. Controleer uw gebruikersnaam en wachtwoord.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Toegang geweigerd voor dit account.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>De server heeft een fout gemeld.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Voer de verificatiecode in.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Uw account vereist tweestapsverificatie. Stel deze in op de portal en meld u daarna opnieuw aan.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>Te veel pogingen. Wacht even voordat u de code opnieuw invoert.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>Te veel onjuiste codes. Meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>De verificatiecode is onjuist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>De verificatiecode kan niet worden gecontroleerd. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>Het domein is onjuist</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>De server biedt op dit adres geen aanmelding aan. Controleer het domein.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>Uw wachtwoord is verlopen. Wijzig het op de portal.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Aanmeldingsfout: de server heeft een fout met code %1 gemeld</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>De aanmeldingsgegevens zijn onjuist</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>Kan geen verbinding maken met %1</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Fout bij automatisch aanmelden: </translation>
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
        <translation>%1 van %2 gebruikt</translation>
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
        <translation>De sessie is beëindigd. De registratie van het apparaat is ongedaan gemaakt of de toegangsinstellingen ervan zijn gewijzigd.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>Externe besturing kan niet worden gestart.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>Bestandsoverdracht kan niet worden gestart.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>De apparaatgegevens kunnen niet worden geopend.</translation>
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
        <translation>Lege naam</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>Niet-ondersteund type “%1”</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>Kan “%1” niet naar een JSON-document converteren</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Lege gegevens</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>Kan bestand “%1” niet openen om te schrijven: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>Kan bestand “%1” niet openen om te lezen: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>Ongeldig JSON-bestand “%1”: “%2” op regel %3, kolom %4 (“%5”)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Sessie gestart</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Sessieduur</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Medewerker</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Bezig</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Apparaatdetails</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Aangepaste apparaatnaam</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Aangemelde gebruiker</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Domein/werkgroep</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Vormfactor</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>Versie van communicatieclient</translation>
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
        <translation>Systeemmodel</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Systeemfabrikant</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Eigendomstype</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Laatste verbinding</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Geregistreerd</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Lokale tijdzone</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Extern IP-adres</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Naam besturingssysteem</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Versie besturingssysteem</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Buildversie</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Tijdstip van herstart</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Reden van herstart</translation>
    </message>
</context>
</TS>
