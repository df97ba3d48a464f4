<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>La dernière version de %1 est installée.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>Serveur KX&#xa0;: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Choisir l&apos;imprimante par défaut</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>Vous êtes sur le point de vous déconnecter</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>Si vous vous déconnectez, toutes les sessions actives seront fermées. Voulez-vous vraiment vous déconnecter&#xa0;?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Nouvelle version %1 disponible</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>est toujours en cours d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>L&apos;alias ne peut pas être vide. Annulez ou choisissez un nom valide.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Cet alias existe déjà</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Nombre maximal de favoris dépassé</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>Vous enregistrez un nouveau dossier favori. Comme seuls %1 dossiers peuvent être conservés, le dossier «&#xa0;%2&#xa0;» sera retiré des favoris. Voulez-vous continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>Le groupe sélectionné n&apos;est plus disponible. Tous les appareils sont affichés</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>Le client sélectionné n&apos;est plus disponible. Tous les appareils sont affichés</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Rechercher par client ou groupe</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>Désolé, votre mot de passe a expiré. Modifiez-le ou contactez l&apos;administrateur de votre compte.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Vous devez être connecté pour effectuer cette opération.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>Le serveur a renvoyé des données non valides</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>Le serveur a renvoyé des données vides</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Pas de connexion</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Le serveur a renvoyé une erreur (code %1)</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin&#xa0;:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Fermer à la fin des transferts</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Mémoriser le choix</translation>
    </message>
</context>
<context>
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>Ce client ne possède pas l&apos;appareil indiqué.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>L&apos;appareil est hors ligne.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>Le portail n&apos;a pas fourni les données de connexion.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>Le transfert de fichiers n&apos;est pas autorisé sur cet appareil.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>La connexion a été refusée sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>La connexion n&apos;a pas été approuvée à temps.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>L&apos;appareil est occupé par une autre session.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>L&apos;appareil ne répond pas.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>La visionneuse n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>L&apos;appareil ne prend pas en charge le contrôle à distance.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>L&apos;appareil ne fait pas partie de votre périmètre.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>Le contrôle à distance est interdit par les paramètres d&apos;accès de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>Le contrôle à distance est désactivé par le serveur.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>La session s&apos;est terminée avant de commencer.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>L&apos;agent de l&apos;appareil ne prend pas cela en charge. Il doit peut-être être mis à jour.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>La connexion à l&apos;appareil a été perdue.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>Impossible de joindre l&apos;appareil via le serveur.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>La session a atteint la durée maximale autorisée par l&apos;appareil.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>L&apos;agent de l&apos;appareil n&apos;est pas configuré pour cela. Vérifiez sa configuration.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>Une erreur inattendue s&apos;est produite sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>La session a été terminée sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>La session a expiré pour cause d&apos;inactivité.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>L&apos;agent de l&apos;appareil ne propose pas cet outil. Il doit peut-être être mis à jour.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>L&apos;agent de l&apos;appareil n&apos;a pas pu vérifier cette session.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Tous les appareils n&apos;ont pas été chargés</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Problèmes de connexion lors du chargement de la liste des appareils</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Erreur de chargement de la liste des appareils&#xa0;: données de réponse non valides</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Erreur de chargement de la liste des appareils&#xa0;: données de réponse vides</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Vous n&apos;êtes pas autorisé.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de charger la liste des appareils</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Le serveur a renvoyé une erreur (code %1)</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 appareil</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n appareil</numerusform>
            <numerusform>%n appareils</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>Problèmes de connexion lors du chargement des appareils du groupe</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Erreur de chargement de la liste des appareils&#xa0;: accès refusé</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Erreur de chargement de la liste des appareils&#xa0;: code %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Tous les appareils n&apos;ont pas été chargés</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>Aucun utilisateur actif</translation>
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
        <translation>Dernière mise à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Indicateurs de performance</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Résumé de l&apos;appareil</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>Résumé du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>Historique des %1 dernières connexions</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Dernière mise à jour&#xa0;:</translation>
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
        <translation>Nom d&apos;appareil ou d&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>Entrez le nom de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation>Contrôle à distance</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Transfert de fichiers à distance</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Détails de l&apos;appareil</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Démarrer le transfert de fichiers</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Démarrer le contrôle à distance</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Contrôle à distance (automatique)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>Contrôle à distance QAD via le protocole QAD</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Contrôle à distance VNC via le protocole Lumov</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Contrôle à distance QAD via le protocole Remote</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>Fichier distant</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>Aucun appareil disponible</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Le nom ne doit pas contenir les caractères suivants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>Utilisation du disque</translation>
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
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Supprimer le favori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Chemin local</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Chemin distant</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Modifier le favori</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>Le fichier ne peut pas être transféré, car sa taille dépasse 50 Mo</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Taille</translation>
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
        <translation>Entrez le nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Le nom ne doit pas contenir les caractères suivants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Vers&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>Téléchargement non pris en charge</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>Envoi non pris en charge</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Déconnecté. La session a été interrompue à la suite d&apos;une erreur réseau.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Déconnecté. L&apos;utilisateur de l&apos;appareil a mis fin à la session.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Déconnecté. La session distante a expiré pour cause d&apos;inactivité</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>Le lecteur demandé n&apos;est pas prêt ou est déconnecté.
