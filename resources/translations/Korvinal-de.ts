<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>Die neueste Version von %1 ist installiert.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>KX-Server: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Standarddrucker auswählen</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>Sie sind dabei, sich abzumelden</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>Wenn Sie sich abmelden, werden alle aktiven Sitzungen beendet. Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Neue Version %1 verfügbar</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>wird weiterhin ausgeführt</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>Der Aliasname darf nicht leer sein. Brechen Sie ab oder wählen Sie einen gültigen Namen.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Dieser Aliasname ist bereits vorhanden</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Höchstzahl an Favoriten überschritten</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>Sie speichern einen neuen Favoritenordner. Da nur %1 Ordner gespeichert werden können, wird der Ordner „%2“ aus den Favoriten entfernt. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>Die ausgewählte Gruppe ist nicht mehr verfügbar. Alle Geräte werden angezeigt</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>Der ausgewählte Kunde ist nicht mehr verfügbar. Alle Geräte werden angezeigt</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Nach Kunde oder Gruppe suchen</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Erneut laden</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>Ihr Passwort ist leider abgelaufen. Bitte ändern Sie es oder wenden Sie sich an den Administrator Ihres Kontos.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Für diesen Vorgang ist eine Anmeldung erforderlich.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>Der Server hat ungültige Daten zurückgegeben</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>Der Server hat leere Daten zurückgegeben</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Keine Verbindung</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Der Server hat einen Fehler mit dem Code %1 gemeldet</translation>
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
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Nach den Übertragungen schließen</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>Der Kunde hat das angegebene Gerät nicht.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>Das Gerät ist offline.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>Das Portal hat die Verbindungsdaten nicht geliefert.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>Auf diesem Gerät ist keine Dateiübertragung erlaubt.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>Die Verbindung wurde auf dem Gerät abgelehnt.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>Die Verbindung wurde nicht rechtzeitig bestätigt.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>Das Gerät wird gerade von einer anderen Sitzung verwendet.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>Das Gerät antwortet nicht.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>Der Viewer konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>Das Gerät unterstützt keine Fernsteuerung.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>Das Gerät liegt außerhalb Ihres Zuständigkeitsbereichs.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>Die Zugriffseinstellungen des Geräts verbieten die Fernsteuerung.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>Die Fernsteuerung wurde vom Server deaktiviert.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>Die Sitzung wurde beendet, bevor sie begann.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>Der Agent des Geräts unterstützt dies nicht. Er muss möglicherweise aktualisiert werden.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>Die Verbindung zum Gerät wurde unterbrochen.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>Das Gerät war über den Server nicht erreichbar.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>Die Sitzung hat die längste Dauer erreicht, die das Gerät erlaubt.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>Der Agent des Geräts ist dafür nicht eingerichtet. Prüfen Sie seine Konfiguration.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>Auf dem Gerät ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>Die Sitzung wurde auf dem Gerät beendet.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>Die Sitzung ist wegen Inaktivität abgelaufen.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>Der Agent des Geräts bietet dieses Tool nicht an. Er muss möglicherweise aktualisiert werden.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>Der Agent des Geräts konnte diese Sitzung nicht überprüfen.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Nicht alle Geräte wurden geladen</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Verbindungsprobleme beim Laden der Geräteliste</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Fehler beim Laden der Geräteliste: ungültige Antwortdaten</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Fehler beim Laden der Geräteliste: leere Antwortdaten</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Sie sind nicht berechtigt.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>Keine Berechtigung zum Laden der Geräteliste</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Der Server hat einen Fehler mit dem Code %1 gemeldet</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Keine Geräte</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 Gerät</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräte</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>Verbindungsprobleme beim Laden der Geräte der Gruppe</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Fehler beim Laden der Geräteliste: Zugriff verweigert</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Fehler beim Laden der Geräteliste: Code %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Nicht alle Geräte wurden geladen</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>Keine aktiven Benutzer</translation>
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
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Leistungsdaten</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>Betriebssystemübersicht</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>Verlauf der letzten %1 Verbindungen</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Letzte Aktualisierung:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>Nach Gerät oder Benutzer suchen</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>Gerätenamen eingeben</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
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
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Remote-Dateiübertragung</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Gerätedetails</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Dateiübertragung starten</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Fernsteuerung starten</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Fernsteuerung (automatisch)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>QAD-Fernsteuerung über das QAD-Protokoll</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>VNC-Fernsteuerung über das Lumov-Protokoll</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>QAD-Fernsteuerung über das Remote-Protokoll</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>Remote-Datei</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>Keine Geräte verfügbar</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>Keine Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Der Name darf diese Zeichen nicht enthalten:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>Datenträgerbelegung</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>Aliasname</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Favorit löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Lokaler Pfad</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Remote-Pfad</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Favorit bearbeiten</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>Die Datei kann nicht übertragen werden, weil sie größer als 50 MB ist</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation>Neuen Namen eingeben:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Der Name darf diese Zeichen nicht enthalten:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>Herunterladen wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>Hochladen wird nicht unterstützt</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Getrennt. Die Sitzung wurde wegen eines Netzwerkfehlers unterbrochen.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Getrennt. Der Benutzer am Gerät hat die Sitzung beendet.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Getrennt. Die Remote-Sitzung ist wegen Inaktivität abgelaufen</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>Das angeforderte Laufwerk ist nicht bereit oder nicht verbunden.
Aktualisieren Sie die Ansicht oder wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>Der Pfad wurde nicht gefunden oder führt nicht zu einem Ordner.
Prüfen Sie den Speicherort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>Keine Daten zum Anzeigen vorhanden.
Aktualisieren Sie die Ansicht oder wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n Element</numerusform>
            <numerusform>%n Elemente</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n ausgewählt</numerusform>
            <numerusform>%1 | %n ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>Der Vorgang kann nicht ausgeführt werden, da dieses Element nicht existiert.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>Vorgang fehlgeschlagen. Das Element wurde nicht gelöscht.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Element umbenennen</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>Am Zielort gibt es bereits eine Datei oder einen Ordner mit diesem Namen.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>Vorgang fehlgeschlagen. Das Element wurde nicht umbenannt.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>Vorgang fehlgeschlagen. Der Ordner wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Bitte wählen Sie eine Datei oder einen Ordner aus.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Möchten Sie dieses Element wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>%n Element löschen</numerusform>
            <numerusform>%n Elemente löschen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>Möchten Sie %n Element wirklich aus diesem Ordner löschen:</numerusform>
            <numerusform>Möchten Sie %n Elemente wirklich aus diesem Ordner löschen:</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>Am Zielort gibt es bereits eine Datei oder einen Ordner mit diesem Namen.
