<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>已安装最新版本的 %1。</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>KX 服务器：</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>保留所有权利。</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation>选择默认打印机</translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>拒绝</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>You are about to log out</source>
        <translation>您即将注销</translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation>注销将结束所有活动会话。确定要注销吗？</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>新版本 %1 可用</translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation>仍在运行</translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>注销(&amp;O)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation>别名不能为空。请取消，或输入有效的名称。</translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation>该别名已存在</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation>收藏数量已超出上限</translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation>您正在保存新的收藏文件夹。由于最多只能保留 %1 个文件夹，文件夹“%2”将从收藏中删除。是否继续？</translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation>所选组已不可用。正在显示所有设备</translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation>所选客户已不可用。正在显示所有设备</translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation>按客户或组搜索</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation>重新加载</translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation>您的密码已过期。请更改密码，或联系账户管理员。</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>执行此操作需要身份验证。</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation>服务器返回了无效数据</translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation>服务器返回了空数据</translation>
    </message>
    <message>
        <source>No connection</source>
        <translation>无连接</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>访问被拒绝</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>服务器返回了错误（代码 %1）</translation>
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
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>保留两者</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径：</translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation>传输完成后关闭</translation>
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
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation>该客户没有指定的设备。</translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation>设备处于离线状态。</translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation>门户未提供连接数据。</translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation>此设备不允许文件传输。</translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation>连接在设备上被拒绝。</translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation>连接未在规定时间内获得批准。</translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation>设备正被另一个会话占用。</translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation>设备无响应。</translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation>无法启动查看器。</translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation>此设备不支持远程控制。</translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation>此设备不在您的管理范围内。</translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation>设备的访问设置禁止远程控制。</translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation>服务器已禁用远程控制。</translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation>会话在开始前就已结束。</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation>设备的代理程序不支持此操作。可能需要更新。</translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation>与设备的连接已断开。</translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation>无法通过服务器访问设备。</translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation>会话已达到设备允许的最长时间。</translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation>设备的代理程序未针对此操作进行设置。请检查其配置。</translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation>设备上发生意外错误。</translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation>会话已在设备上结束。</translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation>会话因长时间无活动而过期。</translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation>设备的代理程序不提供此工具。可能需要更新。</translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation>设备的代理程序无法验证此会话。</translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>未能加载所有设备</translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation>加载设备列表时出现连接问题</translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>加载设备列表出错：响应数据无效</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>加载设备列表出错：响应数据为空</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>您没有权限。</translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation>没有加载设备列表的权限</translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation>服务器返回了错误（代码 %1）</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation>没有设备</translation>
    </message>
    <message>
        <source>1 device</source>
        <translation>1 台设备</translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n 台设备</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation>获取组的设备列表时出现连接问题</translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>加载设备列表出错：没有权限</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>加载设备列表出错：代码 %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation>未能加载所有设备</translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>没有活动用户</translation>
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
        <translation>上次更新：</translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation>性能指标</translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation>设备摘要</translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation>操作系统摘要</translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation>最近 %1 次连接记录</translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation>上次更新：</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>搜索设备名或登录用户</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation>输入设备名称</translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation>远程文件传输</translation>
    </message>
    <message>
        <source>Device details</source>
        <translation>设备详细信息</translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation>启动文件传输会话</translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation>启动远程控制会话</translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation>远程控制（自动）</translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation>通过 QAD 协议进行 QAD 远程控制</translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation>通过 Lumov 协议进行 VNC 远程控制</translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation>通过 Remote 协议进行 QAD 远程控制</translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation>远程文件</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation>没有可用的设备</translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>没有搜索结果</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>名称不能包含以下字符：</translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation>磁盘使用情况</translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Alias Name</source>
        <translation>别名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation>删除收藏</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Local Path</source>
        <translation>本地路径</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>远程路径</translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>编辑收藏</translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation>文件大小超过 50 MB，无法传输</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation>输入新名称：</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>名称不能包含以下字符：</translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation>源：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>目标：</translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation>不支持下载</translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation>不支持上传</translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation>已断开连接。会话因网络错误而中断。</translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation>已断开连接。设备端用户已结束会话。</translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation>已断开连接。远程会话因长时间无活动而过期</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation>请求的驱动器未就绪或已断开连接。
