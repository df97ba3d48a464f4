import QtQuick 2.12
import QtTest 1.2
import Qml.Settings 1.0
import "qrc:/pages/settings"
import "qrc:/services/AppEventManager"

SettingsShell {
    id: shell

    SettingsDriver {
        name: "SettingsDialog"
        shell: shell

        function init() {
            settingsTest.setPrinters(["Office", "Lab"], "Office");
            settingsTest.storePrinter("Office");
        }

        function test_opensOnTheFirstPageWithSaveDisabled() {
            open();
            compare(panel.currentIndex, 0);
            compare(part("panelsList").count, 3);
            verify(!saveButton().enabled);
            verify(part("languageComboBox").visible);
        }

        function test_reopeningShowsTheStoredValues() {
            storeLocalProxy({});
            open();
            proxyPage();
            typeInto("host", "other.example");
            compare(proxyModel().host, "other.example");
            verify(saveButton().enabled);
            closeDialog();
            open();
            proxyPage();
            compare(field("host").text, "proxy.example");
            verify(!saveButton().enabled);
            compare(settingsTest.storedProxy().host, "proxy.example");
        }

        function test_doNotUseAfterAWrongHostRestoresAndClears() {
            storeLocalProxy({});
            open();
            proxyPage();
            typeInto("host", "");
            typeInto("port", "8080");
            save();
            tryVerify(function () { return errorShown("host"); });
            verify(QmlAppSettingsModel.hasErrorGlobal);
            verify(!saveButton().enabled);

            mouseClick(part("rb_doNotUseProxy"));
            compare(proxyModel().proxyMode, QmlProxySettingsModel.DoNotUse);
            compare(field("host").text, "proxy.example");
            compare(field("port").text, "3128");
            verify(!errorShown("host"));
            verify(!QmlAppSettingsModel.hasErrorGlobal);
            verify(saveButton().enabled);
        }

        function test_emptyHostSelectsTheProxyPageAndFocusesIt() {
            open();
            proxyPage();
            mouseClick(part("rb_useLocalProxy"));
            compare(proxyModel().proxyMode, QmlProxySettingsModel.UseLocal);
            typeInto("port", "3128");
            page(0);
            save();
            tryCompare(panel, "currentIndex", 1);
            tryVerify(function () { return field("host").hasActiveFocus; });
            verify(errorShown("host"));
            compare(part("host_inputField_error").text, "Wrong host address");
            verify(dialog.isOpened);
            // Typing clears the error.
            keyClick("h");
            tryVerify(function () { return !errorShown("host"); });
        }

        function test_authenticationOffRestoresTheCredentials() {
            storeLocalProxy({ "auth": true, "user": "tech", "password": "pw" });
            open();
            proxyPage();
            typeInto("user", "");
            save();
            tryVerify(function () { return errorShown("user"); });
            compare(part("user_inputField_error").text, "User name is incorrect");

            mouseClick(part("chb_useAuthentication"));
            verify(!proxyModel().useAuthentication);
            compare(field("user").text, "tech");
            compare(field("password").text, "pw");
            verify(!errorShown("user"));
        }

        function test_printerSaveNeedsNoRestart() {
            open();
            var before = settingsTest.restartRequests;
            page(2);
            part("printerComboBox").setCurrentIndex(1);
            compare(QmlAppSettingsModel.advancedSettings.currentPrinter, 1);
            save();
            tryCompare(dialog, "isOpened", false);
            compare(settingsTest.storedPrinter(), "Lab");
            compare(settingsTest.restartRequests, before);
        }

        function test_languageSaveAsksForARestart() {
            open();
            var before = settingsTest.restartRequests;
            part("languageComboBox").setCurrentIndex(1);
            compare(QmlAppSettingsModel.languageSettings.currentLanguage, 10);
            verify(part("languageNotice").visible);
            compare(part("languageNotice").text, "Your language will be changed, restart of the application is required");
            save();
            tryCompare(dialog, "isOpened", false);
            compare(settingsTest.storedLanguage(), 10);
            compare(settingsTest.restartRequests, before + 1);
            open();
            verify(part("languageNotice").visible);
            compare(part("languageNotice").text, "The language will change after you restart the application");
        }

        function test_failedLanguageWriteKeepsTheDialogOpen() {
            settingsTest.failLanguageWrites(true);
            open();
            part("languageComboBox").setCurrentIndex(1);
            save();
            tryVerify(function () { return part("SaveSettingsError").visible; });
            compare(part("SaveSettingsError").text, "The settings could not be saved.");
            verify(dialog.isOpened);
            compare(settingsTest.storedLanguage(), 9);
        }

        function test_activeSessionsWarning_data() {
            return [
                { tag: "modified, logged in", modified: true, loggedIn: true, shown: true },
                { tag: "modified, logged out", modified: true, loggedIn: false, shown: false },
                { tag: "unmodified, logged in", modified: false, loggedIn: true, shown: false },
            ];
        }
        function test_activeSessionsWarning(data) {
            AppEventManager.isLogedIn = data.loggedIn;
            open();
            proxyPage();
            if (data.modified)
                mouseClick(part("rb_useLocalProxy"));
            compare(part("activeSessionsWarning").visible, data.shown);
            AppEventManager.isLogedIn = false;
        }
    }
}
