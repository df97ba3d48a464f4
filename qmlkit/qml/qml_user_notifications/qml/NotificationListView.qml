import QtQuick 2.12
import "qrc:/qml_styles/Styles"

// The older top-down notification list.
ListView {
    id: stack

    property var styles: Styles.featchStyle("notification")
    property int animationDuration: 200

    function styleFor(type) {
        if (!styles)
            return undefined;
        switch (type) {
        case 1: return styles.success_notification_item;
        case 0: return styles.info_notification_item;
        case 2: return styles.alert_notification_item;
        case 3: return styles.error_notification_item;
        default: return styles.notification_item;
        }
    }

    model: typeof globalNotificationsModel !== "undefined" ? globalNotificationsModel : null
    highlight: Item {}
    add: Transition { NumberAnimation { properties: "x,y"; from: -60; duration: stack.animationDuration } }
    remove: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; to: 0; duration: 200 }
            NumberAnimation { property: "x"; to: stack.x + stack.height + 100; duration: 200 }
        }
    }
    displaced: Transition { NumberAnimation { properties: "x,y"; duration: stack.animationDuration } }

    delegate: NotificationItem {
        width: stack.width
        nt_type: msg_type
        item_index: index
        closeButtonEnabled: isCloseableByCloseBt
        mainText: message
        additionalText: subMessage
        notificationModel: notification
        icon: "qrc:/qml_user_notifications/img/notification-" + getNotyTypeIconPart(msg_type) + "-icon@2x.png"
        closeButtonIcon: "qrc:/qml_user_notifications/img/notification-" + getNotyTypeIconPart(msg_type) + "-close@2x.png"
        styles: stack.styleFor(msg_type)
        onCloseButtonClicked: {
            if (typeof stack.model.remove === "function")
                stack.model.remove(index, 1);
            else
                stack.model.closeNotification(stack.model.get(index).notification_id);
        }
    }
}
