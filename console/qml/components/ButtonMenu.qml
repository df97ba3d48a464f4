import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls 2.12 as C2
import "../js/app.js" as App
import "../pages/settings"

// The header's user menu: About, Settings, Logout, Exit and, in UI-debug
// mode, Xmpp Reconnect. Each entry hides the menu, then runs its action.
C2.Popup {
    id: menu
    objectName: "MainPopupMenu"
    property bool logoutActionEnabled: false
    property bool logoutActionVisible: true
    property bool _uiDebug: false

    function setPos() {
        if (!visible || !parent)
            return;
        x = parent.width - width;
        y = parent.height + 5;
    }
    function userStateChanged(state) {
        logoutActionEnabled = state === true;
    }
    function hide() {
        close();
    }

    width: 204
    padding: 0
    modal: false
    closePolicy: C2.Popup.CloseOnEscape | C2.Popup.CloseOnPressOutside
    onAboutToShow: {
        _uiDebug = App.DebugModeUI;
        pageSize.target = App.AppSettings.win ? App.AppSettings.win : null;
    }
    onVisibleChanged: setPos()

    // The signed-in page announces its size changes.
    Connections {
        id: pageSize
        target: null
        ignoreUnknownSignals: true
        function onResize() {
            menu.setPos();
        }
    }

    C1.Action {
        id: aboutAction
        objectName: "MainPopupMenu_About_Action"
        text: qsTr("About")
        onTriggered: {
            App.log("MainPopupMenu: start show About");
            Transport.jsEvent("ShowAboutDialog", true);
        }
    }
    C1.Action {
        id: settingsAction
        objectName: "MainPopupMenu_Settings_Action"
        text: qsTr("&Settings")
        shortcut: StandardKey.Preferences
        onTriggered: SettingsPagePresentor.show()
    }
    C1.Action {
        id: logoutAction
        objectName: "MainPopupMenu_Logout_Action"
        text: qsTr("Sign &Out")
        enabled: menu.logoutActionEnabled
        onTriggered: {
            App.log("MainPopupMenu: start logout");
            Transport.jsRequestForLogout();
        }
    }
    C1.Action {
        id: exitAction
        objectName: "MainPopupMenu_Exit_Action"
        text: qsTr("E&xit")
        shortcut: StandardKey.Quit
        onTriggered: {
            App.log("MainPopupMenu: exit app");
            Transport.jsQuitApp();
        }
    }
    C1.Action {
        id: xmppReconnectAction
        text: "Xmpp Reconnect"
        onTriggered: {
            App.log("MainPopupMenu: start Xmpp Reconnect");
            Transport.jsEvent("XmppReconnect", true);
        }
    }

    // The native side confirmed the log-out that the menu asked for.
    Connections {
        target: Transport
        function onLogoutApproved() {
            if (App.UserNew)
                App.UserNew.logout();
        }
    }

    Rectangle {
        id: panel
        width: 180
        height: entries.height
        color: "white"
        border.width: 1
        border.color: "#cccccc"

        Column {
            id: entries
            width: parent.width

            Repeater {
                model: [
                    { "name": "MainPopupMenu_About", "label": qsTr("About"), "icon": "qrc:/img/brander/about.png",
                      "action": aboutAction },
                    { "name": "MainPopupMenu_Settings", "label": qsTr("Settings"),
                      "icon": "qrc:/img/brander/settings-icon-selected@2x.png", "small": true, "action": settingsAction },
                    { "name": "MainPopupMenu_Logout", "label": qsTr("Logout"), "icon": "qrc:/img/brander/logout.png",
                      "action": logoutAction, "logout": true },
                    { "name": "MainPopupMenu_Exit", "label": qsTr("Exit"), "icon": "qrc:/img/brander/exit.png",
                      "action": exitAction },
                    { "name": "xmppReconnect", "label": "Xmpp Reconnect", "icon": "", "action": xmppReconnectAction,
                      "debug": true }
                ]
                delegate: Rectangle {
                    id: entry
                    readonly property bool shown: modelData.debug ? menu._uiDebug
                                                                  : !modelData.logout || menu.logoutActionVisible
                    objectName: modelData.name
                    width: entries.width
                    height: shown ? 48 : 0
                    visible: shown
                    enabled: modelData.action.enabled
                    color: entryArea.containsMouse && enabled ? "#0D000000" : "#00ffffff"

                    Item {
                        x: 12
                        width: 48
                        height: 48
                        Image {
                            anchors.centerIn: parent
                            width: modelData.small ? 32 : 48
                            height: modelData.small ? 32 : 48
                            source: modelData.icon
                            visible: modelData.icon !== ""
                        }
                    }
                    Text {
                        x: 72
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.label
                        font.pixelSize: 15
                        color: entry.enabled ? "#333333" : "#999999"
                    }
                    MouseArea {
                        id: entryArea
                        objectName: modelData.name + "_Area"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            menu.hide();
                            modelData.action.trigger();
                        }
                    }
                }
            }
        }
    }
}
