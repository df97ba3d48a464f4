<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del を送信</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>セッションをロック</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Ctrl+Esc を送信</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>クリップボードをキー入力として送信</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>特殊キーを送信</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>続行</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>選択を記憶する</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>lumov リンクが無効です</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>XMPP サーバーに接続されていません</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>接続先から予期しない応答がありました</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>デバイスがオフラインか、アクセスできません</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>デバイスが接続を拒否しました。リモート操作をやり直しています...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>別のビューアーが既にこのデバイスに接続しています</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>接続を確立しています...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>FEN サーバーへの接続エラー</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>FEN セッションを開始しています...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初期化中</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;キーボードを正しく動作させるには、&lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;「セキュリティとプライバシー」&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; パネルで、このアプリケーションの「入力監視」を有効にしてください。この設定はアプリケーションの再起動後に有効になります。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>このバージョンの %1 は、指定されたリンクの形式に対応していません。
%1 を更新するか、管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>FEN 接続エラー</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>接続先は使用中です</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>エージェントが XMPP に接続されていません</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>サーバーから予期しないエラーメッセージを受信しました</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>デバイスに接続しています...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>ピアツーピアモードで接続しました</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>リレーモードで接続しました</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>承認を待っています...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>デバイスの接続を確認しています...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>%1 の新しいバージョンが利用可能です。Vesk Manager でデバイス一覧を開き、お使いの&lt;br/&gt;コンピューターを選択して [リモート操作] ボタンから新しいバージョンの %2 をダウンロードしてインストールしてください。</translation>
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
        <translation>リレー</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>デバイス: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>状態: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>接続: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>セッション時間: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>全画面で表示 (F11 キーで終了)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Ctrl を送信</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Alt を送信</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del を送信</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Ctrl+Esc を送信</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>クリップボードをテキストとして送信</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>幅に合わせる</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>画像をウィンドウの幅に合わせる</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>高さに合わせる</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>接続先の画面サイズを維持</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>接続を待っています</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;キーボードを正しく動作させるには、&lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;「セキュリティとプライバシー」&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; パネルで、このアプリケーションの「入力監視」を有効にしてください。この設定はアプリケーションの再起動後に有効になります。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>画面の切り替え</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>すべてのモニター</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>モニター %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>256 色を使用</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;通信量を減らします (画面の色数が少ない場合に選択)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>CopyRect デコードを使用</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;通信量を減らします (通常は有効にします)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>低</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;画質が高いほどデータが大きくなり、アップロード/ダウンロードに時間と通信量がかかります。&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>圧縮レベル</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;圧縮率を低くすると、クライアントの CPU 負荷は下がりますが、&lt;br/&gt;アップロード/ダウンロードの時間と通信量が増えます。&lt;/li&gt;&lt;li&gt;圧縮率を高くすると、クライアントの CPU 負荷は上がりますが、&lt;br/&gt;アップロード/ダウンロードの時間と通信量が減ります。&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>音声を有効にする</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原寸</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>最適なサイズ</translation>
    </message>
</context>
</TS>
