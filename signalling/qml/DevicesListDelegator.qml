import QtQuick 2.12
import QtQuick.Controls 2.12 as C2
import QtGraphicalEffects 1.0
import QmlTransportTypes 1.0
import "qrc:/js/app.js" as App
import "qrc:/qml_ui_components/qml"
import "qrc:/services/QtCommunicationService"
import "qrc:/services/Environment"

// One device of the device list: its system and status icons, name and
// logged-in users, and under the mouse the file-transfer and takeover
// buttons. It reads the row's roles and asks the communication service to
// start a tool; in debug mode a context menu offers every takeover kind.
Rectangle {
    id: deviceItem
    objectName: "DeviceListItem_" + mdm_token

    property var itemCollection: null
    property bool vncOnly: false
    property bool itemVisible: true
    property string filter: "all"
    property int currentSize: 64
    property string errors: ""
    property bool isCurrentItem: ListView.isCurrentItem
    property color backgroundColor: "#ffffff"
    property color hoverColor: "#80f4f8fe"
    property color activeColor: "#f4f8fe"
    property alias expanded: toolPanel.visible

    // The main window's UI debug mode, which the shell can switch on and off.
    readonly property bool uiDebug: App.AppSettings.win ? App.AppSettings.win.debugModeUI : App.DebugModeUI
    property bool debugShown: false
    readonly property bool _menuOpen: contextMenu.opened
    readonly property bool _hovered: rowArea.containsMouse

    height: itemVisible ? currentSize : 0
    clip: true
    color: _menuOpen ? "#ebf5fd"
                     : isCurrentItem ? activeColor : _hovered ? hoverColor : backgroundColor

    QtObject {
        id: rowState
        objectName: "DeviceListItem_State"
        property int deviceStatus: device_status
        // Bound to the row, so a tool the portal turns on or off shows at
        // once, whether or not the device's status changes with it.
        property var takeoverInfo: takeover_tool_info || ({})
        property var remoteFileInfo: remotefile_tool_info || ({})
        readonly property bool showBusyIndicator: deviceStatus === 3
    }

    // ---- what the row offers -------------------------------------------------------------

    function osType() {
        var type = Number(os_type);
        return type >= 1 && type <= 4 ? type : 3;
    }

    function _osName() {
        return ["", "android", "apple", "windows", "apple"][osType()];
    }

    function osIcon() {
        return "qrc:/img/brander/" + _osName() + "-" + (rowState.deviceStatus === 0 ? "offline" : "online") + ".png";
    }

    function statusIcon() {
        switch (rowState.deviceStatus) {
        case 0: return "qrc:/img/brander/offline.png";
        case 1: return "qrc:/img/brander/online-user-not-logged.png";
        case 2: return "qrc:/img/brander/online-user-is-logged.png";
        case 4: return "qrc:/img/brander/online-session-in-progress.png";
        case 5: return "qrc:/img/brander/online-error.png";
        default: return "";
        }
    }

    // The first two numbers of the version, e.g. "5.1".
    function _windowsVersion() {
        var parts = String(os_version || "").split(".");
        return parts.length >= 2 ? parts[0] + "." + parts[1] : "";
    }

    function windowsName() {
        var names = { "5.0": "2000", "5.1": "XP", "5.2": "XP64/S03", "6.1": "S08R2/7", "6.2": "S12/8",
                      "6.3": "S12R2/8.1", "10.0": "S16/10" };
        return names[_windowsVersion()] || "";
    }

    function isWindowsXp() {
        return osType() === 3 && _windowsVersion() === "5.1";
    }

    function isOsNotSupportHUXTakeover() {
        var version = _windowsVersion();
        return osType() === 3 && (version === "5.0" || version === "5.1" || version === "5.2");
    }

    function backUpData() {
        return { "id": id, "name": display_name, "os_version": os_version, "mdm_token": mdm_token };
    }

    function select() {
        if (typeof DeviceListModel !== "undefined" && DeviceListModel)
            DeviceListModel.selectedDevice = mdm_token;
        if (deviceItem.ListView.view)
            deviceItem.ListView.view.currentIndex = index;
    }

    function doRemoteAction(actionType) {
        QtCommunicationService.doRemoteAction(mdm_token, actionType);
    }

    function _menuAllowed() {
        return App.DebugMode || (deviceItem.uiDebug && !Environment.isProduction());
    }

    readonly property bool _takeoverReady: !!rowState.takeoverInfo.enabled && !!rowState.takeoverInfo.active
    readonly property string _debugMark: uiDebug ? "*" : ""

    C2.Action {
        id: runTakeover
        text: qsTr("Remote Control")
        enabled: deviceItem._takeoverReady
        onTriggered: deviceItem.doRemoteAction(ActionType.Takeover)
    }
    C2.Action {
        id: runRemoteFile
        text: qsTr("Remote File Transfer")
        enabled: !!rowState.remoteFileInfo.enabled
        onTriggered: deviceItem.doRemoteAction(ActionType.RemoteFile)
    }
    C2.Action {
        id: runTakeoverQad
        text: qsTr("Remote Control") + deviceItem._debugMark
        enabled: deviceItem._takeoverReady
        onTriggered: deviceItem.doRemoteAction(ActionType.TakeoverQadOnProtoQad)
    }
    C2.Action {
        id: runTakeoverVnc
        text: qsTr("Remote Control") + deviceItem._debugMark
        enabled: deviceItem._takeoverReady
        onTriggered: deviceItem.doRemoteAction(ActionType.TakeoverVncOnProtoQad)
    }
    C2.Action {
        id: runTakeoverQadByRemote
        text: qsTr("Remote Control")
        enabled: deviceItem._takeoverReady
        onTriggered: deviceItem.doRemoteAction(ActionType.TakeoverQadOnProtoRemote)
    }
    C2.Action {
        id: actDeviceDetailInfo
        text: qsTr("Device details")
        onTriggered: deviceItem.doRemoteAction(ActionType.RemoteDeviceInfo)
    }

    // ---- the row -------------------------------------------------------------------------

    MouseArea {
        id: rowArea
        anchors.fill: parent
        z: 1
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (mouse.button === Qt.LeftButton) {
                deviceItem.select();
            } else if (deviceItem._menuAllowed() && !contextMenu.opened) {
                contextMenu.popupAt(mouse.x, mouse.y);
            }
        }
        onDoubleClicked: {
            if (mouse.button !== Qt.LeftButton || !deviceItem.uiDebug)
                return;
            deviceItem.debugShown = !deviceItem.debugShown;
            deviceItem.currentSize = deviceItem.debugShown ? 104 : 64;
        }

        // The fade and the buttons are inside the row's mouse area, so that
        // the row stays hovered while the mouse is over a button; the area
        // lies above the texts, so the fade covers a long name.
        // A white fade at the right edge, under the buttons.
        Rectangle {
            width: 64
            height: parent.height
            anchors.right: parent.right
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00ffffff" }
                GradientStop { position: 1; color: "#ffffffff" }
            }
        }

        Item {
            id: toolPanel
            objectName: "DeviceListItem_Tools"
            width: 120
            height: 48
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            visible: deviceItem._hovered

            Row {
                spacing: 8

                Image {
                    id: fileTransferButton
                    objectName: "DeviceListItem_FileTransferButton"
                    readonly property bool active: !!rowState.remoteFileInfo.active
                    visible: !!rowState.remoteFileInfo.enabled
                    width: visible ? 48 : 0
                    height: 48
                    source: active ? "qrc:/img/brander/file-transfer.png" : "qrc:/img/brander/file-transfer_disabled.png"
                    MouseArea {
                        id: fileTransferArea
                        anchors.fill: parent
                        cursorShape: fileTransferButton.active ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: {
                            deviceItem.select();
                            if (fileTransferButton.active)
                                runRemoteFile.trigger();
                        }
                    }
                    Tooltip {
                        text: qsTr("Start File Transfer Session")
                        cursorShape: fileTransferArea.cursorShape
                    }
                }

                Image {
                    id: takeoverButton
                    objectName: "DeviceListItem_TakeoverButton"
                    readonly property bool active: !!rowState.takeoverInfo.active
                    visible: !!rowState.takeoverInfo.enabled
                    width: visible ? 48 : 0
                    height: 48
                    source: active ? "qrc:/img/brander/takeover-enable.png" : "qrc:/img/brander/takeover-disabled.png"
                    MouseArea {
                        id: takeoverArea
                        anchors.fill: parent
                        cursorShape: takeoverButton.active ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: {
                            deviceItem.select();
                            if (takeoverButton.active)
                                runTakeover.trigger();
                        }
                    }
                    Tooltip {
                        text: qsTr("Start Takeover Session")
                        cursorShape: takeoverArea.cursorShape
                    }
                }
            }
        }
    }

    Image {
        id: osImage
        objectName: "DeviceListItem_OsIcon"
        x: 16
        y: 8
        width: 48
        height: 48
        source: deviceItem.osIcon()

        Text {
            anchors.centerIn: parent
            visible: deviceItem.uiDebug && deviceItem.isWindowsXp()
            text: deviceItem.windowsName()
            font.pixelSize: 8
        }
    }

    Image {
        id: statusImage
        objectName: "DeviceListItem_StatusIcon"
        x: osImage.x + 30
        y: osImage.y + 30
        width: 16
        height: 16
        visible: !rowState.showBusyIndicator
        source: deviceItem.statusIcon()
    }

    Image {
        id: spinner
        objectName: "DeviceListItem_Spinner"
        anchors.fill: statusImage
        visible: rowState.showBusyIndicator
        source: visible ? "qrc:/img/brander/takeover-spiner.png" : ""
        NumberAnimation on rotation {
            running: spinner.visible
            loops: Animation.Infinite
            duration: 1200
            from: 0
            to: 360
        }
    }

    Text {
        id: nameText
        objectName: "DeviceListItem_Name"
        x: statusImage.x + statusImage.width + 16
        y: 12
        width: deviceItem.width - x - 16
        elide: Text.ElideRight
        text: display_name || ""
        textFormat: Text.PlainText
        font.family: "Segoe UI Semilight, Segoe UI, Arial, Verdana"
        font.pixelSize: 16
        color: "#000100"
    }

    Text {
        objectName: "DeviceListItem_Users"
        x: nameText.x
        y: 32
        width: nameText.width
        elide: Text.ElideRight
        text: users_summary || ""
        textFormat: Text.PlainText
        font: nameText.font
        color: "#70000000"
    }

    Text {
        x: nameText.x
        y: 52
        visible: deviceItem.uiDebug
        text: mdm_token || ""
        textFormat: Text.PlainText
        font.pixelSize: 10
        color: "#70000000"
    }

    Text {
        objectName: "DeviceListItem_DebugSection"
        x: nameText.x
        y: 68
        width: nameText.width
        visible: deviceItem.debugShown
        wrapMode: Text.WrapAnywhere
        font.pixelSize: 10
        color: "#70000000"
        text: (agent_version || "") + "\n" + "ID:" + id
              + " TE:" + !!rowState.takeoverInfo.enabled
              + " NT:" + !!rowState.takeoverInfo.is_support_new_hux_takeover
              + " VO:" + deviceItem.vncOnly + " S:" + rowState.deviceStatus
        textFormat: Text.PlainText
    }

    // ---- debug menu ----------------------------------------------------------------------

    // One entry of the debug menu: the text of its action, shaded while the
    // action cannot run.
    component MenuEntry: Rectangle {
        id: entry
        property var action: null
        property alias text: label.text
        width: parent ? parent.width : 0
        height: visible ? 32 : 0
        enabled: !!action && action.enabled
        color: entryArea.containsMouse && enabled ? "#ebf5fd" : "#ffffff"
        Text {
            id: label
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            font.family: "Segoe UI, Arial, Verdana"
            font.pixelSize: 13
            color: entry.enabled ? "#000000" : "#4D000000"
        }
        MouseArea {
            id: entryArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                contextMenu.close();
                entry.action.trigger();
            }
        }
    }

    C2.Popup {
        id: contextMenu
        objectName: "DeviceListItem_Menu"

        readonly property bool _protocolEntries: !!rowState.takeoverInfo.enabled
                                                 && !!rowState.takeoverInfo.is_support_new_hux_takeover
                                                 && deviceItem.vncOnly !== true

        function popupAt(x, y) {
            contextMenu.x = x;
            contextMenu.y = y;
            open();
        }

        width: 240
        padding: 1
        background: Rectangle { color: "#ffffff"; border.color: "#D8D8D8" }
        onOpenedChanged: {
            if (deviceItem.ListView.view)
                deviceItem.ListView.view.interactive = !opened;
        }

        contentItem: Column {
            MenuEntry {
                objectName: "DeviceListItem_Menu_TakeoverAuto"
                text: qsTr("Takeover auto")
                action: runTakeover
                visible: !!rowState.takeoverInfo.enabled
            }
            MenuEntry {
                objectName: "DeviceListItem_Menu_QadByQad"
                text: qsTr("QAD takeover by Qad proto")
                action: runTakeoverQad
                visible: contextMenu._protocolEntries
            }
            MenuEntry {
                objectName: "DeviceListItem_Menu_VncByLumov"
                text: qsTr("VNC takeover by Lumov proto")
                action: runTakeoverVnc
                visible: contextMenu._protocolEntries
            }
            MenuEntry {
                objectName: "DeviceListItem_Menu_QadByRemote"
                text: qsTr("QAD takeover by Remote proto")
                action: runTakeoverQadByRemote
                visible: contextMenu._protocolEntries
            }
            MenuEntry {
                objectName: "DeviceListItem_Menu_Details"
                text: qsTr("Device details")
                action: actDeviceDetailInfo
            }
            MenuEntry {
                objectName: "DeviceListItem_Menu_RemoteFile"
                text: qsTr("Remote file")
                action: runRemoteFile
            }
        }
    }
}
