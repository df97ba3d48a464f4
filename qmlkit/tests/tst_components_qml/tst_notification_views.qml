import QtQuick 2.12
import QtTest 1.12
import Qml.Notifications 1.0
import "qrc:/qml_user_notifications/qml"
import "qrc:/qml_styles/Styles"

Item {
    id: page
    width: 500
    height: 400

    StyleLoader { id: loader; active: true }

    Notification { id: bare }

    HuxNotificationItem { id: card; width: 400; notificationModel: bare }

    HuxNotificationItem {
        id: withActions
        y: 100
        width: 480
        property Notification n: Notifications.createNotification(Notification.Info, "Several", "", Notification.DEFAULT, "")
        notificationModel: n
    }

    // A message with markup, as a portal's or a peer's text may hold.
    readonly property string markup: "<img src=\"qrc:/qml_user_notifications/img/notification-error-icon@2x.png\">Device <b>PC</b>"
    HuxNotificationItem {
        id: marked
        y: 300
        width: 480
        property Notification n: Notifications.createNotification(Notification.Error, page.markup, page.markup,
                                                                  Notification.DEFAULT, "")
        notificationModel: n
    }
    NotificationItem {
        id: plainMarked
        y: 300
        width: 480
        mainText: page.markup
        additionalText: page.markup
    }
    TextMetrics { id: metrics }

    NotificationListViewBottom {
        id: list
        y: 200
        width: 480
        height: Math.max(1, contentHeight)
    }

    TestCase {
        name: "NotificationViews"
        when: windowShown

        function initTestCase() { tryCompare(loader, "isLoaded", true); }

        function test_cardWithoutActionsIsAtLeast64() {
            verify(card.height >= 64, "height " + card.height);
            var buttons = findChild(card, "HuxNotificationItem_buttons");
            verify(!buttons.visible);
            var main = findChild(card, "HuxNotificationItem_mainText");
            verify(!main.visible);
        }

        function showsAsTyped(text) {
            verify(text);
            compare(text.text, page.markup);
            metrics.font = text.font;
            metrics.text = page.markup;
            verify(Math.abs(text.implicitWidth - metrics.advanceWidth) < 2, text.implicitWidth + " for " + metrics.advanceWidth);
        }

        function test_messagesShowAsTyped() {
            showsAsTyped(findChild(marked, "HuxNotificationItem_mainText"));
            showsAsTyped(findChild(marked, "HuxNotificationItem_additionalText"));
            showsAsTyped(findChild(plainMarked, "NotificationItem_message"));
            showsAsTyped(findChild(plainMarked, "NotificationItem_detail"));
        }

        function test_iconParts() {
            compare(card.getNotyTypeIconPart(Notification.Warning), "attention");
            compare(card.getNotyTypeIconPart(17), "error");
        }

        function test_actionsShowAsButtons() {
            for (var i = 0; i < 3; ++i)
                withActions.n.addAction(Notifications.createAction("Act" + i, NotificationAction.BUTTON1 + i, false, {}));
            var first = findChild(withActions, "HuxNotificationItem_firstButton");
            compare(first.text, "Act0");
            var others = findChild(withActions, "HuxNotificationItem_otherButtons");
            compare(others.count, 2);
            withActions.n.addAction(Notifications.createAction("Act3", NotificationAction.OK, false, {}));
            compare(others.count, 3);
            for (var k = 0; k < 3; ++k) {
                tryVerify(function () { return others.itemAtIndex(k) !== null; }, 2000, "button " + k);
                compare(others.itemAtIndex(k).text, "Act" + (k + 1));
            }
        }

        function test_closeButtonClosesThroughModel() {
            var pushed = Notifications.push(Notification.Error, "Closable", "details");
            tryVerify(function () { return list.count === 1; }, 2000);
            tryVerify(function () { return list.itemAtIndex(0) !== null; }, 2000);
            var item = list.itemAtIndex(0);
            verify(list.contentHeight >= 64);
            var closeButton = findChild(item, "HuxNotificationItem_closeButton");
            verify(closeButton.visible);
            mouseClick(closeButton);
            tryVerify(function () { return list.count === 0; }, 2000);
        }
    }
}