Actualisez le panneau ou choisissez un autre lecteur.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>Le chemin est introuvable ou ne mène pas à un dossier.
Vérifiez l&apos;emplacement et réessayez.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>Aucune donnée à afficher.
Actualisez le panneau ou choisissez un autre lecteur.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 sélectionné</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n sélectionné</numerusform>
            <numerusform>%1 | %n sélectionnés</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>L&apos;opération demandée ne peut pas être effectuée, car cet élément n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>Échec de l&apos;opération. L&apos;élément n&apos;a pas été supprimé.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Renommer l&apos;élément</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>Un fichier ou un dossier portant ce nom existe déjà à la destination.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>Échec de l&apos;opération. L&apos;élément n&apos;a pas été renommé.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>Échec de l&apos;opération. Le dossier n&apos;a pas été créé.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Sélectionnez un fichier ou un dossier.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Voulez-vous vraiment supprimer cet élément&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>Supprimer %n élément</numerusform>
            <numerusform>Supprimer %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n élément du dossier&#xa0;:</numerusform>
            <numerusform>Voulez-vous vraiment supprimer %n éléments du dossier&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>Un fichier ou un dossier portant ce nom existe déjà à la destination.
Impossible de remplacer un fichier par un dossier, et inversement.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>Un fichier ou un dossier portant ce nom existe déjà à la destination.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Reprendre la session</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Suspendre la session</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Reprendre la session en cours</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Suspendre la session en cours</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Entrez le nom du dossier</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Entrez le nom du nouveau dossier.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>Renommer %1 en</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Entrez un nom</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Renommer l&apos;élément</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Entrez le nouveau nom de l&apos;élément.</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Pour que le clavier fonctionne correctement, activez l&apos;option «&#xa0;Surveillance de l&apos;entrée&#xa0;» pour l&apos;application dans la sous-fenêtre &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;«&#xa0;Sécurité et confidentialité&#xa0;»&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; des Préférences Système. Ce réglage prendra effet après le redémarrage de l&apos;application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>Voulez-vous vraiment fermer cette session de transfert de fichiers&#xa0;? Tous les transferts de fichiers seront annulés.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>La fenêtre se fermera une fois les transferts en cours terminés</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Des transferts ont échoué ou sont en pause</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferts en pause&#xa0;: %1, en échec&#xa0;: %2. Voulez-vous vraiment terminer la session de transfert de fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Des transferts ont échoué</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferts en échec&#xa0;: %1. Voulez-vous vraiment terminer la session de transfert de fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Des transferts sont en pause</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Transferts en pause&#xa0;: %1. Voulez-vous vraiment terminer la session de transfert de fichiers&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Voulez-vous vraiment terminer la session de transfert de fichiers&#xa0;?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recevoir</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>Appareil local</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>Appareil distant</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Paramètres de langue</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>La langue changera après le redémarrage de l&apos;application</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>La langue va changer. L&apos;application doit être redémarrée</translation>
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
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Portail Vesk</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Suite Q8</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>Sur site</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Domaine du portail, par ex. company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Domaine du portail, par ex. company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Rester connecté</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié&#xa0;?</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Session déconnectée, suppression annulée</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Échec de la suppression</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Suppression en cours</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Remarque importante&#xa0;: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>Certaines fonctions du contrôle à distance peuvent être indisponibles si un proxy est utilisé.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>Ne pas utiliser de proxy</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Utiliser les paramètres proxy du système</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Utiliser des paramètres proxy personnalisés</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Adresse d&apos;hôte incorrecte</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Port incorrect</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>Le nom d&apos;utilisateur est incorrect</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Le mot de passe est incorrect</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Se connecter directement si le proxy échoue</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>Toutes les sessions actives seront fermées si la configuration du proxy est modifiée</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Erreur de protocole réseau</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>Échec de l&apos;opération&#xa0;: délai d&apos;attente dépassé</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>L&apos;opération demandée a été annulée</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>Un fichier portant ce nom existe déjà à la destination</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>L&apos;élément n&apos;existe pas</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>L&apos;élément est en cours d&apos;utilisation ou les autorisations sont insuffisantes</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>Le fichier ou le dossier est occupé</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>Le chemin est trop long. Raccourcissez les noms du chemin ou choisissez un autre emplacement</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>Il n&apos;y a plus d&apos;espace libre sur le disque</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>Le fichier n&apos;a pas pu être modifié. Autorisations insuffisantes</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Erreur d&apos;opération sur le disque ou autorisations insuffisantes</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>La taille du fichier dépasse 50 Mo</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Erreur d&apos;intégrité</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>Le lecteur demandé est déconnecté ou n&apos;est pas prêt</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>Échec de l&apos;opération. Nom d&apos;objet ou chemin non valide</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>Le chemin n&apos;est pas valide ou ne mène pas à un dossier</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>Le dossier n&apos;est pas vide</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>L&apos;opération demandée a échoué à cause d&apos;une erreur système</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>L&apos;appareil n&apos;est plus joignable</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Mise en pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflit</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>L&apos;opération demandée a été annulée</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Calcul...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>Sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Envoyé depuis cet ordinateur&#xa0;; l&apos;appareil reçoit encore le fichier</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Session d&apos;accès à distance</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Session d&apos;outils à distance</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Terminer la session</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Fichier envoyé</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Processus arrêté</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Service démarré</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Service arrêté</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Le nom ne doit pas contenir les caractères suivants&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnectée</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Reprise...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Suspension...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Suspendue</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Approbation...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connectée</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>État de la session&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>La langue va changer. L&apos;application doit être redémarrée</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>Cette version de %1 ne prend pas en charge le format du lien de contrôle à distance fourni. Mettez à jour %1 ou contactez votre administrateur.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>Vous êtes sur le point de quitter l&apos;application</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>Si vous quittez l&apos;application, toutes les sessions actives seront fermées. Voulez-vous vraiment quitter l&apos;application&#xa0;?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Initialisation du transfert de fichiers...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>En attente d&apos;approbation...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Suspension de la session de transfert de fichiers...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>La session de transfert de fichiers est suspendue</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Reprise de la session de transfert de fichiers...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Afficher le journal de débogage</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Existe déjà sur l&apos;appareil local</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Existe déjà sur l&apos;appareil distant</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>Échec du transfert sur l&apos;appareil local</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>Échec du transfert sur l&apos;appareil distant</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Transfert de fichiers</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Effacer les entrées terminées, annulées ou en échec</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Arrêter le transfert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Démarrer le transfert</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Mettre le transfert en pause</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Entrées en attente</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussis</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Entrées réussies</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>En échec</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Entrées en échec</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Réduire le volet</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>Cette action est impossible</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>Aucun fichier en attente</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Développer le volet</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Rechercher des transferts</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Fermer la recherche</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Critères de filtre</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>Impossible de charger la configuration du compte&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>Aucun utilisateur connecté</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>Vous avez été déconnecté. Reconnectez-vous.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>Configurer l&apos;authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Code de vérification</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>Le compte %1 se connecte avec un code de vérification qui n&apos;est pas encore configuré. Configurez-le sur le portail, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Entrez le code de vérification de %1 affiché par votre application d&apos;authentification.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Nouvelle version %1 disponible</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>Vos autorisations ont été modifiées par l&apos;administrateur ou la session a expiré</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>Votre compte a été supprimé par l&apos;administrateur</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Erreur&#xa0;! Entrez un domaine, un identifiant et un mot de passe corrects.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>Le serveur a envoyé une réponse vide. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>Pas de connexion au serveur. Vérifiez le domaine et vos paramètres réseau ou proxy.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Une erreur s&apos;est produite sur le serveur. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>Non autorisé. Vérifiez votre identifiant et votre mot de passe.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Accès refusé pour ce compte.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>Le serveur a renvoyé une erreur.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Entrez le code de vérification.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Votre compte exige l&apos;authentification à deux facteurs. Configurez-la sur le portail, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>Trop de tentatives. Patientez un instant avant de saisir à nouveau le code.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>Trop de codes erronés. Reconnectez-vous.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>Le code de vérification est erroné. Réessayez.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>Le code de vérification n&apos;a pas pu être contrôlé. Réessayez.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>Le domaine est incorrect</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>Le serveur ne propose pas de connexion à cette adresse. Vérifiez le domaine.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>Votre mot de passe a expiré. Modifiez-le sur le portail.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Erreur de connexion&#xa0;: le serveur a renvoyé une erreur (code %1)</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>Les données de connexion sont incorrectes</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>Impossible de se connecter à %1</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Erreur de connexion automatique&#xa0;: </translation>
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
        <translation>%1 utilisés sur %2</translation>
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
        <translation>La session a été fermée. L&apos;appareil a été désinscrit ou ses paramètres d&apos;accès ont été modifiés.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>Le contrôle à distance n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>Le transfert de fichiers n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>Impossible d&apos;ouvrir les informations de l&apos;appareil.</translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/s</translation>
    </message>
    <message>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>To</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>Eo</translation>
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
        <translation>Nom vide</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>Type «&#xa0;%1&#xa0;» non pris en charge</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>Impossible de convertir «&#xa0;%1&#xa0;» en document JSON</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Données vides</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;» en écriture&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;» en lecture&#xa0;: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>Fichier JSON «&#xa0;%1&#xa0;» non valide&#xa0;: «&#xa0;%2&#xa0;» à la ligne %3, colonne %4 («&#xa0;%5&#xa0;»)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Début de la session</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Durée de la session</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Intervenant</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Détails de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Nom personnalisé de l&apos;appareil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Utilisateur connecté</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Domaine/Groupe de travail</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Facteur de forme</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>Version du client de communication</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>Modèle du système</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Fabricant du système</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Type de propriété</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Dernière connexion</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Fuseau horaire local</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Adresse IP externe</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>Nom du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Version du système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Version de build</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Heure du redémarrage</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Motif du redémarrage</translation>
    </message>
</context>
</TS>
