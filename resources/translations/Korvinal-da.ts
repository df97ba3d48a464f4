<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Dansk</translation>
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
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Husk valg</translation>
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
</TS>