请尝试刷新面板，或选择其他驱动器。</translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation>找不到该路径，或该路径不是文件夹。
请确认位置正确，然后重试。</translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation>没有可显示的数据。
请尝试刷新面板，或选择其他驱动器。</translation>
    </message>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation>%1 | 已选择 1 个</translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | 已选择 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation>此项目不存在，无法执行请求的操作。</translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation>操作失败。项目未被删除。</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>重命名项目</translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation>目标路径中已存在同名的文件或文件夹。</translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation>操作失败。项目未被重命名。</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation>操作失败。文件夹未创建。</translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation>请选择文件或文件夹。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>确定要删除此项目吗？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>删除 %n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>确定要从以下位置删除 %n 个项目吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation>目标路径中已存在同名的文件或文件夹。
不能用文件夹覆盖文件，反之亦然。</translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation>目标路径中已存在同名的文件或文件夹。
是否覆盖？</translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation>刷新列表</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation>恢复会话</translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation>挂起会话</translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation>恢复当前会话</translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation>挂起当前会话</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation>输入文件夹名称</translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation>请输入新文件夹的名称。</translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation>将 %1 重命名为</translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation>输入名称</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>重命名项目</translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation>请输入项目的新名称。</translation>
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
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>关闭会话</translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation>确定要关闭此文件传输会话吗？所有文件传输都将中止。</translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation>正在进行的传输完成后，窗口将关闭</translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation>有失败和已暂停的传输</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>有 %1 个传输已暂停，%2 个传输失败。确定要结束文件传输会话吗？</translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation>有失败的传输</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>有 %1 个传输失败。确定要结束文件传输会话吗？</translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation>有已暂停的传输</translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>有 %1 个传输已暂停。确定要结束文件传输会话吗？</translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation>确定要结束文件传输会话吗？</translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation>本地设备</translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation>远程设备</translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation>重新启动应用程序后，语言将会更改</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>语言将会更改，需要重新启动应用程序</translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation>无</translation>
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
        <translation>中文(简体)</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation>Vesk 门户</translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation>Q8 套件</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation>本地部署</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation>门户域名，例如 company.portal.example</translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation>门户域名，例如 company.%1</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation>记住我</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation>会话已断开连接，删除已中止</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>删除失败</translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation>正在删除</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation>代理设置</translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation>重要提示：</translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation>使用代理时，部分远程控制功能可能不可用。</translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation>使用系统代理设置</translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation>使用自定义代理设置</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation>主机地址错误</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>端口错误</translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation>用户名不正确</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation>密码不正确</translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation>代理连接失败时直接连接</translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation>更改代理配置后，所有活动会话都将结束</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation>网络协议错误</translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation>操作因超时而失败</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>请求的操作已取消</translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation>目标位置已存在同名文件</translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation>项目不存在</translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation>项目正在使用中或权限不足</translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation>文件或文件夹正在使用中</translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation>路径太长。请缩短路径中的名称，或尝试其他位置</translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation>磁盘上没有可用空间</translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation>无法修改文件。权限不足</translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation>磁盘操作失败或权限不足</translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation>文件大小超过 50 MB</translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation>完整性错误</translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation>请求的驱动器已断开连接或未就绪</translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation>操作失败。对象名称或路径无效</translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation>路径无效或不是文件夹</translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation>文件夹不为空</translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation>由于系统错误，请求的操作失败</translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation>设备已无法连接</translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>正在准备</translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation>正在暂停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>正在恢复</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>冲突</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>正在完成</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation>请求的操作已取消</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>正在计算...</translation>
    </message>
    <message>
        <source>On device</source>
        <translation>设备正在接收</translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation>已从此计算机发送；设备仍在接收文件</translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>远程访问会话</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>远程工具会话</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>结束会话</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>文件已上传</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>进程已终止</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>服务已启动</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>服务已停止</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation>名称不能包含以下字符：</translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation>正在初始化...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation>正在恢复...</translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation>正在挂起...</translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation>已挂起</translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation>正在等待批准...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation>会话状态：</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation>语言将会更改，需要重新启动应用程序</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation>当前版本的 %1 不支持所提供的远程控制链接的格式。请更新 %1，或联系管理员。</translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation>您即将退出应用程序</translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation>退出应用程序将结束所有活动会话。确定要退出应用程序吗？</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation>正在初始化文件传输...</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>正在等待批准...</translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation>正在挂起文件传输会话...</translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation>文件传输会话已挂起</translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation>正在恢复文件传输会话...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>注销(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>显示调试日志</translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation>本地设备上已存在</translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation>远程设备上已存在</translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation>在本地设备上传输失败</translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation>在远程设备上传输失败</translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation>文件传输</translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation>清除已完成、已取消或失败的条目</translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation>清除记录</translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation>停止传输</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation>开始传输</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation>暂停传输</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation>排队中的条目</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation>成功的条目</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation>失败的条目</translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation>折叠窗格</translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation>无法执行此操作</translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation>队列中没有文件</translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation>展开窗格</translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation>搜索传输</translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation>关闭搜索</translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation>筛选条件</translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation>无法加载账户配置：%1</translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation>没有用户登录</translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation>登录已结束。请重新登录。</translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation>设置双重身份验证</translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation>账户 %1 需要使用验证码登录，但尚未设置验证码。请在门户中完成设置，然后重新登录。</translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation>请输入身份验证器应用中显示的 %1 的验证码。</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation>新版本 %1 可用</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation>管理员已更改您的权限，或会话已过期</translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation>您的账户已被管理员删除</translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation>错误：请输入正确的域名、用户名和密码。</translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation>服务器返回了空响应。请稍后重试。</translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation>无法连接到服务器。请检查域名以及网络或代理设置。</translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation>服务器出错。请稍后重试。</translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation>未通过身份验证。请检查用户名和密码。</translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation>此账户的访问被拒绝。</translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation>服务器返回了错误。</translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation>请输入验证码。</translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation>您的账户需要双重身份验证。请在门户中完成设置，然后重新登录。</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation>尝试次数过多。请稍候片刻，再重新输入验证码。</translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation>输入错误验证码的次数过多。请重新登录。</translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation>验证码错误。请重试。</translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation>无法校验验证码。请重试。</translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation>域名不正确</translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation>此地址上的服务器不提供登录。请检查域名。</translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation>您的密码已过期。请在门户中更改密码。</translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation>登录错误：服务器返回了错误（代码 %1）</translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation>登录信息有误</translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation>无法连接到 %1</translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation>自动登录错误：</translation>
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
        <translation>已用 %1，共 %2</translation>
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
        <translation>会话已结束。设备已被取消注册，或其访问设置已更改。</translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation>无法启动远程控制。</translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation>无法启动文件传输。</translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation>无法打开设备信息。</translation>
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
        <translation>名称为空</translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation>不支持的类型“%1”</translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation>无法将“%1”转换为 JSON 文档</translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation>数据为空</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation>无法打开文件“%1”进行写入：%2</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation>无法打开文件“%1”进行读取：%2</translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation>无效的 JSON 文件“%1”：第 %3 行第 %4 列处出现“%2”（“%5”）</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation>会话开始时间</translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation>会话时长</translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation>技术人员</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation>设备详细信息</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation>自定义设备名称</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation>登录用户</translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation>AD/LDAP</translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation>域/工作组</translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation>外形规格</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation>通信客户端版本</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>System Model</source>
        <translation>系统型号</translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation>系统制造商</translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation>所有权类型</translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation>上次连接</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>注册时间</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>本地时区</translation>
    </message>
    <message>
        <source>External IP</source>
        <translation>外部 IP 地址</translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation>操作系统名称</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>操作系统版本</translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation>Service Pack</translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation>内部版本</translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation>重启时间</translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation>重启原因</translation>
    </message>
</context>
</TS>
