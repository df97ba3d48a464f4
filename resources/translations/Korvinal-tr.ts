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
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>KX sunucusu: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tüm hakları saklıdır.</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 hakkında</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>%1 uygulamasının en son sürümü yüklü.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>Yeni sürüm mevcut</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Reddet</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Uzaktan erişim oturumu</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Uzak araç oturumu</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>Oturumu sonlandır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Dosya yüklendi</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>İşlem sonlandırıldı</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Hizmet başlatıldı</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Hizmet durduruldu</translation>
    </message>
</context>
</TS>
