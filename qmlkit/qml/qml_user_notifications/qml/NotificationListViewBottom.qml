import QtQuick 2.12
import "qrc:/qml_styles/Styles"

// The notifications of the main window, stacked up from its bottom edge.
ListView {
    id: stack

    property var styles: Styles.featchStyle("hux_notification")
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
    verticalLayoutDirection: ListView.BottomToTop
    cacheBuffer: parent ? Math.max(0, parent.height) : 0
    displayMarginBeginning: parent ? parent.height : 0
    displayMarginEnd: parent ? parent.height : 0
    highlight: Item {}
    interactive: false

    delegate: HuxNotificationItem {
        width: stack.width
        item_index: index
        closeButtonEnabled: isCloseableByCloseBt
        notificationModel: notification
        styles: stack.styleFor(notification ? notification.type : -1)
        onCloseButtonClicked: {
            if (typeof stack.model.remove === "function")
                stack.model.remove(index, 1);
            else if (typeof stack.model.closeNotification === "function")
                globalNotificationsModel.doCloseNotification(notificationModel.notificationId);
        }
    }

    add: Transition { NumberAnimation { property: "y"; duration: stack.animationDuration } }
    addDisplaced: Transition { NumberAnimation { property: "y"; duration: stack.animationDuration } }
    moveDisplaced: Transition { NumberAnimation { property: "y"; duration: stack.animationDuration } }
    removeDisplaced: Transition { NumberAnimation { property: "y"; duration: stack.animationDuration } }
    populate: Transition { NumberAnimation { property: "y"; duration: stack.animationDuration } }
    remove: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; to: 0; duration: stack.animationDuration }
            NumberAnimation { property: "y"; duration: stack.animationDuration }
        }
    }
}
