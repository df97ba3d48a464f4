<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Tümünü atla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Seçimi hatırla</translation>
    </message>
</context>
</TS>
