import QtQuick 2.12
import QtQml 2.2
import QtQuick.Controls 1.4
import QtQuick.Window 2.2
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.3
import "."
import "models"
import "services"
import "components"
import "models/dev"
import "js/app.js" as App
import "qrc:/qml_js_tools/js/misc.js" as Misc
import "services/AppEventManager"
import "services/LogService"
import "services/StatisticService"
import "services/UserAuthenticationService"
import "services/QtCommunicationService"
import "services/Environment"
import "services/RemoteActionDataProvider"
import "qrc:/qml_user_notifications/qml"
import "qrc:/qml_styles/Styles"

// The console's main window. It starts hidden, loads the compiled style,
// readies the script library and the portal services, loads the signed-in
// page app.qml and shows itself once everything is loaded; then the
// automatic log-in runs. Its close button only hides it: the program ends
// through the tray's or the menu's "Exit". On a desktop without a tray the
// application object takes the close request and ends the console instead.
ApplicationWindow {
    id: appShell
    objectName: "MainWindow"

    property ApplicationWindow mainWindow: appShell
    property Item mainWindowItem: appShell.contentItem
    property var app: App
    property var preloadList: ["appShell"]
    property var qtCommunicationService
    property int defWidth
    property int defHeight
    property var lastVisibility

    visible: false
    title: Transport.strProductName

    function qml_start() {
        App.DebugMode = DebugMode;
        App.DebugModeUI = DebugMode;
        App.QmlLogEnabled = QmlLogEnabled;
        AppEventManager.qtCommunicationService = QtCommunicationService;
        appShell.qtCommunicationService = QtCommunicationService;
        setWindowLoginSize();
        setLoaded("appShell");
    }

    function setLoaded(compName) {
        var index = preloadList.indexOf(compName);
        if (index < 0)
            return;
        preloadList.splice(index, 1);
        preloadListChanged();
    }

    onPreloadListChanged: {
        if (preloadList.length === 0)
            loadApp();
    }

    function loadApp() {
        App.DebugMode = DebugMode;
        App.DebugModeUI = DebugMode;
        App.QmlLogEnabled = QmlLogEnabled;
        App.TakeOverVncOnly = TakeOverVncOnly;
        App.HuxVersion = HuxVersion;
        App.Branding = Branding;
        App.ENV = Environment;
        App.con = LogService;
        App.logMirvak = StatisticService;
        App.QtApi = QtCommunicationService;
        App.Api = dataApi;
        App.EventManager = AppEventManager;
        App.UserAuthenticationService = UserAuthenticationService;
        App.UserNew = userNew;
        LogService.time("JS APP.INIT time:");
        App.init();
        LogService.isProductionEnvironment = Environment.isProduction();
        LogService.timeEnd("JS APP.INIT time:");
        allApp.source = "qrc:/app.qml";
    }

    function _applySize(width, height) {
        minimumWidth = width;
        minimumHeight = height;
        defWidth = width;
        defHeight = height;
        if (lastVisibility === Window.Windowed) {
            appShell.width = defWidth;
            appShell.height = defHeight;
        } else if (lastVisibility === Window.Maximized) {
            appShell.showMaximized();
        }
    }

    // Signed out.
    function setWindowLoginSize() {
        _applySize(645, 545);
    }

    // Signed in, with the device list.
    function setWindowSizeList() {
        _applySize(480, 650);
    }

    onClosing: {
        LogService.log("Closing");
        close.accepted = false;
        appShell.hide();
    }

    onVisibilityChanged: {
        if (lastVisibility === Window.Maximized && visibility === Window.Windowed) {
            appShell.width = defWidth;
            appShell.height = defHeight;
        }
        lastVisibility = visibility;
    }

    Component.onCompleted: {
        RemoteActionDataProvider.init();
        contentItem.objectName = "MainWindowContentItem";
    }

    Connections {
        target: Transport
        function onShowWindow() {
            LogService.log("Show window");
            appShell.show();
        }
        function onIconActivated() {
            LogService.log("Icon activated");
            if (appShell.visible)
                appShell.hide();
            else
                appShell.show();
        }
    }

    Connections {
        target: AppEventManager
        function onAppFullLoaded() {
            appShell.visible = true;
        }
    }

    StyleLoader {
        id: styleLoader
        visible: false
        Component.onCompleted: active = true
        onLoaded: appShell.qml_start()
    }

    Loader {
        id: allApp
        objectName: "AppLoader"
        anchors.fill: parent
        asynchronous: false
        visible: true
        onLoaded: {
            LogService.log("Loader:allApp app.qml LOADED");
            AppEventManager.emitApplicationFullLoaded();
        }
    }

    Timer {
        id: loadAppPromise
        interval: 16
        running: false
        repeat: false
        onTriggered: {
            LogService.time("App.QML by TIMER");
            allApp.source = "qrc:/app.qml";
            LogService.timeEnd("App.QML by TIMER");
        }
    }

    ClipboardText {
        id: clipboardText
    }

    // Developers' switch of the signed-in page's debug marks; off in
    // production.
    Shortcut {
        id: logModeShortcut
        enabled: false
        sequence: "Ctrl+D,Ctrl+M,Ctrl+U"
        context: Qt.ApplicationShortcut
        onActivated: {
            LogService.log("LOG MODE DISABLED");
            App.DebugModeUI = !App.DebugModeUI;
            if (App.AppSettings.win)
                App.AppSettings.win.debugModeUI = App.DebugModeUI;
            appShell.title = App.DebugModeUI ? Transport.strProductName + "(UI Debug)" : Transport.strProductName;
        }
    }

    Connections {
        target: AppEventManager
        function onAppFullLoaded() {
            logModeShortcut.enabled = !Environment.isProduction();
        }
    }

    Connections {
        target: AppEventManager
        function onUsersChanges(users) {
            LogService.log("AppEventManager onUsersChanges");
            App.checkUserAuthByData(users);
        }
        function onUserLogout() {
            LogService.log("AppEventManager onUserLogout");
            appShell.setWindowLoginSize();
        }
        function onUserLogined(jsonUser) {
            LogService.log("AppEventManager onUserLogined");
        }
    }

    Connections {
        target: AppEventManager
        function onAppFullLoaded() {
            LogService.log("START AUTOLOGIN - by AppEventManager:onAppFullLoaded in UserAuthenticationService(main.qml)");
            UserAuthenticationService.autologin();
        }
    }

    Connections {
        target: UserAuthenticationService
        function onUserAuthenticated(UserData) {
            userNew.onLoggedIn(UserData);
        }
    }

    Connections {
        target: Transport
        function onClientSettingsChanged() {
            userNew.updateConfiguration(UserAuthenticationService.userIdentity.identityData);
        }
    }

    User {
        id: userNew
        objectName: "UserInfo"
        onLogedIn: {
            LogService.log("USER On logged IN");
            AppEventManager.emitUserLogined(jsonUser);
            appShell.setWindowSizeList();
        }
        onLogedOut: {
            LogService.log("USER On logged OUT");
            UserAuthenticationService.restoreAuthData(jsonUser);
            AppEventManager.emitUserLogout();
        }
    }

    Api {
        id: dataApi
        Component.onCompleted: appShell.setLoaded("dataApi")
    }

    NotificationListViewBottom {
        height: contentHeight
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
