<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Nederlands</translation>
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
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Keuze onthouden</translation>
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
</TS>
