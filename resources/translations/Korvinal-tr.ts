<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>Varsayılan yazıcıyı seç</translation>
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
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>Oturumunuzu kapatmak üzeresiniz</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>Oturumu kapattığınızda tüm etkin oturumlar sonlandırılacak. Oturumu kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Yeni sürüm %1 mevcut</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>Uygulama çalışmaya devam ediyor</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ayarlar</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Oturumu kapat</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>Diğer ad boş olamaz. İptal edin veya geçerli bir ad seçin.</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>Bu diğer ad zaten var</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>Sık kullanılanlar sınırı aşıldı</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>Yeni bir sık kullanılan klasör kaydediyorsunuz. Yalnızca %1 klasör saklanabildiğinden “%2” klasörü sık kullanılanlardan kaldırılacak. Devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>Seçili grup artık kullanılamıyor. Tüm cihazlar görüntüleniyor</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>Seçili müşteri artık kullanılamıyor. Tüm cihazlar görüntüleniyor</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>Müşteri veya grup ara</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tüm cihazlar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>Yeniden yükle</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>Üzgünüz, parolanızın süresi doldu. Lütfen parolanızı değiştirin veya hesap yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Bu işlemi gerçekleştirmek için yetkilendirme gerekiyor.</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>Sunucu geçersiz veri döndürdü</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>Sunucu boş veri döndürdü</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>Bağlantı yok</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Sunucu %1 kodlu bir hata döndürdü</translation>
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
    <message>
        <source>Keep both</source>
        <translation>İkisini de sakla</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>Aktarımlar tamamlanınca kapat</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>Müşteride belirtilen cihaz yok.</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>Cihaz çevrimdışı.</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>Portal bağlantı verilerini sağlamadı.</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>Bu cihazda dosya aktarımına izin verilmiyor.</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>Bağlantı cihazda reddedildi.</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>Bağlantı zamanında onaylanmadı.</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>Cihaz başka bir oturumla meşgul.</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>Cihaz yanıt vermiyor.</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>Görüntüleyici başlatılamadı.</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>Cihaz uzaktan kontrolü desteklemiyor.</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>Cihaz sorumluluk alanınızın dışında.</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>Cihazın erişim ayarları uzaktan kontrolü yasaklıyor.</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>Uzaktan kontrol sunucu tarafından devre dışı bırakıldı.</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>Oturum başlamadan sona erdi.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>Cihazın aracısı bunu desteklemiyor. Güncellenmesi gerekebilir.</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>Cihazla bağlantı kesildi.</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>Cihaza sunucu üzerinden ulaşılamadı.</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>Oturum, cihazın izin verdiği en uzun süreye ulaştı.</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>Cihazın aracısı bunun için ayarlanmamış. Yapılandırmasını kontrol edin.</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>Cihazda beklenmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>Oturum cihazda sonlandırıldı.</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>Oturum, işlem yapılmadığı için zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>Bu araç cihazın aracısında bulunmuyor. Aracının güncellenmesi gerekebilir.</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>Cihazın aracısı bu oturumu doğrulayamadı.</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Tüm cihazlar yüklenmedi</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>Cihaz listesi yüklenirken bağlantı sorunları oluştu</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Cihaz listesi yükleme hatası: geçersiz yanıt verisi</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Cihaz listesi yükleme hatası: boş yanıt verisi</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>Yetkiniz yok.</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>Cihaz listesini yükleme izni yok</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>Sunucu %1 kodlu bir hata döndürdü</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>Cihaz yok</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 cihaz</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n cihaz</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>Grubun cihaz listesi alınırken bağlantı sorunları oluştu</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Cihaz listesi yükleme hatası: erişim reddedildi</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Cihaz listesi yükleme hatası: kod %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>Tüm cihazlar yüklenmedi</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>Etkin kullanıcı yok</translation>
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
        <translation>Son güncelleme:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>Performans ölçümleri</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>Cihaz özeti</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>İşletim sistemi özeti</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>Son %1 bağlantının geçmişi</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>Son güncelleme:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>Cihaz veya kullanıcı ara</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>Cihaz listesi</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>Cihaz adını girin</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>Tüm cihazlar</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation>Uzaktan kontrol</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>Cihaz ayrıntıları</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>Dosya aktarımını başlat</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>Uzaktan kontrolü başlat</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>Uzaktan kontrol (otomatik)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>QAD protokolüyle QAD uzaktan kontrolü</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Lumov protokolüyle VNC uzaktan kontrolü</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Remote protokolüyle QAD uzaktan kontrolü</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>Uzak dosyalar</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>Kullanılabilir cihaz yok</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>Arama sonucu yok</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Ad şu karakterleri içeremez:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>Disk kullanımı</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>Diğer ad</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Yol</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>Sık kullanılanlardan kaldır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>Yerel yol</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Uzak yol</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>Sık kullanılanlara ekle</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Sık kullanılanı düzenle</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>Dosya boyutu 50 MB&apos;ı aştığı için dosya aktarılamıyor</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation>Tür</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation>Yeni adı girin:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Ad şu karakterleri içeremez:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hedef:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>İndirme desteklenmiyor</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>Karşıya yükleme desteklenmiyor</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>Bağlantı kesildi. Oturum bir ağ hatası nedeniyle kesintiye uğradı.</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>Bağlantı kesildi. Cihazdaki kullanıcı oturumu sonlandırdı.</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>Bağlantı kesildi. Uzak oturum, işlem yapılmadığı için zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>İstenen sürücü hazır değil veya bağlı değil.
