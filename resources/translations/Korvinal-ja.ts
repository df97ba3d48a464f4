<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>最新バージョンの %1 がインストールされています。</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>KX サーバー: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>無断転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>既定のプリンターを選択</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒否</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>サインアウトしようとしています</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>サインアウトすると、アクティブなセッションはすべて終了します。サインアウトしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>新しいバージョン %1 が利用可能です</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>引き続き実行中です</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>サインアウト(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>エイリアス名は空にできません。キャンセルするか、有効な名前を指定してください。</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>このエイリアス名は既に存在します</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>お気に入りの上限を超えました</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>新しいお気に入りフォルダーを保存しようとしています。保存できるフォルダーは %1 個までのため、フォルダー「%2」はお気に入りから削除されます。続行しますか?</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>選択したグループは利用できなくなりました。すべてのデバイスを表示しています</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>選択した顧客は利用できなくなりました。すべてのデバイスを表示しています</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>顧客またはグループで検索</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>パスワードの有効期限が切れています。パスワードを変更するか、アカウントの管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>この操作を行うには認証が必要です。</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>サーバーから不正なデータが返されました</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>サーバーから空のデータが返されました</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>接続されていません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>サーバーがエラー (コード %1) を返しました</translation>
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
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>両方とも保持</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>転送の完了後に閉じる</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>指定されたデバイスはこの顧客に登録されていません。</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>デバイスはオフラインです。</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>ポータルから接続データを取得できませんでした。</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>このデバイスではファイル転送が許可されていません。</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>デバイス側で接続が拒否されました。</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>接続が時間内に承認されませんでした。</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>デバイスは別のセッションで使用中です。</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>デバイスが応答しません。</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>ビューアーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>このデバイスはリモート操作に対応していません。</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>このデバイスはあなたの管理範囲外です。</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>デバイスのアクセス設定により、リモート操作は禁止されています。</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>リモート操作はサーバーによって無効にされています。</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>セッションは開始前に終了しました。</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>デバイスのエージェントはこの操作に対応していません。更新が必要な可能性があります。</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>デバイスとの接続が失われました。</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>サーバー経由でデバイスに接続できませんでした。</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>セッションがデバイスで許可されている最長時間に達しました。</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>デバイスのエージェントはこの操作用に設定されていません。設定を確認してください。</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>デバイスで予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>デバイス側でセッションが終了されました。</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>一定時間操作がなかったため、セッションの有効期限が切れました。</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>デバイスのエージェントはこのツールを提供していません。更新が必要な可能性があります。</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>デバイスのエージェントがこのセッションを確認できませんでした。</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>一部のデバイスを読み込めませんでした</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>デバイス一覧の読み込み中に接続の問題が発生しました</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>デバイス一覧の読み込みエラー: 応答データが不正です</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>デバイス一覧の読み込みエラー: 応答データが空です</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>権限がありません。</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>デバイス一覧を読み込む権限がありません</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>サーバーがエラー (コード %1) を返しました</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>デバイスなし</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 台のデバイス</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n 台のデバイス</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>グループのデバイス一覧の取得中に接続の問題が発生しました</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>デバイス一覧の読み込みエラー: 権限がありません</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>デバイス一覧の読み込みエラー: コード %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>一部のデバイスを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>アクティブなユーザーなし</translation>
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
        <translation>最終更新:</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>パフォーマンス指標</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>デバイスの概要</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>OS の概要</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>直近 %1 件の接続履歴</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>最終更新:</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>デバイス名またはログオン中のユーザーで検索</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>デバイス名を入力</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation>リモート操作</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>リモートファイル転送</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>デバイスの詳細</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>ファイル転送セッションを開始</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>リモート操作セッションを開始</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>リモート操作 (自動)</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>QAD プロトコルによる QAD リモート操作</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>Lumov プロトコルによる VNC リモート操作</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>Remote プロトコルによる QAD リモート操作</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>リモートファイル</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>利用できるデバイスはありません</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>検索結果はありません</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>名前に次の文字は使用できません:</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>ディスク使用量</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>エイリアス名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>お気に入りを削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>ローカルパス</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>リモートパス</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>お気に入りに追加</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>お気に入りを編集</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>ファイルサイズが 50 MB を超えているため、転送できません</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation>新しい名前を入力:</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>名前に次の文字は使用できません:</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>転送元:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>転送先:</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>ダウンロードはサポートされていません</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>アップロードはサポートされていません</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>切断されました。ネットワークエラーのためセッションが中断されました。</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>切断されました。デバイス側のユーザーがセッションを終了しました。</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>切断されました。一定時間操作がなかったため、リモートセッションの有効期限が切れました</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>要求されたドライブは準備ができていないか、切断されています。
パネルを更新するか、別のドライブを選択してください。</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>パスが見つからないか、フォルダーではありません。
場所が正しいことを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>表示できるデータがありません。
パネルを更新するか、別のドライブを選択してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n 個の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 1 個を選択</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n 個を選択</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>項目の削除</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>この項目は存在しないため、要求された操作を実行できません。</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>操作に失敗しました。項目は削除されませんでした。</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>項目の名前の変更</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>この場所には同じ名前のファイルまたはフォルダーが既に存在します。</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>操作に失敗しました。項目の名前は変更されませんでした。</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>フォルダーの作成</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>操作に失敗しました。フォルダーは作成されませんでした。</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>ファイルまたはフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>この項目を削除してもよろしいですか?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>%n 個の項目の削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>次の場所から %n 個の項目を削除してもよろしいですか:</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>転送先に同じ名前のファイルまたはフォルダーが既に存在します。
ファイルをフォルダーで上書きすることはできません (その逆も同様です)。</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>転送先に同じ名前のファイルまたはフォルダーが既に存在します。
上書きしますか?</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>セッションを終了</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>一覧を更新</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>フォルダーを作成</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>セッションを再開</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>セッションを中断</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>現在のセッションを再開</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>現在のセッションを中断</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>フォルダーの作成</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>フォルダー名を入力</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>新しいフォルダーの名前を入力してください。</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>%1 の新しい名前</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>名前を入力</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>項目の名前の変更</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>項目の新しい名前を入力してください。</translation>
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
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>セッションを閉じる</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>このファイル転送セッションを閉じてもよろしいですか? すべてのファイル転送が中止されます。</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>実行中の転送が完了した後、ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>失敗した転送と一時停止中の転送があります</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>一時停止中の転送が %1 件、失敗した転送が %2 件あります。ファイル転送セッションを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>失敗した転送があります</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>失敗した転送が %1 件あります。ファイル転送セッションを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>一時停止中の転送があります</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>一時停止中の転送が %1 件あります。ファイル転送セッションを終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>ファイル転送セッションを終了してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>受信</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>ローカルデバイス</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>リモートデバイス</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>言語設定</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>言語はアプリケーションの再起動後に変更されます</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>言語を変更します。アプリケーションの再起動が必要です</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>該当なし</translation>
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
        <translation>日本語</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Vesk ポータル</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Q8 スイート</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ロケーション:</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>オンプレミス</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>ポータルのドメイン (例: company.portal.example)</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>ポータルのドメイン (例: company.%1)</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>サインイン状態を保持</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れの方</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>セッションが切断されたため、削除を中止しました</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>削除できませんでした</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>削除中</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>プロキシ設定</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>重要: </translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>プロキシを使用すると、一部のリモート操作機能を利用できない場合があります。</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>プロキシを使用しない</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>システムのプロキシ設定を使用</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>ローカルのプロキシ設定を使用</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>ホスト:</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>ホストアドレスが正しくありません</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>ポートが正しくありません</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>ユーザー:</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>ユーザー名が正しくありません</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>プロキシに接続できない場合は直接接続する</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>プロキシ設定を変更すると、アクティブなセッションはすべて終了します</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>ネットワークプロトコルエラー</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>タイムアウトのため操作に失敗しました</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>要求された操作はキャンセルされました</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>転送先に同じ名前のファイルが既に存在します</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>項目が存在しません</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>項目が使用中か、アクセス許可が不足しています</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>ファイルまたはフォルダーが使用中です</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>パスが長すぎます。パス内の名前を短くするか、別の場所をお試しください</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>ディスクに空き容量がありません</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>ファイルを変更できませんでした。アクセス許可が不足しています</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>ディスク操作に失敗したか、アクセス許可が不足しています</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>ファイルサイズが 50 MB を超えています</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>整合性エラー</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>要求されたドライブは切断されているか、準備ができていません</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>操作に失敗しました。名前またはパスが無効です</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>パスが無効か、フォルダーではありません</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>フォルダーが空ではありません</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>システムエラーのため、要求された操作に失敗しました</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>デバイスに接続できなくなりました</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>一時停止しています</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>再開しています</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>終了処理中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>転送元</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>転送先</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>要求された操作はキャンセルされました</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>計算中...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>デバイスで受信中</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>このコンピューターからの送信は完了しました。デバイスはまだファイルを受信しています</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>リモートアクセスセッション</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>リモートツールセッション</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>セッションを終了</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>ファイルをアップロードしました</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>プロセスを終了しました</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>サービスを開始しました</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>サービスを停止しました</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>名前に次の文字は使用できません:</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>初期化中...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>再開中...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>中断中...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>承認待ち...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>セッションの状態:</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>言語を変更します。アプリケーションの再起動が必要です</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>設定を保存</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>このバージョンの %1 は、指定されたリモート操作リンクの形式に対応していません。%1 を更新するか、管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>アプリケーションを終了しようとしています</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>アプリケーションを終了すると、アクティブなセッションはすべて終了します。アプリケーションを終了してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>ファイル転送を初期化しています...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>承認を待っています...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>ファイル転送セッションを中断しています...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>ファイル転送セッションは中断されています</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>ファイル転送セッションを再開しています...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>サインアウト(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>デバッグログを表示</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>ローカルデバイスに既に存在します</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>リモートデバイスに既に存在します</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>ローカルデバイスで転送に失敗しました</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>リモートデバイスで転送に失敗しました</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>ファイル転送</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>完了、キャンセル、失敗したエントリをクリア</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>ログをクリア</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>転送を停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>転送を開始</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>転送を一時停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>待機中のエントリ</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>成功したエントリ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>失敗したエントリ</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>ペインを折りたたむ</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>この操作は実行できません</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>キューにファイルがありません</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>ペインを展開</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>転送を検索</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>検索を閉じる</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>フィルター条件</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>アカウントの構成を読み込めません: %1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>サインインしているユーザーはいません</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>サインインが終了しました。もう一度サインインしてください。</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>2 要素認証の設定</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>確認コード</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>アカウント %1 は確認コードでサインインしますが、まだ設定されていません。ポータルで設定してから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>認証アプリに表示される %1 の確認コードを入力してください。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>新しいバージョン %1 が利用可能です</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>管理者によって権限が変更されたか、セッションの有効期限が切れました</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>アカウントは管理者によって削除されました</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>エラー: 正しいドメイン、ログイン名、パスワードを入力してください。</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>サーバーから空の応答が返されました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>サーバーに接続できません。ドメインと、ネットワークまたはプロキシの設定を確認してください。</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>サーバーでエラーが発生しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>認証されていません。ログイン名とパスワードを確認してください。</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>このアカウントのアクセスは拒否されました。</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>サーバーがエラーを返しました。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>確認コードを入力してください。</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>このアカウントには 2 要素認証が必要です。ポータルで設定してから、もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>試行回数が多すぎます。しばらく待ってから、もう一度コードを入力してください。</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>間違ったコードの入力が多すぎます。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>確認コードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>確認コードを検証できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>ドメインが正しくありません</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>このアドレスのサーバーではサインインできません。ドメインを確認してください。</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>パスワードの有効期限が切れています。ポータルで変更してください。</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>サインインエラー: サーバーがエラー (コード %1) を返しました</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>サインイン情報に問題があります</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>%1 に接続できません</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>自動サインインエラー: </translation>
    </message>
</context>
<context>
    <name>app::strings</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation>%2 中 %1 使用</translation>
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
        <translation>セッションが終了しました。デバイスの登録が解除されたか、アクセス設定が変更されました。</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>リモート操作を開始できませんでした。</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>ファイル転送を開始できませんでした。</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>デバイス情報を開けませんでした。</translation>
    </message>
    <message>
        <source>/s</source>
        <translation>/秒</translation>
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
        <translation>名前が空です</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>サポートされていない種類です: %1</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>%1 を JSON ドキュメントに変換できません</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>データが空です</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>ファイル「%1」を書き込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>ファイル「%1」を読み込み用に開けません: %2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>無効な JSON ファイル「%1」: %3 行 %4 列で「%2」(「%5」)</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>セッション開始</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>セッション時間</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>進行中</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>デバイスの詳細</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>カスタムデバイス名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>ログオン中のユーザー</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>ドメイン/ワークグループ</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>フォームファクター</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>通信クライアントのバージョン</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサ</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>システムモデル</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>システム製造元</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>所有形態</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>最終接続</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>登録日時</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>ローカルタイムゾーン</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>外部 IP アドレス</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>OS 名</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>OS バージョン</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>サービスパック</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>ビルドバージョン</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>再起動日時</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>再起動の理由</translation>
    </message>
</context>
</TS>
