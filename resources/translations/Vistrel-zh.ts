<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>发送 Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>锁定会话</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>发送 Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>键入剪贴板内容</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>发送特殊键</translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>全部跳过</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>记住选择</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>Lumov 链接无效</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>未连接到 XMPP 服务器</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>设备返回了意外的响应</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>设备离线或无法访问</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>设备拒绝了连接。正在重新启动远程控制...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>已有另一个查看器连接到该设备</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>正在建立连接...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>FEN 服务器连接错误</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>正在启动 FEN 会话...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;为使键盘正常工作，请在&lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“安全性与隐私”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;面板中为此应用程序启用“输入监控”选项。此设置将在重新启动应用程序后生效。&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>当前版本的 %1 不支持所提供链接的格式。
请更新 %1，或联系管理员。</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>FEN 连接错误</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>设备正忙</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>身份验证失败</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>代理程序未连接到 XMPP</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>服务器返回了意外的错误消息</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>正在连接到设备...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>已通过点对点模式连接</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>已通过中继模式连接</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>正在等待批准...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>正在检查设备连接...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>%1 有新版本可用。请在 Vesk Manager 中打开设备列表，选择您的&lt;br/&gt;计算机，然后使用“远程控制”按钮下载并安装新版本的 %2。</translation>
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
        <translation>中继</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>连接：</translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>会话时长：</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>全屏显示（按 F11 键退出）</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>发送 Ctrl</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>发送 Alt</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>发送 Ctrl+Alt+Del</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>发送 Ctrl+Esc</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>以文本形式发送剪贴板</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>适应宽度</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>使图像适应窗口宽度</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>适应高度</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>保持设备屏幕大小</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>正在等待连接</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;为使键盘正常工作，请在&lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;“安全性与隐私”&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;面板中为此应用程序启用“输入监控”选项。此设置将在重新启动应用程序后生效。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>中文(简体)</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>切换屏幕</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>所有显示器</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>显示器 %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>使用 256 色</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;减少流量（适用于屏幕颜色较少时）&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>使用 CopyRect 解码</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;减少流量（通常建议启用）&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>低</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;画质越高，数据量越大，上传/下载所需的时间和网络流量也越多。&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>压缩级别</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;低压缩可降低客户端 CPU 负载，但&lt;br/&gt;会增加上传/下载时间和网络流量。&lt;/li&gt;&lt;li&gt;高压缩会增加客户端 CPU 负载，但&lt;br/&gt;可减少上传/下载时间和网络流量。&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>启用音频</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>最佳大小</translation>
    </message>
</context>
</TS>