Paneli yenilemeyi deneyin veya başka bir sürücü seçin.</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>Yol bulunamıyor veya bir klasöre çıkmıyor.
Konumun doğru olduğundan emin olun ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>Görüntülenecek veri yok.
Paneli yenilemeyi deneyin veya başka bir sürücü seçin.</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n öğe</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 seçili</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n seçili</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Öğeyi sil</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>Bu öğe mevcut olmadığından istenen işlem gerçekleştirilemiyor.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>İşlem başarısız oldu. Öğe silinmedi.</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Öğeyi yeniden adlandır</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>Hedef yolda bu ada sahip bir dosya veya klasör zaten var.</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>İşlem başarısız oldu. Öğe yeniden adlandırılmadı.</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Klasör oluştur</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>İşlem başarısız oldu. Klasör oluşturulmadı.</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>Lütfen bir dosya veya klasör seçin.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Bu öğeyi silmek istediğinizden emin misiniz?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>%n öğeyi sil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>%n öğeyi şu konumdan silmek istediğinizden emin misiniz:</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>Hedef yolda bu ada sahip bir dosya veya klasör zaten var.
Bir dosyanın üzerine klasör, bir klasörün üzerine de dosya yazılamaz.</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>Hedef yolda bu ada sahip bir dosya veya klasör zaten var.
Üzerine yazmak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>Oturumu sonlandır</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana klasör</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>Listeyi yenile</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Klasör oluştur</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>Oturumu sürdür</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>Oturumu askıya al</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>Geçerli oturumu sürdür</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>Geçerli oturumu askıya al</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Klasör oluştur</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>Klasör adını girin</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>Lütfen yeni klasörün adını girin.</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1 için yeni ad</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>Ad girin</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Öğeyi yeniden adlandır</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>Lütfen öğenin yeni adını girin.</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;Klavyenin doğru çalışması için &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“Güvenlik ve Gizlilik”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panelinde uygulama için “Girdi İzleme” seçeneğini etkinleştirin. Bu ayar, uygulama yeniden başlatıldıktan sonra geçerli olur.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Oturumu sonlandır</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>Bu dosya aktarımı oturumunu sonlandırmak istediğinizden emin misiniz? Tüm dosya aktarımları iptal edilecek.</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>Pencere, devam eden aktarımlar tamamlandıktan sonra kapanacak</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>Başarısız ve duraklatılmış aktarımlar var</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Duraklatılmış aktarım: %1, başarısız aktarım: %2. Dosya aktarımı oturumunu sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>Başarısız aktarımlar var</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Başarısız aktarım: %1. Dosya aktarımı oturumunu sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>Duraklatılmış aktarımlar var</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Duraklatılmış aktarım: %1. Dosya aktarımı oturumunu sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>Dosya aktarımı oturumunu sonlandırmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>Yerel cihaz</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>Uzak cihaz</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>Dil ayarları</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>Dil, uygulama yeniden başlatıldıktan sonra değişecek</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Dil değiştirilecek; uygulamanın yeniden başlatılması gerekiyor</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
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
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Vesk portalı</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Q8 paketi</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>Şirket içi</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>Portal alan adı, ör. company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>Portal alan adı, ör. company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>Beni hatırla</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Parolamı unuttum</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>Oturumun bağlantısı kesildi, silme işlemi iptal edildi</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Silinemedi</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>Siliniyor</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Klasör:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy ayarları</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>Önemli not: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>Proxy kullanılırsa bazı uzaktan kontrol işlevleri kullanılamayabilir.</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>Proxy kullanma</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>Sistem proxy ayarlarını kullan</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>Özel proxy ayarlarını kullan</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>Geçersiz sunucu adresi</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Geçersiz port</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>Kimlik doğrulama</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Kullanıcı:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>Kullanıcı adı geçersiz</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>Parola geçersiz</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>Proxy kullanılamazsa doğrudan bağlan</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>Proxy ayarları değiştirildiğinde tüm etkin oturumlar sonlandırılacak</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>Ağ hatası</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>Ağ protokolü hatası</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>İşlem zaman aşımı nedeniyle başarısız oldu</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>İstenen işlem iptal edildi</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>Hedefte bu ada sahip bir dosya zaten var</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>Öğe mevcut değil</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>Öğe kullanımda veya izinler yetersiz</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>Dosya veya klasör meşgul</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>Yol çok uzun. Yoldaki adları kısaltın veya farklı bir konum deneyin</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>Diskte boş alan yok</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>Dosya değiştirilemedi. İzinler yetersiz</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>Disk işlemi hatası veya izinler yetersiz</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>Dosya boyutu 50 MB&apos;ı aşıyor</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>Bütünlük hatası</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>İstenen sürücü bağlı değil veya hazır değil</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>İşlem başarısız oldu. Nesne adı veya yolu geçersiz</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>Yol geçersiz veya bir klasöre çıkmıyor</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>Klasör boş değil</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>İstenen işlem bir sistem hatası nedeniyle başarısız oldu</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>Cihaza artık ulaşılamıyor</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>Bekliyor</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>Sürüyor</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>Duraklatılıyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>Sürdürülüyor</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Çakışma</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Tamamlanıyor</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>İstenen işlem iptal edildi</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Hesaplanıyor...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>Cihazda</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>Bu bilgisayardan gönderildi; cihaz dosyayı almaya devam ediyor</translation>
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
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>Ad şu karakterleri içeremez:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>Sürdürülüyor...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>Askıya alınıyor...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>Askıya alındı</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>Onaylanıyor...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>Oturum durumu:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>Dil değiştirilecek; uygulamanın yeniden başlatılması gerekiyor</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>Ayarları kaydet</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>%1 uygulamasının bu sürümü, verilen uzaktan kontrol bağlantısının biçimini desteklemiyor. Lütfen %1 uygulamasını güncelleyin veya yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>Uygulamadan çıkmak üzeresiniz</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>Uygulamadan çıktığınızda tüm etkin oturumlar sonlandırılacak. Uygulamadan çıkmak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>Dosya aktarımı başlatılıyor...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Onay bekleniyor...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>Dosya aktarımı oturumu askıya alınıyor...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>Dosya aktarımı oturumu askıya alındı</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>Dosya aktarımı oturumu sürdürülüyor...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>&amp;Oturumu kapat</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Hata ayıklama günlüğünü göster</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>Yerel cihazda zaten var</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>Uzak cihazda zaten var</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>Yerel cihazda aktarım başarısız oldu</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>Uzak cihazda aktarım başarısız oldu</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>Dosya aktarımı</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>Tamamlanan, iptal edilen ve başarısız kayıtları temizle</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>Listeyi temizle</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>Aktarımı durdur</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>Aktarımı başlat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>Aktarımı duraklat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>Sıradaki kayıtlar</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>Başarılı kayıtlar</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>Başarısız kayıtlar</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>Bölmeyi daralt</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>Bu eylem gerçekleştirilemiyor</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>Sırada dosya yok</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>Bölmeyi genişlet</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>Aktarımlarda ara</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>Aramayı kapat</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Filtre ölçütleri</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>Hesap yapılandırması yüklenemiyor: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>Oturum açmış kimse yok</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>Oturumunuz kapatıldı. Lütfen yeniden oturum açın.</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>İki faktörlü kimlik doğrulama kurulumu</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>Doğrulama kodu</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>%1 hesabı, henüz ayarlanmamış bir doğrulama koduyla oturum açıyor. Kodu portalda ayarlayın, ardından yeniden oturum açın.</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>Kimlik doğrulayıcı uygulamanızdan %1 için doğrulama kodunu girin.</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>Yeni sürüm %1 mevcut</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>İzinleriniz yönetici tarafından değiştirildi veya oturumun süresi doldu</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>Hesabınız yönetici tarafından silindi</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>Hata! Lütfen doğru alan adını, kullanıcı adını ve parolayı girin.</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>Sunucu boş bir yanıt gönderdi. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>Sunucuyla bağlantı yok. Lütfen alan adını ve ağ veya proxy ayarlarınızı kontrol edin.</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>Sunucuda bir hata oluştu. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>Yetkilendirme başarısız oldu. Lütfen kullanıcı adınızı ve parolanızı kontrol edin.</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>Bu hesap için erişim reddedildi.</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>Sunucu bir hata döndürdü.</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>Lütfen doğrulama kodunu girin.</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>Hesabınız iki faktörlü kimlik doğrulama gerektiriyor. Bunu portalda ayarlayın, ardından yeniden oturum açın.</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>Çok fazla deneme yapıldı. Kodu yeniden girmeden önce lütfen biraz bekleyin.</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>Çok fazla hatalı kod girildi. Lütfen yeniden oturum açın.</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>Doğrulama kodu yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>Doğrulama kodu kontrol edilemedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>Alan adı geçersiz</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>Sunucu bu adreste oturum açma hizmeti sunmuyor. Lütfen alan adını kontrol edin.</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>Parolanızın süresi doldu. Lütfen parolanızı portalda değiştirin.</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>Oturum açma hatası: sunucu %1 kodlu bir hata döndürdü</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>Oturum açma bilgilerinde bir sorun var</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>%1 ile bağlantı kurulamıyor</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>Otomatik oturum açma hatası: </translation>
    </message>
