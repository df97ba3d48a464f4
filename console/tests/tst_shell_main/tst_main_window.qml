import QtQuick 2.12
import QtQuick.Window 2.2
import QtTest 1.12
import "qrc:/"
import "qrc:/services/AppEventManager"
import "qrc:/services/Environment"
import "qrc:/js/app.js" as App

// The shell's main window as the program makes it: hidden until everything
// is loaded, the signed-out size, closing that only hides, the tray's show
// and toggle, the UI-debug shortcut, the new-version banner and the
// signed-in page.
Item {
    id: host
    width: 100
    height: 100

    TextMetrics { id: metrics }

    TestCase {
        id: testCase
        name: "MainWindow"
        when: windowShown

        property var shell: null
        property var visibleAtFullLoad: []

        function recordVisibility() {
            visibleAtFullLoad.push(shell ? shell.visible : "no window yet");
        }

        function initTestCase() {
            AppEventManager.appFullLoaded.connect(recordVisibility);
            var component = Qt.createComponent("qrc:/main.qml");
            compare(component.status, Component.Ready, component.errorString());
            shell = component.createObject(null);
            verify(shell);
        }

        function cleanupTestCase() {
            AppEventManager.appFullLoaded.disconnect(recordVisibility);
            shell.destroy();
        }

        function page() {
            return findChild(shell.contentItem, "MainAppWindow");
        }

        function test_01_startsHiddenAndAppearsWhenLoaded() {
            // The load announces itself while the window is being made.
            compare(visibleAtFullLoad, ["no window yet"]);
            verify(shell.visible);
            compare(shell.objectName, "MainWindow");
            compare(shell.title, Transport.strProductName);
            compare(shell.contentItem.objectName, "MainWindowContentItem");
            verify(page());
            compare(shell.preloadList.length, 0);
        }

        function test_02_signedOutSize() {
            compare(shell.width, 645);
            compare(shell.height, 545);
            compare(shell.minimumWidth, 645);
            compare(shell.minimumHeight, 545);
            verify(findChild(page(), "DeviceListCoveringWaiter").visible);
            compare(findChild(page(), "DeviceListLoader").active, false);
            compare(findChild(page(), "DeviceListPage_HeaderArea").height, 64);
        }

        function test_03_closeHidesAndTheTrayBringsItBack() {
            shell.close();
            tryCompare(shell, "visible", false);
            Transport.showWindow();
            tryCompare(shell, "visible", true);
            Transport.iconActivated();
            tryCompare(shell, "visible", false);
            Transport.iconActivated();
            tryCompare(shell, "visible", true);
        }

        function test_04_unknownComponentIsIgnored() {
            shell.setLoaded("nothing");
            shell.setLoaded("dataApi");
            compare(shell.preloadList.length, 0);
        }

        function test_05_uiDebugShortcut_data() {
            return [{ tag: "production", environment: "PRODUCTION", toggles: false },
                    { tag: "test", environment: "TEST", toggles: true }];
        }
        function test_05_uiDebugShortcut(data) {
            shellEnvironment.use(data.environment);
            Environment.init();
            AppEventManager.appFullLoaded();
            shell.requestActivate();
            tryCompare(shell, "active", true);
            var title = Transport.strProductName;
            keySequence("Ctrl+D,Ctrl+M,Ctrl+U");
            compare(shell.title, data.toggles ? title + "(UI Debug)" : title);
            compare(page().debugModeUI, data.toggles);
            keySequence("Ctrl+D,Ctrl+M,Ctrl+U");
            compare(shell.title, title);
            compare(page().debugModeUI, false);
        }

        function test_06_newVersionBanner() {
            var banner = findChild(page(), "NewVersionMessageBlock");
            verify(!banner.visible);
            compare(banner.height, 0);
            AppEventManager.emitNewVersion("7.1.0.2", "https://download.example/7.pkg", 2);
            verify(banner.visible);
            verify(banner.height >= 48);
            compare(banner.url, "https://download.example/7.pkg");
            compare(findChild(page(), "NewVersionMessageText").text, "New version available 7.1.0.2");
            banner.visible = false;
            AppEventManager.emitNewVersion("7.2.0.0", "https://download.example/8.pkg", 1);
            verify(banner.visible);
            compare(banner.version, "7.2.0.0");
        }

        function test_07_sessionIsProlongedEveryNineMinutes() {
            var timers = [];
            for (var i = 0; i < page().resources.length; ++i) {
                var object = page().resources[i];
                if (object.interval !== undefined && object.repeat !== undefined)
                    timers.push(object);
            }
            compare(timers.length, 1);
            compare(timers[0].interval, 540000);
            verify(timers[0].running);
            verify(timers[0].repeat);
        }

        function test_08_signedInPage() {
            var user = findChild(shell, "UserInfo");
            verify(user);
            user.accountName = "tech@acme.example";
            user.isLogined = true;
            user.logedIn({ "accountName": "tech@acme.example" });
            compare(shell.width, 480);
            compare(shell.height, 650);
            // The cover fades out, then goes.
            tryVerify(function () { return !findChild(page(), "DeviceListCoveringWaiter").visible; }, 5000);
            compare(findChild(page(), "DeviceListLoader").active, true);
            verify(findChild(page(), "DeviceListSubPage"));
            compare(findChild(page(), "HeaderContantArea_UserName").text, "tech@acme.example");
            // The portal's name for the user is shown as typed.
            var name = findChild(page(), "HeaderContantArea_UserName");
            user.accountName = "<img src=\"qrc:/img/ui2/reload.png\"><b>Tech</b> One";
            compare(name.text, user.accountName);
            metrics.font = name.font;
            metrics.text = user.accountName;
            verify(Math.abs(name.implicitWidth - metrics.advanceWidth) < 2, name.implicitWidth + " for " + metrics.advanceWidth);
            user.accountName = "tech@acme.example";
            user.logout(true);
            compare(shell.width, 645);
            compare(shell.height, 545);
            verify(findChild(page(), "DeviceListCoveringWaiter").visible);
        }

        function test_09_onlineStatusFollowsXmpp() {
            var status = findChild(page(), "HeaderContantArea_OnlineStatus");
            compare(status.text, "Offline");
            Transport.xmppStatusChanged(1);
            compare(status.text, "Online");
            Transport.xmppStatusChanged(0);
            compare(status.text, "Offline");
        }

        function test_10_globalSettingsOnThisPlatform() {
            compare(Qt.platform.os, "linux");
            compare(GlobalSettings.fontSpacing(), 0);
            compare(GlobalSettings.pixelSize(20), 20);
        }
    }
}
