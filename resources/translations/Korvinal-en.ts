<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>The latest version of %1 is installed.</source>
        <translation>The latest version of %1 is installed.</translation>
    </message>
    <message>
        <source>New version available</source>
        <translation>New version available</translation>
    </message>
</context>
<context>
    <name>AboutScreenDialog</name>
    <message>
        <source>KX server: </source>
        <translation>KX server: </translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>All rights reserved.</translation>
    </message>
</context>
<context>
    <name>AdvancedSettings</name>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose default printer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApproveRemoteConnectionDialog</name>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Deny</translation>
    </message>
</context>
<context>
    <name>AssistantWindow</name>
    <message>
        <source>New version available %1</source>
        <translation>New version %1 is available</translation>
    </message>
    <message>
        <source>You are about to log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to log out, it will terminate all active sessions. Are you sure you want to log out?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is still runnning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ButtonMenu</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CmbController</name>
    <message>
        <source>Alias name cannot be empty, either cancel or choose a valid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites limit exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are trying to save a new favorite directory. As only %1 directories can be kept, the directory &quot;%2&quot; will be removed from the favorites. Do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonSwitch</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompanyTree</name>
    <message>
        <source>Selected group became unavailable. All devices are displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected customer became unavailable. All devices are displayed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by Customer or Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again load DATA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompanyTreeDataProvider</name>
    <message>
        <source>Sorry, your password has expired. Please change it or contact your account administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation>You need to pass authorization to perform this operation</translation>
    </message>
    <message>
        <source>Server return wrong bad data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server return empty data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Skip All</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Proceed</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close after transfers completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>Remember choice</translation>
    </message>
</context>
<context>
    <name>ConnectionJob</name>
    <message>
        <source>The customer doesn&apos;t have the specified device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The portal did not give the connection data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File transfer is not allowed on this device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was declined on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was not approved in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is busy with another session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The viewer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device does not support remote control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is out of your scope.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control is forbidden by the device&apos;s access settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control is disabled by the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session ended before it started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s agent does not support this. It may need an update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the device was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device could not be reached through the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session reached the longest time the device allows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s agent is not set up for this. Check its configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session was ended on the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session expired due to inactivity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s agent does not offer this tool. It may need an update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device&apos;s agent could not verify this session.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectionState</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceCollection</name>
    <message>
        <source>Not all devices loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection problems on load device list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load device list error: wrong response data</source>
        <translation>Device list loading error: wrong response data</translation>
    </message>
    <message>
        <source>Load device list error: empty response data</source>
        <translation>Device list loading error: empty response data</translation>
    </message>
    <message>
        <source>You are not authorized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load device list permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server returned error with code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>No devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 device</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n devices</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection problems on get Group devices list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load device list error: permission denied</source>
        <translation>Device list loading error: permission denied</translation>
    </message>
    <message>
        <source>Load device list error: code %1</source>
        <translation>Device list loading error: code %1</translation>
    </message>
</context>
<context>
    <name>DeviceCollectionTest</name>
    <message>
        <source>Not all devices loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceInfoContext</name>
    <message>
        <source>No users</source>
        <translation>No active users</translation>
    </message>
</context>
<context>
    <name>DeviceInfoTabContent</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Metrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last %1 Connections History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePreview</name>
    <message>
        <source>Last Update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSearch</name>
    <message>
        <source>Search by name</source>
        <translation>Search by device name or logged in user</translation>
    </message>
</context>
<context>
    <name>DeviceSearchHidden</name>
    <message>
        <source>Device List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Device Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceStatusFilter</name>
    <message>
        <source>All Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicesListDelegator</name>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start File Transfer Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Takeover Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takeover auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QAD takeover by Qad proto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VNC takeover by Lumov proto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QAD takeover by Remote proto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>No devices available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No search result</source>
        <translation>No search results</translation>
    </message>
</context>
<context>
    <name>DisabledStyleItemDelegate</name>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiskUsageList</name>
    <message>
        <source>Disk Usage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavoriteDlg</name>
    <message>
        <source>Local Path</source>
        <translation>Local path</translation>
    </message>
    <message>
        <source>Remote Path</source>
        <translation>Remote path</translation>
    </message>
    <message>
        <source>Alias Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileExplorerDataModel</name>
    <message>
        <source>File transfer cannot be performed because file size exceeds 50 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <comment>ColumnHeader</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <comment>ColumnHeader</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <comment>ColumnHeader</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgEditNameFrame</name>
    <message>
        <source>Enter new name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileManagerConfirmDlgPathFrame</name>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileManagerController</name>
    <message>
        <source>Download not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected. Session has been interrupted due to the network error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected. Endpoint user has terminated the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected. Remote session expired due to inactivity timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilePanelController</name>
    <message numerus="yes">
        <source>%n Item(s)</source>
        <translation>
            <numerusform>%n Item</numerusform>
            <numerusform>%n Items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 | %n Selected</source>
        <translation>
            <numerusform>%1 | %n Selected</numerusform>
            <numerusform>%1 | %n Selected</numerusform>
        </translation>
    </message>
    <message>
        <source>The requested drive is not ready or disconnected.