</context>
<context>
    <name>app::strings</name>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%2 içinde %1 kullanılıyor</translation>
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
        <translation>Oturum sonlandırıldı. Cihazın kaydı silinmiş veya erişim ayarları değiştirilmiş.</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>Uzaktan kontrol başlatılamadı.</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>Dosya aktarımı başlatılamadı.</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>Cihaz bilgileri açılamadı.</translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/sn</translation>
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
        <translation>Boş ad</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>“%1” türü desteklenmiyor</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>“%1” JSON belgesine dönüştürülemiyor</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>Boş veri</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>“%1” dosyası yazmak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>“%1” dosyası okumak için açılamıyor: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>Geçersiz JSON dosyası “%1”: %3. satır, %4. sütunda “%2” (“%5”)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>Oturum başlangıcı</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>Oturum süresi</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>Personel</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Devam ediyor</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>Cihaz ayrıntıları</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>Özel cihaz adı</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>Oturum açmış kullanıcı</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>Etki alanı/Çalışma grubu</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>Form faktörü</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>İletişim istemcisi sürümü</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>Sistem modeli</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>Sistem üreticisi</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>Sahiplik türü</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>Son bağlantı</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Kayıt tarihi</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Yerel saat dilimi</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>Dış IP adresi</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>İşletim sistemi</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>İşletim sistemi adı</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>İşletim sistemi sürümü</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Hizmet paketi</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>Derleme sürümü</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>Yeniden başlatma zamanı</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>Yeniden başlatma nedeni</translation>
    </message>
</context>
</TS>
