import QtQuick 2.12
import QtQuick.Window 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// One tab button: the operating-system icon, the tab's title (cut with a
// fade when too wide) and a close button. A middle click closes the tab,
// any other click selects it and moves the focus into its page.
Item {
    id: root

    property var styles: Styles.featchStyle("device_info_tab_view.tab")
    property var currentStyle: styles ? styles.normal_state : undefined
    readonly property var tabView: ListView.view ? ListView.view.tabView : null
    readonly property string tabId: typeof itemId === "string" ? itemId : ""
    readonly property var record: tabView && tabId !== "" ? tabView._records[tabId] : undefined
    readonly property bool isCurrentItem: ListView.isCurrentItem
    readonly property bool hovered: mouseArea.containsMouse || closeButton.hovered
    readonly property bool hasFocus: activeFocus || closeButton.activeFocus
    property var model: record ? record.context : null
    readonly property int osType: model && typeof model.osIconType === "number" ? model.osIconType : 0
    property string tab_icon: getOsIcon(Screen.devicePixelRatio)
    readonly property bool oversized: titleText.implicitWidth > titleBox.maxWidth

    signal closeButtonPressed(string itemId)

    function getOsIcon(pixelRatio) {
        var name = "ic-windows";
        if (osType === 1)
            name = "ic-osx";
        else if (osType === 2)
            name = "ic-ios";
        return Misc.selectIcon("qrc:/img/device_info", name, pixelRatio);
    }

    function close() {
        if (tabView)
            tabView.removeTab(tabId);
        closeButtonPressed(tabId);
    }

    function _select() {
        if (record) {
            record.select();
            record.activeFocusOnContent();
        }
    }

    objectName: "DeviceInfoTab_" + tabId
    width: background.width
    height: background.height
    activeFocusOnTab: true

    state: hovered ? "hover_state" : hasFocus ? "has_focus" : isCurrentItem ? "selected_state" : "normal_state"
    states: [
        State { name: "normal_state"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.normal_state : undefined } },
        State { name: "selected_state"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.selected_state : undefined } },
        State { name: "has_focus"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.has_focus : undefined } },
        State { name: "hover_state"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.hover_state : undefined } }
    ]

    Keys.onEnterPressed: _select()
    Keys.onReturnPressed: {
        if (tabView)
            tabView.stopAutoAlignment();
        _select();
    }

    Rectangle {
        id: background
        readonly property var closeStyle: root.styles ? root.styles.close_button : undefined
        height: root.styles ? root.styles.height : 48
        width: closeButton.x + closeButton.width + (closeStyle ? closeStyle.rightMargin : 8)
        color: root.currentStyle ? root.currentStyle.background_color : "#2A72D7"
        border.color: root.currentStyle ? root.currentStyle.border_color : "#5997EE"
        border.width: root.currentStyle ? root.currentStyle.border_width : 1

        Rectangle {
            objectName: "DeviceInfoTab_bottomLine"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            visible: root.isCurrentItem
            color: root.currentStyle ? root.currentStyle.bottom_border_color : "#4BCF88"
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: background
        acceptedButtons: Qt.LeftButton | Qt.MiddleButton
        hoverEnabled: true
        onClicked: {
            if (mouse.button === Qt.MiddleButton)
                root.close();
            else
                root._select();
        }
    }

    Image {
        id: osIcon
        readonly property var iconStyle: root.styles ? root.styles.os_icon : undefined
        x: iconStyle ? iconStyle.leftMargin : 20
        anchors.verticalCenter: background.verticalCenter
        width: iconStyle ? iconStyle.width : 16
        height: iconStyle ? iconStyle.height : 16
        sourceSize.width: width * Screen.devicePixelRatio
        sourceSize.height: height * Screen.devicePixelRatio
        source: root.tab_icon
    }

    Item {
        id: titleBox
        objectName: "DeviceInfoTab_titleBox"
        readonly property var titleStyle: root.styles ? root.styles.title : undefined
        readonly property var closeStyle: root.styles ? root.styles.close_button : undefined
        // Everything of the button but the title.
        readonly property real others: x + closeButton.width + (titleStyle ? titleStyle.rightMargin : 8)
                                       + (closeStyle ? closeStyle.rightMargin : 8)
        readonly property real minWidth: Number(root.styles ? root.styles.min_width : 135) - others
        readonly property real maxWidth: Number(root.styles ? root.styles.max_width : 300) - others
        x: osIcon.x + osIcon.width + (titleStyle ? titleStyle.leftMargin : 8)
        anchors.verticalCenter: background.verticalCenter
        width: Math.max(minWidth, Math.min(maxWidth, titleText.implicitWidth))
        height: titleText.implicitHeight
        clip: true

        Text {
            id: titleText
            objectName: "DeviceInfoTab_title"
            readonly property var textStyle: root.currentStyle ? root.currentStyle.text : undefined
            text: Misc.hasPropertyOfType(root.model, "title", "string") ? root.model.title : ""
            textFormat: Text.PlainText
            color: textStyle ? textStyle.color : "#FFFFFF"
            font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
            font.weight: textStyle ? textStyle.fontWeight : Font.Normal
            font.pixelSize: textStyle ? textStyle.textSize : 13
        }

        Rectangle {
            id: fade
            objectName: "DeviceInfoTab_fade"
            property color base: root.currentStyle ? root.currentStyle.background_color : "#2A72D7"
            visible: root.oversized
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: parent.height
            // Rotated into a left-to-right fade.
            Rectangle {
                anchors.centerIn: parent
                width: parent.height
                height: parent.width
                rotation: -90
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Qt.rgba(fade.base.r, fade.base.g, fade.base.b, 0) }
                    GradientStop { position: 1.0; color: fade.base }
                }
            }
            color: "transparent"
        }
    }

    IconButton {
        id: closeButton
        objectName: "DeviceInfoTab_closeButton"
        readonly property var closeStyle: root.styles ? root.styles.close_button : undefined
        readonly property var titleStyle: root.styles ? root.styles.title : undefined
        x: titleBox.x + titleBox.width + (titleStyle ? titleStyle.rightMargin : 8)
        anchors.verticalCenter: background.verticalCenter
        width: closeStyle ? closeStyle.width : 13
        height: closeStyle ? closeStyle.height : 13
        contentWidth: width
        contentHeight: height
        normalIcon: Misc.selectIcon("qrc:/img/device_info", "close", Screen.devicePixelRatio)
        focusPolicy: Qt.NoFocus
        onClicked: root.close()
    }
}