Try refreshing the panel or choose another drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path cannot be found or doesn&apos;t lead to a directory.
Make sure the location is correct and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data available to display.
Try refreshing the panel or choose another drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 | 1 Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested operation can&apos;t be performed, as this item doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed. Item was not deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File or folder with this name already exists in destination path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed. Item was not renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed. Folder was not created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a file or directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item ?</source>
        <translation>Are you sure you want to delete this item?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Item(s)</source>
        <translation>
            <numerusform>Delete %n Item(s)</numerusform>
            <numerusform>Delete %n Item(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n Item(s) from:</source>
        <translation>
            <numerusform>Are you sure you want to delete %n Item(s) from:</numerusform>
            <numerusform>Are you sure you want to delete %n Item(s) from:</numerusform>
        </translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
You cannot overwrite file with a folder, and vice versa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File or folder with this name already exists at destination path.
Do you want to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilesManagerPanel</name>
    <message>
        <source>Terminate Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspend Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume current session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspend current session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input new folder&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1 to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input new item name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeaderLogo</name>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HuxDlgCloseStateMachine</name>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to close this File Transfer session? All file transfers will be aborted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window will be closed after on going transfers are completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are failed and paused transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused and %2 of them is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are failed transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are failed. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are paused transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of your transfer(s) is/are paused. Are you sure that you want to terminate the File Transfer Session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to terminate the File Transfer Session?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HuxFileManagerDlg</name>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageSettings</name>
    <message>
        <source>Language Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language will change after you restart the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalizedStrings</name>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Vesk portal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q8 suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-premise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.portal.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portal domain, e.g. company.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainSettingsPage</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>MultipleEraseController</name>
    <message>
        <source>Session disconnected, deletion aborted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MultipleItemsDeletionDlg</name>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxySettings</name>
    <message>
        <source>Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important Note: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Remote Control functionalities may not be available if proxy is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Use Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use System Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Local Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong host address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establish direct connection if proxy fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All active sessions will be terminated when proxy configurations are changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network protocol error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed due to timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File with such name already exists at destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item doesn&apos;t exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item is in use or permissions are limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File or folder is busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is too long. You can either shorten the names inside the path or try a different location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no free space on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File could not be modified. Permissions are limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk operation failure or permissions are limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size exceeds 50 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested drive is disconnected or not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation failed. Invalid object name or path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is invalid or doesn’t lead to a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The directory is not empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested operation has failed due to system error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is no longer reachable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QueuedTabModel</name>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pausing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested operation has been canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent from this computer; the device is still receiving the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteConnectionDialog</name>
    <message>
        <source>Remote Access Session</source>
        <translation>Remote Access Session</translation>
    </message>
    <message>
        <source>Remote Tool Session</source>
        <translation>Remote Tool Session</translation>
    </message>
    <message>
        <source>End session</source>
        <translation>End session</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>File uploaded</translation>
    </message>
    <message>
        <source>Process killed</source>
        <translation>Process killed</translation>
    </message>
    <message>
        <source>Service started</source>
        <translation>Service started</translation>
    </message>
    <message>
        <source>Service stopped</source>
        <translation>Service stopped</translation>
    </message>
</context>
<context>
    <name>RenameRequestDlg</name>
    <message>
        <source>Input name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name must not contain the following characters:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionStatusPanel</name>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resuming...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your language will be changed, restart of the application is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided. Please update %1 or contact your administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to exit the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to exit the application, it will terminate all active sessions. Are you sure you want to exit Remote Control application</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Initializing File Transfer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suspending File Transfer session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer session is suspended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resuming File Transfer session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopMenu</name>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferManagerController</name>
    <message>
        <source>Already exists on local device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already exists on remote device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer failed on local device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transfer failed on remote device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Transfer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferManagerPanel</name>
    <message>
        <source>Clear completed, cancelled or failed entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action can&apos;t be performed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files in queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Transfers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferSearchPanel</name>
    <message>
        <source>Filter Criteria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayHandler</name>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeSearch</name>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>User</name>
    <message>
        <source>Can&apos;t load the account&apos;s configuration: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is signed in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in was ended. Please sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerificationPage</name>
    <message>
        <source>Set up two-factor authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account %1 signs in with a verification code, which is not set up yet. Set it up on the portal, then sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the verification code of %1 from your authenticator app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app</name>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version available %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your permissions have been changed by the administrator or the session has expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account has been deleted by the administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error! Please enter the correct domain, login and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent an empty answer. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection to the server. Please check the domain and your network or proxy settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server failed. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not authorized. Please check your login and password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access denied for this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server returned an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the verification code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account needs two-factor authentication. Set it up on the portal, then sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many attempts. Please wait a moment before you enter the code again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many wrong codes. Please sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code is wrong. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The verification code could not be checked. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain is incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server offers no sign-in at this address. Please check the domain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired. Please change it on the portal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login error: server returned error with code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something wrong on login data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t connect to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autologin error: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>app::strings</name>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 used of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>uHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session has been terminated. The device either got unenrolled or its access settings were changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takeover failed to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File transfer failed to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device info failed to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qml::QmlFile</name>
    <message>
        <source>Empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported type &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot convert &apos;%1&apos; to JSON document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos; for reading: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid JSON file &apos;%1&apos;: &apos;%2&apos; at line %3 and column %4 (&quot;%5&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlConnectionsHistoryModel</name>
    <message>
        <source>Session Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Staff Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceInfoTabManager</name>
    <message>
        <source>Device Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlDeviceSummaryModel</name>
    <message>
        <source>Custom Device Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged In User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AD/LDAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain/Workgroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formfactor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Communication Client Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Manufacturer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ownership Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External IP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qml::device_info::QmlOsSummaryModel</name>
    <message>
        <source>OS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot Reason</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
