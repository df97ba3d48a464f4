import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/app.js" as App
import "qrc:/services/AppEventManager"
import "qrc:/services/Environment"
import "qrc:/services/LogService"
import "qrc:/services/QtCommunicationService"
import "qrc:/services/StatisticService"
import "qrc:/components"

TestCase {
    id: testCase
    name: "Services"

    PortalSession { id: session }
    ClipboardText { id: clipboard }

    SignalSpy { id: portalEvents; target: AppEventManager; signalName: "portalEvent" }
    SignalSpy { id: devicesChanges; target: AppEventManager; signalName: "devicesChanges" }
    SignalSpy { id: usersChanges; target: AppEventManager; signalName: "usersChanges" }
    SignalSpy { id: groupsLinks; target: AppEventManager; signalName: "groupsLinksChanged" }
    SignalSpy { id: fullLoaded; target: AppEventManager; signalName: "appFullLoaded" }

    function init() {
        session.start();
        nativeSide.clearLog();
        nativeSide.clearOpenedUrls();
        [portalEvents, devicesChanges, usersChanges, groupsLinks, fullLoaded].forEach(function (spy) { spy.clear(); });
    }

    // ---- the log masks secrets ------------------------------------------------

    function test_cut_data() {
        return [
            { tag: "a suite password", kind: "Q8_PLAIN_PASS", text: "p&ss=w:rd", gone: ["p&ss", "w:rd"], kept: [] },
            { tag: "a suite form", kind: "Q8_PLAIN_PASS", text: "email=a%40b.example&password=s3cr%26t",
              gone: ["s3cr"], kept: ["email=a%40b.example"] },
            { tag: "a login record", kind: "AuthDataLastLogged",
              text: JSON.stringify({ "accountName": "me", "ssoToken": "T0K3N",
                                     "lastLogged": { "l": "me", "p": "c2VjcmV0", "d": "acme" } }),
              gone: ["c2VjcmV0", "T0K3N"], kept: ["\"l\":\"me\"", "acme"] }
        ];
    }

    function test_cut(data) {
        var masked = LogService.cut(data.text, data.kind);
        data.gone.forEach(function (secret) { verify(masked.indexOf(secret) < 0, masked); });
        data.kept.forEach(function (plain) { verify(masked.indexOf(plain) >= 0, masked); });
    }

    function test_noSecretReachesTheLog() {
        var record = {
            "accountName": "tech@acme.example", "ssoToken": "SSO-TOKEN-1", "token": "TOKEN-2",
            "qad_token": "QAD-TOKEN-3", "password": "PLAIN-PASS-4", "veskPassword": "PLAIN-PASS-5",
            "lastLogged": { "l": "tech@acme.example", "p": "U1RPUkVELVBBU1M=", "d": "acme" },
            "configuration": { "xmpp": { "password": "XMPP-PASS-6" } },
            "note": "link hux://dev@kv.test?params=TElOSy1UT0tFTg"
        };
        QtCommunicationService.setAuthData(record);
        AppEventManager.emitUserLogined(record);
        LogService.log("form", "email=tech%40acme.example&password=PLAIN-PASS-7");
        LogService.info(JSON.stringify(record));
        verify(nativeSide.logContains("tech@acme.example"));
        ["SSO-TOKEN-1", "TOKEN-2", "QAD-TOKEN-3", "PLAIN-PASS-4", "PLAIN-PASS-5", "U1RPUkVELVBBU1M=",
         "XMPP-PASS-6", "TElOSy1UT0tFTg", "PLAIN-PASS-7"].forEach(function (secret) {
            verify(!nativeSide.logContains(secret), secret);
            verify(LogService.logArray.join("\n").indexOf(secret) < 0, secret);
        });
    }

    function test_logArrayIsBounded() {
        var limit = LogService.logArrayLimit;
        LogService.logArrayLimit = 5;
        for (var i = 0; i < 12; ++i)
            LogService.log("line", i);
        compare(LogService.logArray.length, 5);
        compare(LogService.logArray[4], "line 11");
        LogService.logArrayLimit = limit;
    }

    function test_timer() {
        LogService.time("load");
        LogService.timeEnd("load");
        verify(nativeSide.logContains("load "));
        LogService.timeEnd("never started");
        verify(!nativeSide.logContains("never started"));
    }

    // ---- stored data ------------------------------------------------------------

    function test_storedData() {
        QtCommunicationService.saveData("k", { "a": 1 });
        compare(nativeSide.storedValue("k"), "{\"a\":1}");
        QtCommunicationService.saveData("t", "plain text");
        compare(QtCommunicationService.getData("t"), "plain text");
        QtCommunicationService.setAuthData({ "accountName": "me", "configuration": { "a": 1 } });
        compare(nativeSide.storedAuthData(), { "accountName": "me" });
        compare(QtCommunicationService.getAuthData(), { "accountName": "me" });
    }

    // ---- environment --------------------------------------------------------------

    function environments(name, locations) {
        return JSON.stringify({ "name": name, "default_location": "EUC1", "locations": locations });
    }

    function test_environmentFollowsTheExport() {
        var both = {
            "EUC1": { "veskDomain": "euc1.veskportal.example", "q8Domain": "euc1.q8suite.example", "locationName": "EUC1" },
            "US1": { "veskDomain": "us1.veskportal.example", "q8Domain": "us1.q8suite.example", "locationName": "US1" }
        };
        nativeSide.setEnvironments(environments("PRODUCTION", both));
        Environment.init();
        verify(Environment.isProduction());
        compare(Environment.getName(), "PRODUCTION");
        compare(Object.keys(Environment.getLocations()).sort(), ["EUC1", "US1"]);
        compare(Environment.getLocationName(), "EUC1");
        compare(Environment.getVeskDomain(), "euc1.veskportal.example");
        compare(Environment.getPosibleDomains().vesk.sort(), ["euc1.veskportal.example", "us1.veskportal.example"]);
        // The name of the run before (the session's TEST) is remembered.
        compare(Environment.getPreviousName(), "TEST");
        verify(Environment.isNameChanged());

        Environment.setCurrentLocation("US1");
        compare(Environment.getQ8Domain(), "us1.q8suite.example");
        verify(!Environment.isRigthLocationName("ONPREMISE"));
        Environment.setCurrentLocation("ONPREMISE");
        compare(Environment.getLocationName(), "ONPREMISE");
        compare(Environment.getVeskDomain(), "");
        Environment.setVeskDomain("portal.corp.example");
        compare(Environment.getVeskDomain(), "portal.corp.example");
        Environment.setCurrentLocation("MARS");
        compare(Environment.getLocationName(), "ONPREMISE");

        nativeSide.setEnvironments(environments("TEST", { "EUC1": both.EUC1 }));
        Environment.init();
        verify(!Environment.isProduction());
        compare(Object.keys(Environment.getLocations()), ["EUC1"]);

        nativeSide.setEnvironments("{broken");
        Environment.init();
        compare(Environment.getLocations(), {});
        verify(!Environment.isProduction());
    }

    function test_testCredentialsOnlyFromSettings() {
        Environment.useTestCredentials(true);
        verify(!Environment.enabledTestCredentials);
        compare(Environment.testCredentials, {});
        Transport.setValue(Environment.testCredentialsKey,
                           JSON.stringify({ "veskDomain": "acme.test.veskportal.example", "veskLogin": "t@acme.example",
                                            "veskPassword": "TEST-PASS-1" }));
        Environment.useTestCredentials(true);
        verify(Environment.enabledTestCredentials);
        compare(Environment.testCredentials.veskLogin, "t@acme.example");
        Environment.useTestCredentials(false);
        verify(!Environment.enabledTestCredentials);
        compare(Environment.testCredentials, {});
        verify(!nativeSide.logContains("TEST-PASS-1"));
        Transport.setValue(Environment.testCredentialsKey, "");
    }

    // ---- communication service ------------------------------------------------------

    function test_remoteAction() {
        QtCommunicationService.doRemoteAction("t", 0);
        verify(nativeSide.logContains("doRemoteAction:"));
        compare(nativeSide.calls[0], { "name": "sigRemoteAction", "token": "t", "type": 0 });
    }

    function test_serverFunctions_data() {
        return [
            { tag: "companies", name: "eventCompaniesChanges", arg: { "companiesChanges": [1] },
              spy: null, args: null },
            { tag: "devices", name: "updateDevicesInfoByTokens", arg: { "tokens": ["a"] },
              spy: "devices", args: ["a"] },
            { tag: "users", name: "updateUsersInfoByUsers", arg: { "users": [{ "id": 7 }] },
              spy: "users", args: [{ "id": 7 }] },
            { tag: "group links", name: "updateGroupLinksInfoByIds", arg: { "ids": ["3", "7"] },
              spy: "groupsLinks", args: ["3", "7"] },
            { tag: "groups", name: "updateGroupsInfoByIds", arg: { "ids": ["5"] }, spy: null, args: null },
            { tag: "device changes", name: "eventDevicesChanges", arg: { "deviceChanges": true }, spy: null, args: null }
        ];
    }

    // As the main window calls them: by name, with one JS object.
    function test_serverFunctions(data) {
        verify(nativeSide.callService(QtCommunicationService, data.name, data.arg));
        compare(portalEvents.count, 1);
        compare(portalEvents.signalArguments[0][0], data.name);
        compare(portalEvents.signalArguments[0][1], data.arg);
        var spies = { "devices": devicesChanges, "users": usersChanges, "groupsLinks": groupsLinks };
        if (data.spy) {
            compare(spies[data.spy].count, 1);
            compare(spies[data.spy].signalArguments[0][0], data.args);
        }
    }

    function test_communicationServiceShape() {
        compare(QtCommunicationService.objectName, "QtCommunicationService");
        compare(typeof QtCommunicationService.groupsChanges, "undefined");
        ignoreWarning(/No such method .*groupsChanges/);
        verify(!nativeSide.callService(QtCommunicationService, "groupsChanges", {}));
    }

    function test_fullLoadedOnce() {
        var before = AppEventManager.applicationFullLoaded;
        QtCommunicationService.onFullLoaded();
        QtCommunicationService.onFullLoaded();
        compare(fullLoaded.count, before ? 0 : 1);
        verify(AppEventManager.applicationFullLoaded);
    }

    function test_signInState() {
        AppEventManager.emitUserLogined({ "accountName": "me" });
        verify(AppEventManager.isLogedIn);
        AppEventManager.emitUserLogout();
        verify(!AppEventManager.isLogedIn);
    }

    // ---- statistics ------------------------------------------------------------------

    function test_statistics() {
        StatisticService.eventApi("DEVICE LIST", "Loaded", { "co_1label": "count", "co_1": 5 });
        StatisticService.eventApiError("LOGIN Q8", "NO_CONNECTION", { "userMessage": "no", "password": "PW-9" });
        compare(nativeSide.calls.length, 2);
        compare(nativeSide.calls[0].severity, 1);
        compare(nativeSide.calls[0].event, { "name": "DEVICE LIST", "message": "Loaded", "co_1label": "count", "co_1": 5,
                                         "type": "info" });
        compare(nativeSide.calls[1].severity, 3);
        compare(nativeSide.calls[1].event.name, "LOGIN Q8");
        compare(nativeSide.calls[1].event.type, "error");
        verify(nativeSide.calls[1].event.password !== "PW-9");
    }

    // ---- clipboard and the desktop opener ----------------------------------------------

    function test_clipboard() {
        clipboard.set("copied text");
        compare(nativeSide.clipboardText(), "copied text");
    }

    function test_onlyHttpsLeavesForTheDesktop_data() {
        return [
            { tag: "https", url: "https://acme.test.veskportal.example/", opened: true },
            { tag: "http", url: "http://acme.test.veskportal.example/", opened: false },
            { tag: "session link", url: "hux://dev@kv.test?params=abc", opened: false },
            { tag: "viewer link", url: "lumov://dev@kv.test?params=abc", opened: false },
            { tag: "secure viewer link", url: "lumovc://dev@kv.test", opened: false },
            { tag: "file", url: "file:///etc/passwd", opened: false },
            { tag: "no host", url: "https:///x", opened: false }
        ];
    }

    function test_onlyHttpsLeavesForTheDesktop(data) {
        compare(QtCommunicationService.openUrlExternally(data.url), data.opened);
        compare(nativeSide.openedUrls().length, data.opened ? 1 : 0);
    }
}
