import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0
import QmlExtentions 1.0
import Qml.Notifications 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// One notification card: texts, action buttons and a close button.
Item {
    id: root

    property var styles: Styles.featchStyle("hux_notification.notification_item")
    property Notification notificationModel
    property int textSize: styles && styles.mainText ? styles.mainText.textSize : 14
    property int minimalHeight: 48
    property int item_index: -1
    property alias backgroundColor: card.color
    property alias textColor: mainTextItem.color
    property alias closeButtonIcon: closeButton.normalIcon
    property alias mainText: mainTextItem.text
    property alias additionalText: additionalTextItem.text
    property alias closeButtonEnabled: closeButton.visible
    readonly property int actionCount: notificationModel ? notificationModel.actionCount : 0
    signal closeButtonClicked()

    // Rows of the list of the actions after the first one.
    function _rebuildOtherActions() {
        otherActions.clear();
        for (var i = 1; i < actionCount; ++i)
            otherActions.append({ "notificationActionItem": notificationModel.getActionByIndex(i) });
    }
    onActionCountChanged: _rebuildOtherActions()
    onNotificationModelChanged: _rebuildOtherActions()
    Component.onCompleted: _rebuildOtherActions()

    QmlSimpleListModel { id: otherActions }

    function validateAction(action_object) {
        return Misc.isObject(action_object) && !Misc.isEmpty(action_object);
    }

    function getNotyTypeIconPart(type) {
        switch (type) {
        case Notification.Success: return "success";
        case Notification.Info: return "info";
        case Notification.Warning: return "attention";
        default: return "error";
        }
    }

    height: card.height

    DropShadow {
        anchors.fill: card
        source: card
        readonly property var _s: root.styles ? root.styles.shadow : undefined
        horizontalOffset: _s ? _s.horizontalOffset : 0
        verticalOffset: _s ? _s.verticalOffset : 2
        radius: _s ? _s.radius : 8
        samples: _s ? _s.samples : 17
        color: _s ? _s.color : "#40000000"
        opacity: _s ? _s.opacity : 0.25
    }

    Rectangle {
        id: card
        objectName: "HuxNotificationItem_card"
        width: root.width
        height: content.height + 16
        color: root.styles ? root.styles.bgColor : "#E1EFFF"

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onDoubleClicked: root.closeButtonClicked()
        }

        Item {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 8
            height: Math.max(root.minimalHeight, texts.height + 16, closeButton.height)

            Item {
                id: texts
                readonly property int spacing: 8
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.right: closeButton.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                height: mainTextItem.height
                        + (additionalTextItem.visible ? additionalTextItem.anchors.topMargin + additionalTextItem.height : 0)
                        + (buttons.visible ? buttons.anchors.topMargin + buttons.height : 0)

                Text {
                    id: mainTextItem
                    objectName: "HuxNotificationItem_mainText"
                    readonly property var _s: root.styles ? root.styles.mainText : undefined
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    wrapMode: Text.WordWrap
                    text: root.notificationModel
                          ? ((typeof DebugMode !== "undefined" && DebugMode)
                             ? "ID:" + root.notificationModel.notificationId + ". " + root.notificationModel.message
                             : root.notificationModel.message)
                          : ""
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    height: visible ? implicitHeight : 0
                    color: _s ? _s.color : "black"
                    font.pixelSize: root.textSize
                    font.family: _s ? _s.fontFamily : ""
                    font.weight: _s ? _s.fontWeight : Font.DemiBold
                }
                Text {
                    id: additionalTextItem
                    objectName: "HuxNotificationItem_additionalText"
                    readonly property var _s: root.styles ? root.styles.additionalText : undefined
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: mainTextItem.bottom
                    anchors.topMargin: mainTextItem.visible && visible ? texts.spacing : 0
                    wrapMode: Text.WordWrap
                    text: root.notificationModel ? root.notificationModel.detailedMessage : ""
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    height: visible ? implicitHeight : 0
                    color: _s ? _s.color : "black"
                    font.pixelSize: _s ? _s.textSize : 13
                    font.family: _s ? _s.fontFamily : ""
                    font.weight: _s ? _s.fontWeight : Font.Normal
                }
                Item {
                    id: buttons
                    objectName: "HuxNotificationItem_buttons"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: additionalTextItem.visible ? additionalTextItem.bottom : mainTextItem.bottom
                    anchors.topMargin: mainTextItem.visible || additionalTextItem.visible ? texts.spacing : 0
                    visible: root.actionCount > 0
                    height: visible ? 40 : 0

                    CommonButton {
                        id: firstButton
                        objectName: "HuxNotificationItem_firstButton"
                        readonly property var noteAction: root.actionCount > 0 ? root.notificationModel.getActionByIndex(0) : null
                        anchors.left: parent.left
                        width: 112
                        height: parent.height
                        styles: root.styles ? root.styles.firstButton : undefined
                        stretchMode: QmlButtonEnums.HorizontalStretchByText
                        text: noteAction ? noteAction.name : ""
                        visible: root.validateAction(noteAction)
                        onClicked: if (noteAction) noteAction.activate(root.notificationModel.notificationId, NotificationAction.ON_ACTION)
                    }
                    ListView {
                        id: otherButtons
                        objectName: "HuxNotificationItem_otherButtons"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: Math.min(contentWidth, parent.width - firstButton.width - 16)
                        orientation: ListView.Horizontal
                        layoutDirection: Qt.LeftToRight
                        interactive: false
                        spacing: 16
                        visible: root.actionCount > 1
                        model: otherActions
                        delegate: CommonButton {
                            readonly property var noteAction: model.notificationActionItem
                            height: otherButtons.height
                            width: 30
                            styles: root.styles ? root.styles.buttons : undefined
                            stretchMode: QmlButtonEnums.StretchByText
                            text: noteAction ? noteAction.name : ""
                            visible: root.validateAction(noteAction)
                            onClicked: if (noteAction) noteAction.activate(root.notificationModel.notificationId, NotificationAction.ON_ACTION)
                        }
                    }
                }
            }

            IconButton {
                id: closeButton
                objectName: "HuxNotificationItem_closeButton"
                anchors.top: parent.top
                anchors.right: parent.right
                width: visible ? 16 : 0
                height: visible ? 16 : 0
                contentWidth: width
                contentHeight: height
                normalIcon: "qrc:/qml_user_notifications/img/notification-"
                            + root.getNotyTypeIconPart(root.notificationModel ? root.notificationModel.type : -1)
                            + "-close@2x.png"
                Component.onCompleted: clicked.connect(root.closeButtonClicked)
            }
        }
    }
}