Eine Datei kann nicht durch einen Ordner ersetzt werden und umgekehrt.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>Am Zielort gibt es bereits eine Datei oder einen Ordner mit diesem Namen.
Möchten Sie das Element überschreiben?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startordner</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Sitzung fortsetzen</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Sitzung unterbrechen</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Aktuelle Sitzung fortsetzen</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Aktuelle Sitzung unterbrechen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Ordnernamen eingeben</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Bitte geben Sie den Namen des neuen Ordners ein.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1 umbenennen in</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Namen eingeben</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Element umbenennen</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Bitte geben Sie den neuen Namen des Elements ein.</translation>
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
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Sitzung schließen</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>Möchten Sie diese Dateiübertragungssitzung wirklich schließen? Alle Dateiübertragungen werden abgebrochen.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>Das Fenster wird geschlossen, sobald die laufenden Übertragungen abgeschlossen sind</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Es gibt fehlgeschlagene und angehaltene Übertragungen</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Angehaltene Übertragungen: %1, fehlgeschlagene: %2. Möchten Sie die Dateiübertragungssitzung wirklich beenden?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Es gibt fehlgeschlagene Übertragungen</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Fehlgeschlagene Übertragungen: %1. Möchten Sie die Dateiübertragungssitzung wirklich beenden?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Es gibt angehaltene Übertragungen</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Angehaltene Übertragungen: %1. Möchten Sie die Dateiübertragungssitzung wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Möchten Sie die Dateiübertragungssitzung wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>Lokales Gerät</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>Remote-Gerät</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Spracheinstellungen</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>Die Sprache ändert sich nach einem Neustart der Anwendung</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Die Sprache wird geändert. Dazu muss die Anwendung neu gestartet werden</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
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
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Vesk-Portal</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Q8 Suite</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>On-Premises</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Portal-Domain, z. B. company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Portal-Domain, z. B. company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Angemeldet bleiben</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Sitzung getrennt, Löschen abgebrochen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Wird gelöscht</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Aus:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Wichtiger Hinweis: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>Über einen Proxy sind manche Funktionen der Fernsteuerung möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>Keinen Proxy verwenden</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Proxy-Einstellungen des Systems verwenden</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Eigene Proxy-Einstellungen verwenden</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Ungültige Hostadresse</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Ungültiger Port</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>Der Benutzername ist ungültig</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Das Passwort ist ungültig</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Direkt verbinden, wenn der Proxy nicht erreichbar ist</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>Wenn die Proxy-Einstellungen geändert werden, werden alle aktiven Sitzungen beendet</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Netzwerkprotokollfehler</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>Vorgang wegen Zeitüberschreitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>Der angeforderte Vorgang wurde abgebrochen</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>Am Zielort gibt es bereits eine Datei mit diesem Namen</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>Das Element existiert nicht</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>Das Element wird verwendet oder die Berechtigungen reichen nicht aus</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>Die Datei oder der Ordner wird gerade verwendet</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>Der Pfad ist zu lang. Kürzen Sie die Namen im Pfad oder wählen Sie einen anderen Speicherort</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>Auf dem Datenträger ist kein Speicherplatz mehr frei</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>Die Datei konnte nicht geändert werden. Die Berechtigungen reichen nicht aus</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Datenträgerfehler oder unzureichende Berechtigungen</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>Die Datei ist größer als 50 MB</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Integritätsfehler</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>Das angeforderte Laufwerk ist nicht verbunden oder nicht bereit</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>Vorgang fehlgeschlagen. Ungültiger Name oder Pfad</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>Der Pfad ist ungültig oder führt nicht zu einem Ordner</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>Der angeforderte Vorgang ist wegen eines Systemfehlers fehlgeschlagen</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>Das Gerät ist nicht mehr erreichbar</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Wird angehalten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Wird fortgesetzt</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Wird abgeschlossen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>Der angeforderte Vorgang wurde abgebrochen</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>Auf dem Gerät</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Von diesem Computer gesendet; das Gerät empfängt die Datei noch</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Fernzugriffssitzung</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Remote-Tool-Sitzung</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Datei hochgeladen</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Prozess beendet</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Dienst gestartet</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Dienst beendet</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Der Name darf diese Zeichen nicht enthalten:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>Wird initialisiert...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Wird fortgesetzt...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Wird unterbrochen...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Wird bestätigt...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>Sitzungsstatus:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Die Sprache wird geändert. Dazu muss die Anwendung neu gestartet werden</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>Diese Version von %1 unterstützt das Format des angegebenen Fernsteuerungslinks nicht. Bitte aktualisieren Sie %1 oder wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>Sie sind dabei, die Anwendung zu beenden</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>Wenn Sie die Anwendung beenden, werden alle aktiven Sitzungen beendet. Möchten Sie die Anwendung wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Dateiübertragung wird initialisiert...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Warten auf Bestätigung...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Dateiübertragungssitzung wird unterbrochen...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>Die Dateiübertragungssitzung ist unterbrochen</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Dateiübertragungssitzung wird fortgesetzt...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Abmelden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Debug-Protokoll anzeigen</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Auf dem lokalen Gerät bereits vorhanden</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Auf dem Remote-Gerät bereits vorhanden</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>Übertragung auf dem lokalen Gerät fehlgeschlagen</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>Übertragung auf dem Remote-Gerät fehlgeschlagen</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Abgeschlossene, abgebrochene und fehlgeschlagene Einträge entfernen</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Übertragung stoppen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Übertragung starten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Übertragung anhalten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Wartende Einträge</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Erfolgreiche Einträge</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Fehlgeschlagene Einträge</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Bereich einklappen</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>Diese Aktion ist nicht möglich</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>Keine Dateien in der Warteschlange</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Bereich ausklappen</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Übertragungen durchsuchen</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Suche schließen</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Filterkriterien</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>Die Konfiguration des Kontos kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>Niemand ist angemeldet</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>Die Anmeldung wurde beendet. Bitte melden Sie sich erneut an.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>Zwei-Faktor-Authentifizierung einrichten</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Bestätigungscode</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>Das Konto %1 meldet sich mit einem Bestätigungscode an, der noch nicht eingerichtet ist. Richten Sie ihn im Portal ein und melden Sie sich dann erneut an.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Geben Sie den Bestätigungscode für %1 aus Ihrer Authenticator-App ein.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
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
        <translation>Neue Version %1 verfügbar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>Ihre Berechtigungen wurden vom Administrator geändert oder die Sitzung ist abgelaufen</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>Ihr Konto wurde vom Administrator gelöscht</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Fehler! Bitte geben Sie die richtige Domain, den richtigen Benutzernamen und das richtige Passwort ein.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>Der Server hat eine leere Antwort gesendet. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>Keine Verbindung zum Server. Bitte prüfen Sie die Domain und Ihre Netzwerk- oder Proxy-Einstellungen.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Auf dem Server ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>Nicht autorisiert. Bitte prüfen Sie Benutzername und Passwort.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Für dieses Konto wurde der Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>Der Server hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Bitte geben Sie den Bestätigungscode ein.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Ihr Konto erfordert eine Zwei-Faktor-Authentifizierung. Richten Sie sie im Portal ein und melden Sie sich dann erneut an.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>Zu viele Versuche. Bitte warten Sie einen Moment, bevor Sie den Code erneut eingeben.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>Zu viele falsche Codes. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>Der Bestätigungscode ist falsch. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>Der Bestätigungscode konnte nicht geprüft werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>Die Domain ist ungültig</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>Unter dieser Adresse bietet der Server keine Anmeldung an. Bitte prüfen Sie die Domain.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>Ihr Passwort ist abgelaufen. Bitte ändern Sie es im Portal.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Anmeldefehler: Der Server hat einen Fehler mit dem Code %1 gemeldet</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>Die Anmeldedaten sind fehlerhaft</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>Keine Verbindung zu %1 möglich</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Fehler bei der automatischen Anmeldung: </translation>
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
        <translation>%1 von %2 belegt</translation>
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
        <translation>Die Sitzung wurde beendet. Entweder wurde die Registrierung des Geräts aufgehoben oder seine Zugriffseinstellungen wurden geändert.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>Die Fernsteuerung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>Die Dateiübertragung konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>Die Geräteinformationen konnten nicht geöffnet werden.</translation>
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
        <translation>Leerer Name</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>Nicht unterstützter Typ „%1“</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>„%1“ kann nicht in ein JSON-Dokument umgewandelt werden</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Leere Daten</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>Die Datei „%1“ kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>Die Datei „%1“ kann nicht zum Lesen geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>Ungültige JSON-Datei „%1“: „%2“ in Zeile %3, Spalte %4 („%5“)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Sitzungsbeginn</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Sitzungsdauer</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Läuft</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Gerätedetails</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Eigener Gerätename</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Angemeldeter Benutzer</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Domäne/Arbeitsgruppe</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Formfaktor</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>Version des Kommunikations-Clients</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>Systemmodell</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Systemhersteller</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Eigentumsart</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Letzte Verbindung</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Lokale Zeitzone</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Externe IP-Adresse</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Betriebssystemname</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Betriebssystemversion</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Build-Version</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Zeitpunkt des Neustarts</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Grund des Neustarts</translation>
    </message>
</context>
</TS>
