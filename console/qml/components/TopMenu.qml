import QtQuick 2.12
import QtQuick.Controls 2.12 as C2
import "../js/app.js" as App

// A classic menu bar: File (log-out, exit) and Help (about and, in UI-debug
// mode, the debug log window).
Item {
    id: menuContainer
    property bool _logoutEnabled: false
    property var _debugLog: null
    property bool _uiDebug: false

    function userStateChanged(state) {
        _logoutEnabled = state === true;
    }
    function _showDebugLog() {
        App.log("TopMenu: start show DEBUG CONSOLE");
        if (_debugLog) {
            _debugLog.show();
            _debugLog.raise();
            return;
        }
        var component = Qt.createComponent("../models/ConsoleWindow.qml");
        if (component.status === Component.Ready)
            _debugLog = component.createObject(null);
        else
            App.log("TopMenu: debug log window:", component.errorString());
    }

    implicitHeight: 20
    width: parent ? parent.width : implicitWidth
    enabled: false
    onEnabledChanged: App.log("TopMenu: is enabled:", enabled)
    Component.onCompleted: enabled = true

    C2.Action {
        id: exitAction
        text: qsTr("E&xit")
        shortcut: StandardKey.Quit
        onTriggered: {
            App.log("TopMenu: exit app");
            Transport.jsQuitApp();
        }
    }
    C2.Action {
        id: logoutAction
        text: qsTr("Sign &Out")
        enabled: menuContainer._logoutEnabled
        onTriggered: {
            App.log("TopMenu: start logout");
            if (App.UserNew)
                App.UserNew.logout();
        }
    }
    C2.Action {
        id: aboutAction
        text: qsTr("&About")
        onTriggered: {
            App.log("TopMenu: start show About");
            Transport.jsEvent("ShowAboutDialog", true);
        }
    }

    C2.MenuBar {
        id: bar
        anchors.fill: parent
        C2.Menu {
            id: fileMenu
            title: qsTr("&File")
            C2.MenuItem { action: logoutAction }
            C2.MenuItem { action: exitAction }
        }
        C2.Menu {
            id: helpMenu
            title: qsTr("&Help")
            onAboutToShow: menuContainer._uiDebug = App.DebugModeUI
            C2.MenuItem { action: aboutAction }
            C2.MenuItem {
                objectName: "TopMenu_ShowDebugLog"
                text: qsTr("Show Debug Log")
                visible: menuContainer._uiDebug
                height: visible ? implicitHeight : 0
                onTriggered: menuContainer._showDebugLog()
            }
        }
    }
}
