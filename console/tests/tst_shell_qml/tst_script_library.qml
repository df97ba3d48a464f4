import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/app.js" as App

TestCase {
    id: testCase
    name: "ScriptLibrary"

    property var s: null

    Component {
        id: standInsComponent
        PortalStandIns {}
    }

    function init() {
        s = createTemporaryObject(standInsComponent, testCase);
        s.install();
    }

    function storedHistory() {
        return JSON.parse(s.communication.store["loginHistory"]);
    }

    function entries(part) {
        var data = storedHistory().data[part];
        return Object.keys(data).map(function (key) { return data[key]; });
    }

    // A stored v4 history whose entries carry the given times, then a start.
    function startWith(q8, vesk) {
        s.communication.store["loginHistory"] = JSON.stringify({ "v": 4, "data": { "Q8": q8, "VESK": vesk } });
        App.init();
    }

    function shownMessages() {
        var messages = [];
        for (var i = 0; i < globalNotificationsModel.rowCount(); ++i)
            messages.push(globalNotificationsModel.get(i).message);
        return messages;
    }

    function withRecordingHttp(run) {
        var real = App.Http;
        var sent = [];
        var record = function (name) {
            return function () {
                sent.push({ "name": name, "url": arguments[1] });
                return real[name].apply(real, arguments);
            };
        };
        App.Http = { "vesk": record("vesk"), "request": record("request"), "requestVesk": record("requestVesk") };
        try {
            run();
        } finally {
            App.Http = real;
        }
        return sent;
    }

    // ---- Login history ----------------------------------------------------

    function test_oldHistoryReplaced_data() {
        return [
            { tag: "version 3", text: JSON.stringify({ "v": 3, "data": { "Q8": { "a|b": {} }, "VESK": {} } }) },
            { tag: "no version", text: JSON.stringify({ "data": {} }) },
            { tag: "not json", text: "{broken" }
        ];
    }
    function test_oldHistoryReplaced(data) {
        s.communication.store["loginHistory"] = data.text;
        App.init();
        compare(storedHistory(), { "v": 4, "data": { "Q8": {}, "VESK": {} } });
        verify(s.events.historyChanges > 0);
        // Missing limits are stored with their defaults.
        compare(s.communication.store["credentialsNumberLimit"], "5");
        compare(s.communication.store["veskPortalLimit"], "5");
    }

    function test_historyLimits_data() {
        var portals = {}, accounts = {}, suite = {}, twoLocations = {};
        for (var i = 1; i <= 6; ++i) {
            portals["c" + i + ".euc1.portal.example|tech"] = { "accountName": "tech", "companySubDomain": "c" + i,
                "veskDomain": "euc1.portal.example", "lastLoginTime": i, "authMode": 2 };
            accounts["acme.euc1.portal.example|u" + i] = { "accountName": "u" + i, "companySubDomain": "acme",
                "veskDomain": "euc1.portal.example", "lastLoginTime": i, "authMode": 2 };
            suite["u" + i + "|s-msp"] = { "accountName": "u" + i, "companySubDomain": "s-msp", "envName": "TEST",
                "locationName": "EUC1", "lastLoginTime": i, "authMode": 1 };
            twoLocations["u" + i + "|s-msp"] = { "accountName": "u" + i, "companySubDomain": "s-msp", "envName": "TEST",
                "locationName": i % 2 ? "EUC1" : "US1", "lastLoginTime": i, "authMode": 1 };
        }
        return [
            { tag: "six portals", q8: {}, vesk: portals, part: "VESK", kept: 5, oldest: "c1" },
            { tag: "six accounts on one portal", q8: {}, vesk: accounts, part: "VESK", kept: 5, oldest: "u1" },
            { tag: "six suite accounts", q8: suite, vesk: {}, part: "Q8", kept: 5, oldest: "u1" },
            { tag: "three per location", q8: twoLocations, vesk: {}, part: "Q8", kept: 6, oldest: "" }
        ];
    }
    function test_historyLimits(data) {
        startWith(data.q8, data.vesk);
        var kept = entries(data.part);
        compare(kept.length, data.kept);
        if (data.oldest !== "") {
            verify(!kept.some(function (e) {
                return e.accountName === data.oldest || e.companySubDomain === data.oldest;
            }), "the oldest is dropped");
        }
    }

    // The history keeps what the recent-accounts lists show, never a secret.
    function test_historyHoldsNoSecrets() {
        App.init();
        var record = { "authMode": 2, "accountName": "tech", "companySubDomain": "acme",
                       "veskDomain": "euc1.portal.example", "locationName": "EUC1", "displayName": "Tech",
                       "ssoToken": "secret-token", "token": "t2", "password": "p",
                       "lastLogged": { "l": "tech", "p": "c2VjcmV0", "d": "acme" } };
        s.events.emitUserLogined(record);
        record.authMode = 1;
        record.companySubDomain = "s-msp";
        s.events.emitUserLogined(record);
        var text = s.communication.store["loginHistory"];
        verify(text.indexOf("secret") < 0 && text.indexOf("c2VjcmV0") < 0, text);
        var vesk = entries("VESK");
        compare(vesk.length, 1);
        compare(vesk[0].accountName, "tech");
        compare(vesk[0].envName, "TEST");
        verify(vesk[0].lastLoginTime > 0);
        ["ssoToken", "token", "password", "lastLogged"].forEach(function (field) {
            verify(!vesk[0].hasOwnProperty(field), field);
            verify(!entries("Q8")[0].hasOwnProperty(field), field);
        });
        compare(App.historyGetQ8Json().length, 1);
        compare(App.historyGetVeskJson()[0].companySubDomain, "acme");
    }

    // Entries stored by earlier builds lose their secrets at start.
    function test_storedSecretsDropped() {
        startWith({}, { "acme.euc1.portal.example|tech": { "accountName": "tech", "companySubDomain": "acme",
            "veskDomain": "euc1.portal.example", "lastLoginTime": 5, "ssoToken": "old-token",
            "lastLogged": { "l": "tech", "p": "cGFzcw==" } } });
        var text = s.communication.store["loginHistory"];
        verify(text.indexOf("old-token") < 0 && text.indexOf("cGFzcw==") < 0, text);
        compare(entries("VESK").length, 1);
    }

    function test_removeItems() {
        startWith({}, {
            "acme.euc1.portal.example|a": { "accountName": "a", "companySubDomain": "acme", "veskDomain": "euc1.portal.example", "lastLoginTime": 1 },
            "acme.euc1.portal.example|b": { "accountName": "b", "companySubDomain": "acme", "veskDomain": "euc1.portal.example", "lastLoginTime": 2 },
            "beta.euc1.portal.example|a": { "accountName": "a", "companySubDomain": "beta", "veskDomain": "euc1.portal.example", "lastLoginTime": 3 }
        });
        App.removeVESKLoginItem({ "accountName": "a", "companySubDomain": "acme", "veskDomain": "euc1.portal.example" });
        compare(entries("VESK").length, 2);
        App.removeVESKDomainItem({ "companySubDomain": "beta", "veskDomain": "euc1.portal.example" });
        compare(entries("VESK").length, 1);
        compare(entries("VESK")[0].accountName, "b");
    }

    function test_appState() {
        App.init();
        s.events.emitUserLogined({ "authMode": 2, "locationName": "US1", "accountName": "x" });
        compare(JSON.parse(s.communication.store["AppState"]), { "lastAuthMode": 2, "lastLocation": "US1" });
        // The next start without a stored record picks them up.
        s.environment.locationName = "EUC1";
        App.init();
        compare(s.authentication.authMode, 2);
        compare(s.environment.locationName, "US1");
    }

    // ---- Stored login record ------------------------------------------------

    function test_storedRecord_data() {
        return [
            { tag: "same environment", previous: "TEST", restored: true },
            { tag: "other environment", previous: "STAGING", restored: false }
        ];
    }
    function test_storedRecord(data) {
        s.communication.authRecord = { "accountName": "tech", "authMode": 2, "companySubDomain": "acme" };
        s.environment.previousName = data.previous;
        App.init();
        compare(s.authentication.restored !== null, data.restored);
        if (data.restored)
            compare(s.authentication.restored.accountName, "tech");
    }

    // ---- Domains and addresses ------------------------------------------------

    function test_parseDomain_data() {
        return [
            { tag: "three labels", text: "a.b.c", sub: "a", env: "b.c" },
            { tag: "one label", text: "abc", sub: "abc", env: null },
            { tag: "empty", text: "", sub: "", env: null }
        ];
    }
    function test_parseDomain(data) {
        compare(App.parseDomain(data.text), { "subDomain": data.sub, "envDomain": data.env });
    }

    function test_checkEnvDomain_data() {
        return [
            { tag: "company host", url: "https://acme.us1.portal.example/login", location: "US1" },
            { tag: "portal host of two labels", url: "portal.example", location: false },
            { tag: "with user and www", url: "http://me@www.acme.euc1.portal.example", location: "EUC1" },
            { tag: "unknown", url: "https://acme.other.example", location: false }
        ];
    }
    function test_checkEnvDomain(data) {
        App.init();
        compare(App.checkEnvDomain(data.url), data.location);
        App.setLocationByURL(data.url);
        compare(s.environment.locationName, data.location || "ONPREMISE");
    }

    function test_addresses() {
        compare(App.URLHelper.tree(), "https://acme.euc1.portal.example/api/rest/v1/structure/device-company-groups-tree");
        compare(App.URLHelper.groupDevices("a b&c"),
                "https://acme.euc1.portal.example/api/rest/v1/device-group/assigned-device-mdm-tokens-list?id=a%20b%26c");
        compare(App.URLHelper.loginQ8(), "https://suite.example/app/login");
        compare(App.URLHelper.loginPage(), "https://acme.euc1.portal.example/");
        compare(App.URLHelper.vuqaGetRelayUrl(), "");
        s.user.dureVezPortal = "https://tools.example";
        compare(App.URLHelper.vuqaGetRelayUrl(), "https://tools.example/api/v1/configuration/remote-control");
        compare(App.processErrorsMessage(["a", ["b", "c"], ""]), "a; b; c");
        compare(App.processErrorsMessage({ "password": ["too short"] }, "password"), "too short");
    }

    // A company sub-domain that is no DNS label gives no address and sends nothing.
    function test_badSubDomainSendsNothing_data() {
        return [{ tag: "slash", sub: "x/evil" }, { tag: "at", sub: "x@evil.example" }, { tag: "empty", sub: "" },
                { tag: "too long", sub: new Array(65).join("a") }];
    }
    function test_badSubDomainSendsNothing(data) {
        s.user.companySubDomain = data.sub;
        compare(App.URLHelper.tree(), "");
        compare(App.URLHelper.groupDevices("1"), "");
        var results = [];
        var sent = withRecordingHttp(function () {
            App.getRemoteControlConfiguration(undefined, function (r) { results.push(r); });
            App.requestVuqaRelayUrl(function (r) { results.push(r); });
        });
        compare(sent.length, 0);
        compare(results.length, 2);
        compare(results[0], { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.INVALID_ARGS });
        compare(results[1], { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.INVALID_ARGS });
    }

    // ---- Configuration and relay requests against a loopback server -------------

    function test_configuration_data() {
        var model = JSON.stringify({ "model": { "vuqa_api": { "service_url": "https://tools.example" } },
                                     "errors": [] });
        return [
            { tag: "success", status: 200, body: model, result: 1, code: 200, logouts: 0 },
            { tag: "401 signs out", status: 401, body: "", result: 0, code: 6, logouts: 1 },
            { tag: "403", status: 403, body: "", result: 0, code: 7, logouts: 0 },
            { tag: "500", status: 500, body: "", result: 2, code: 500, logouts: 0 },
            { tag: "empty answer", status: 200, body: "", result: 2, code: 3, logouts: 0 },
            { tag: "no model", status: 200, body: "{\"other\": 1}", result: 2, code: 2, logouts: 0 },
            { tag: "not json", status: 200, body: "<html>", result: 2, code: 2, logouts: 0 },
            { tag: "no connection", status: -1, body: "", result: 2, code: 4, logouts: 0 }
        ];
    }
    function test_configuration(data) {
        verify(httpServer.start());
        var result = null;
        if (data.status < 0) {
            App.getRemoteControlConfiguration(httpServer.closedUrl(), function (r) { result = r; });
            tryVerify(function () { return result !== null; }, 10000);
            compare(result, { "status": data.result, "code": data.code });
            return;
        }
        httpServer.answer(data.status, data.body);
        App.getRemoteControlConfiguration(httpServer.url(), function (r) { result = r; });
        tryVerify(function () { return result !== null; }, 10000);
        compare(result.status, data.result);
        compare(result.code, data.code);
        compare(s.user.logouts, data.logouts);
        var request = httpServer.request(0);
        compare(request.method, "GET");
        compare(request.path, "/api/rest/v1/configuration/remote-control");
        compare(request.headers["x-scope"], "acme");
        if (data.result === 1)
            compare(result.configuration.vuqa_api.service_url, "https://tools.example");
    }

    function test_relayAddress() {
        verify(httpServer.start());
        httpServer.answer(200, JSON.stringify({ "vuqa_relay": { "service_url": "https://relay.example" } }));
        var result = null;
        App.getVuqaRelayUrl_(httpServer.url(), function (r) { result = r; });
        tryVerify(function () { return result !== null; }, 10000);
        compare(result.status, App.RESULT.SUCCESS);
        compare(result.vuqa_relay_url, "https://relay.example");
        compare(s.user.vuqaRelayPortal, "https://relay.example");
        compare(httpServer.request(0).path, "/api/v1/configuration/remote-control");
        // Without a tools address there is nothing to ask, which is no
        // verification prompt.
        s.user.dureVezPortal = "";
        result = null;
        App.getVuqaRelayUrl_(undefined, function (r) { result = r; });
        compare(result, { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.INVALID_ARGS });
        compare(httpServer.requestCount(), 1);
    }

    // ---- Portal user changes --------------------------------------------------------

    function test_userChanges_data() {
        return [
            { tag: "deleted portal user", mode: 2, users: [{ "id": 7 }, { "id": 42, "isDeleted": true }],
              validate: 1, logouts: 1, validations: 0, message: "Your account has been deleted by the administrator" },
            { tag: "user not in the list", mode: 2, users: [{ "id": 7, "isDeleted": true }],
              validate: 0, logouts: 0, validations: 0, message: "" },
            { tag: "rights kept", mode: 2, users: [{ "id": 42 }], validate: 1, logouts: 0, validations: 1, message: "" },
            { tag: "suite user, session gone", mode: 1, users: [{ "isQ8User": true, "username": "42" }], validate: 0,
              logouts: 1, validations: 1,
              message: "Your permissions have been changed by the administrator or the session has expired" },
            { tag: "suite name of a portal user", mode: 1, users: [{ "isQ8User": false, "username": "42" }],
              validate: 0, logouts: 0, validations: 0, message: "" }
        ];
    }
    function test_userChanges(data) {
        App.init();
        s.user.authMode = data.mode;
        s.user.validateStatus = data.validate;
        s.communication.authRecord = { "accountName": "tech" };
        App.checkUserAuthByData(data.users);
        compare(s.events.logouts, data.logouts);
        compare(s.user.validations, data.validations);
        if (data.logouts > 0)
            compare(s.communication.authRecord, {});
        if (data.message !== "")
            tryVerify(function () { return shownMessages().indexOf(data.message) >= 0; }, 5000, data.message);
    }

    // ---- Script user ------------------------------------------------------------------

    function test_veskDomainChecked_data() {
        return [{ tag: "two labels", domain: "portal.example" }, { tag: "path in the label", domain: "x/y.euc1.portal.example" },
                { tag: "empty", domain: "" }];
    }
    function test_veskDomainChecked(data) {
        App.init();
        var result = null;
        var sent = withRecordingHttp(function () {
            App.User.veskLogin(data.domain, "tech", "pw", false, function (r) { result = r; });
        });
        compare(sent.length, 0);
        compare(result.code, App.ERROR_RESPONSE.INVALID_ARGS);
    }

    // Test credentials come from the environment only and never reach the log.
    function test_testCredentialsNotLogged() {
        App.DebugMode = true;
        App.init();
        s.environment.testCredentials = { "q8Email": "qa@suite.example", "q8Password": "hunter2-secret" };
        var sent = withRecordingHttp(function () {
            App.User.login("typed@suite.example", "typed", false, function () {});
        });
        compare(sent.length, 1);
        compare(sent[0].url, "https://suite.example/auth/");
        verify(s.log.contains("Login: use test password"));
        verify(!s.log.contains("hunter2-secret"));
        verify(!s.log.contains("qa@suite.example"));
        // Outside debug mode the typed account is sent.
        App.DebugMode = false;
        App.init();
        compare(s.environment.enabledTestCredentials, false);
    }
}
