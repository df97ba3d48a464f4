<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del gönder</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>Oturumu kilitle</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Ctrl+Esc gönder</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>Panoyu tuşlarla yaz</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>Özel tuşları gönder</translation>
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
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Seçimi hatırla</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>Lumov URL&apos;si geçersiz</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>XMPP sunucusuna bağlı değil</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>Cihaz beklenmeyen bir yanıt gönderdi</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>Cihaz çevrimdışı veya erişilemiyor</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>Cihaz bağlantıyı reddetti. Uzaktan kontrol yeniden başlatılıyor...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>Hedef cihaza zaten başka bir görüntüleyici bağlı</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>Bağlantı kuruluyor...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>FEN sunucusu bağlantı hatası</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Hata: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>FEN oturumu başlatılıyor...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Başlatılıyor</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;Klavyenin doğru çalışması için &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“Güvenlik ve Gizlilik”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panelinde uygulama için “Girdi İzleme” seçeneğini etkinleştirin. Bu ayar, uygulama yeniden başlatıldıktan sonra geçerli olur.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>%1 uygulamasının bu sürümü, verilen bağlantının biçimini desteklemiyor.
Lütfen %1 uygulamasını güncelleyin veya yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Bağlantı hatası</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>FEN bağlantı hatası</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>Cihaz meşgul</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>Kimlik doğrulama başarısız oldu</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>Aracı XMPP&apos;ye bağlı değil</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>Sunucudan beklenmeyen hata iletisi</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>Cihaza bağlanılıyor...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>Eşler arası modda bağlandı</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>Relay modunda bağlandı</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>Erişim reddedildi</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>Onay bekleniyor...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>Cihaz bağlantısı kontrol ediliyor...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>%1 uygulamasının yeni bir sürümü mevcut. Vesk Manager&apos;da cihaz listesini açın, kendi&lt;br/&gt; bilgisayarınızı seçin ve güncellenmiş %2 sürümünü indirip yüklemek için “Uzaktan kontrol” düğmesini kullanın.</translation>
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
        <translation>Relay</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>Cihaz: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>Durum: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>Bağlantı: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>Oturum süresi: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>Tam ekran göster (F11 ile çıkılır)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Ctrl gönder</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Alt gönder</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del gönder</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Ctrl+Esc gönder</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>Panoyu metin olarak gönder</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>Genişliğe sığdır</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>Görüntüyü pencere genişliğine sığdır</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>Yüksekliğe sığdır</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>Özgün boyut</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>Cihazın ekran boyutunu koru</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>Bağlantı bekleniyor</translation>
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
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>Ekranı değiştir</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>Tüm monitörler</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>Monitör %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>256 renk kullan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Daha az trafik (ekranda az renk varsa seçin)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>CopyRect kod çözmeyi kullan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Daha az trafik (genellikle önerilir)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>Görüntü kalitesi</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Daha kaliteli görüntüler daha büyüktür. Aktarılmaları daha uzun sürer ve daha fazla internet trafiği harcar.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Sıkıştırma düzeyi</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Düşük sıkıştırma istemcinin CPU yükünü azaltır ancak &lt;br/&gt;aktarım süresini ve internet trafiğini artırır.&lt;/li&gt;&lt;li&gt;Yüksek sıkıştırma istemcinin CPU yükünü artırır ancak&lt;br/&gt;aktarım süresini ve internet trafiğini azaltır.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>Sesi etkinleştir</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>Ölçekli</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Özgün boyut</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>En uygun boyut</translation>
    </message>
</context>
</TS>
