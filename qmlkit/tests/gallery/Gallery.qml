import QtQuick 2.12
import QmlExtentions 1.0
import Qml.Notifications 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_user_notifications/qml"
import "qrc:/qml_styles/Styles"

// A page with one of each component, for looking at.
Rectangle {
    id: page
    width: 900
    height: 720
    color: "white"
    property bool ready: false

    StyleLoader {
        id: loader
        onLoaded: {
            var n = Notifications.createNotification(Notification.Warning, "A new version is available",
                                                     "Version 1.2 can be downloaded now.", Notification.ALL, "");
            n.addAction(Notifications.createAction("Download", NotificationAction.UPDATE, false, {}));
            n.addAction(Notifications.createAction("Later", NotificationAction.REMIND_LATER, true, {}));
            n.addAction(Notifications.createAction("Notes", NotificationAction.BUTTON2, false, {}));
            Notifications.push(n, 1);
            Notifications.push(Notification.Success, "Files were sent", "3 files, 12 MB");
            Notifications.push(Notification.Error, "The device is offline");
            page.ready = true;
        }
    }
    Component.onCompleted: loader.active = true

    Loader {
        active: page.ready
        anchors.fill: parent
        sourceComponent: Item {
            Column {
                x: 20; y: 20
                spacing: 14
                StyledText { text: "Buttons"; font.pixelSize: 18 }
                Row {
                    spacing: 12
                    CommonButton { text: "Connect"; width: 120 }
                    CommonButton { text: "Disabled"; width: 120; enabled: false }
                    CommonButton { text: "Contoured"; width: 120; styles: Styles.featchStyle("default_buttons.contoured_button") }
                    CommonButton { text: "New version"; width: 120; styles: Styles.featchStyle("default_buttons.new_version_button") }
                    CommonButton { text: "Link"; height: 30; stretchMode: QmlButtonEnums.StretchByText; styles: Styles.featchStyle("default_buttons.link_button") }
                }
                Row {
                    spacing: 16
                    CloseIconButton { width: 31; height: 31 }
                    ChevronIconButton { width: 31; height: 31 }
                    ChevronIconButton { width: 31; height: 31; state: "up" }
                    CommonSwitch { checked: true }
                    CommonSwitch { checked: false }
                    OrvaneCheckBox { width: 120; text: "Remember me"; checked: true }
                    OrvaneRadioButton { width: 120; text: "Option"; checked: true }
                }
                HorisontalDelimiter { width: 860 }
                StyledText { text: "Text"; font.pixelSize: 18 }
                Row {
                    spacing: 16
                    SimpleTextField { width: 300; label: "Login"; placeHolderText: "name@example.org" }
                    SimpleTextField { width: 300; label: "Code"; text: "12345"; hasError: true }
                }
                Row {
                    spacing: 24
                    EditBox { width: 200; labelText: "Proxy"; placeHolderText: "host:port" }
                    BaseComboBox { width: 160; height: 30; model: [{ "text": "English" }, { "text": "Deutsch" }]; currentIndex: 0 }
                    HtmlText { width: 300; text: "Read the <a href='https://example.org'>manual</a> or write to <a href='mailto:help@example.org'>support</a>." }
                }
                HorisontalDelimiter { width: 860 }
                Row {
                    spacing: 24
                    Rectangle {
                        width: 130; height: 130; color: Styles.mainWindowBgColor
                        QmlCircleTimer { anchors.centerIn: parent; width: 110; height: 110; ttl: 65; timeLeft: 40 }
                    }
                    Waiter { width: 48; height: 48 }
                    ArrowTooltipDelegate { text: "A tooltip with a pointer"; arrowNormalX: 0; arrowNormalY: -1 }
                    RollView { width: 300; title: "Connection history"; statusMarkerColor: "#4CCE88"
                               content: Rectangle { height: 60; color: "#F4F8FF" } }
                }
            }
            NotificationListViewBottom {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10
                height: Math.max(1, contentHeight)
            }
        }
    }
}
