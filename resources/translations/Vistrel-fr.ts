<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Envoyer Ctrl+Alt+Suppr</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Verrouiller la session</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Envoyer Ctrl+Échap</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Taper le presse-papiers</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Envoyer les touches spéciales</translation>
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
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Mémoriser le choix</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>Le lien Lumov n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>Non connecté au serveur XMPP</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>L&apos;appareil a envoyé une réponse inattendue</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>L&apos;appareil est hors ligne ou inaccessible</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>L&apos;appareil a refusé la connexion. Nouvelle tentative de contrôle à distance...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>Une autre visionneuse est déjà connectée à l&apos;appareil</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Établissement de la connexion...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>Erreur de connexion au serveur FEN</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>Démarrage de la session FEN...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;Pour que le clavier fonctionne correctement, activez l&apos;option «&#xa0;Surveillance de l&apos;entrée&#xa0;» pour l&apos;application dans la sous-fenêtre &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;«&#xa0;Sécurité et confidentialité&#xa0;»&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; des Préférences Système. Ce réglage prendra effet après le redémarrage de l&apos;application.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>Cette version de %1 ne prend pas en charge le format du lien fourni.
Mettez à jour %1 ou contactez votre administrateur.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>Erreur de connexion FEN</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Appareil occupé</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>L&apos;agent n&apos;est pas connecté à XMPP</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Message d&apos;erreur inattendu du serveur</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Connexion à l&apos;appareil...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Connecté en mode pair à pair</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Connecté en mode relais</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>En attente d&apos;approbation...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Vérification de la connexion à l&apos;appareil...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>Une nouvelle version de %1 est disponible. Dans Vesk Manager, ouvrez la liste des appareils, sélectionnez votre&lt;br/&gt; ordinateur et cliquez sur le bouton «&#xa0;Contrôle à distance&#xa0;» pour télécharger et installer la nouvelle version de %2.</translation>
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
        <translation>Relais</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Appareil&#xa0;: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>État&#xa0;: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Connexion&#xa0;: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Durée de la session&#xa0;: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Afficher en plein écran (quitter avec F11)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Envoyer Ctrl</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Envoyer Alt</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Envoyer Ctrl+Alt+Suppr</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Envoyer Ctrl+Échap</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Envoyer le presse-papiers comme texte</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Ajuster l&apos;image à la largeur de la fenêtre</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>Ajuster à la hauteur</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Conserver la taille d&apos;écran de l&apos;appareil</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>En attente de connexion</translation>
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
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>Changer d&apos;écran</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Tous les écrans</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Écran %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>Utiliser 256 couleurs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Réduit le trafic (pour les écrans à peu de couleurs)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>Utiliser le décodage CopyRect</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Réduit le trafic (généralement recommandé)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Les images de meilleure qualité sont plus volumineuses. Leur transfert prend plus de temps et génère plus de trafic.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Niveau de compression</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Une compression faible allège la charge du processeur du client, &lt;br/&gt;mais allonge le transfert et augmente le trafic.&lt;/li&gt;&lt;li&gt;Une compression élevée alourdit la charge du processeur du client,&lt;br/&gt;mais raccourcit le transfert et réduit le trafic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Activer l&apos;audio</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Mis à l&apos;échelle</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>Ajustement optimal</translation>
    </message>
</context>
</TS>
