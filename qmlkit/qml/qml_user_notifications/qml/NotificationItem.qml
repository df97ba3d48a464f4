import QtQuick 2.12
import Qml.Notifications 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// The older top-down notification card.
Rectangle {
    id: root

    property var styles: Styles.featchStyle("notification.notification_item")
    property Notification notificationModel
    property int textSize: styles && styles.mainText ? styles.mainText.textSize : 14
    property NotificationAction action: notificationModel ? notificationModel.getActionBySpecialization(NotificationAction.BUTTON1) : null
    property int minimalHeight: 48
    property int nt_type: 0
    property int item_index: -1
    property alias backgroundColor: root.color
    property alias textColor: message.color
    property alias icon: typeIcon.source
    property alias closeButtonIcon: closeButton.normalIcon
    property alias mainText: message.text
    property alias additionalText: detail.text
    property alias closeButtonEnabled: closeButton.visible
    signal closeButtonClicked()

    function validateAction(action_object) { return Misc.isObject(action_object) && !Misc.isEmpty(action_object); }
    function getNotyTypeIconPart(type) {
        switch (type) {
        case 1: return "success";
        case 0: return "info";
        case 2: return "attention";
        default: return "error";
        }
    }

    color: styles ? styles.bgColor : "#E1EFFF"
    height: Math.max(minimalHeight, typeIcon.height + 2 * typeIcon.y, column.height + 2 * column.y, controls.height + 2 * controls.y)

    Image {
        id: typeIcon
        x: 16
        y: (root.minimalHeight - height) / 2
        width: 16
        height: 16
        source: "qrc:/qml_user_notifications/img/notification-" + root.getNotyTypeIconPart(root.nt_type) + "-icon@2x.png"
    }
    Column {
        id: column
        anchors.left: typeIcon.right
        anchors.leftMargin: 16
        anchors.right: controls.left
        anchors.rightMargin: 16
        y: 13
        Text {
            id: message
            objectName: "NotificationItem_message"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: root.styles ? root.styles.mainText.color : "black"
            font.pixelSize: root.textSize
            font.family: root.styles ? root.styles.mainText.fontFamily : ""
            font.weight: root.styles ? root.styles.mainText.fontWeight : Font.Normal
        }
        Text {
            id: detail
            objectName: "NotificationItem_detail"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            visible: text.length > 0
            color: root.styles ? root.styles.additionalText.color : "black"
            font.pixelSize: root.styles ? root.styles.additionalText.textSize : 13
            font.family: root.styles ? root.styles.additionalText.fontFamily : ""
            font.weight: root.styles ? root.styles.additionalText.fontWeight : Font.Normal
        }
    }
    Row {
        id: controls
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: typeIcon.y + typeIcon.height / 2 - height / 2
        spacing: 16
        CommonButton {
            width: 112
            height: Math.max(24, message.height)
            styles: root.styles ? root.styles.button : undefined
            visible: root.validateAction(root.action)
            text: root.action ? root.action.name : ""
            onClicked: root.action.activate(root.notificationModel.notificationId, NotificationAction.ON_ACTION)
        }
        IconButton {
            id: closeButton
            width: 16
            height: visible ? 16 : 0
            normalIcon: "qrc:/qml_user_notifications/img/notification-" + root.getNotyTypeIconPart(root.nt_type) + "-close@2x.png"
            onClicked: root.closeButtonClicked()
        }
    }
}
