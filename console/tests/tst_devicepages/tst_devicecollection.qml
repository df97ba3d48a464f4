import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/app.js" as App
import "qrc:/models"
import "../../../portal/tests/tst_portalservices"

TestCase {
    id: testCase
    name: "DeviceCollection"

    PortalSession { id: session }

    Component {
        id: collectionComponent
        DeviceCollection {}
    }

    function cleanup() {
        fakePortal.clearFaults();
        nativeSide.clear();
    }

    function waitForLoad(collection) {
        tryVerify(function () { return !collection.loadRunning; }, 120000, "the load ends");
    }

    // A collection whose first load has ended.
    function loaded(devices) {
        session.start(devices);
        var collection = createTemporaryObject(collectionComponent, testCase);
        verify(collection);
        waitForLoad(collection);
        return collection;
    }

    function reload(collection) {
        collection.reload();
        verify(collection.loadRunning);
        waitForLoad(collection);
    }

    function test_firstLoadOfThreePages() {
        var collection = loaded(6998);
        compare(nativeSide.tokens().length, 7000);
        compare(collection.count, 7000);
        compare(collection.currentCount, 7000);
        compare(collection.getInformationForList(), "7000 devices");
        compare(nativeSide.notifications, []);
    }

    // One page that fails or has the wrong shape: its error text, and the
    // list stays as it was.
    function test_singlePageFailure_data() {
        return [
            { tag: "no connection", fault: "NoAnswer", text: "Connection problems on load device list" },
            { tag: "server error", fault: "ServerError", text: "Server returned error with code "
                                                               + App.ERROR_RESPONSE.CODE_500 },
            { tag: "not JSON", fault: "NotJson", text: "Load device list error: wrong response data" },
            { tag: "data not a list", answer: "{\"data\": 5}", text: "Load device list error: wrong response data" },
            { tag: "a list, not an object", answer: "[1, 2]", text: "Load device list error: wrong response data" },
            { tag: "empty body", answer: "", text: "Load device list error: empty response data" }
        ];
    }

    function test_singlePageFailure(data) {
        var collection = loaded(0);
        var before = nativeSide.tokens();
        compare(before.length, 2);
        if (data.fault)
            verify(fakePortal.setFault("DevicePages", data.fault));
        else
            fakePortal.answerNext(200, data.answer);
        reload(collection);
        compare(nativeSide.notifications, [data.text]);
        compare(nativeSide.tokens(), before);
        compare(collection.loading, false);
    }

    function test_secondOfThreePagesFails() {
        session.start(6998);
        verify(fakePortal.setFault("DevicePages", "ServerError", 1));
        var collection = createTemporaryObject(collectionComponent, testCase);
        waitForLoad(collection);
        compare(nativeSide.notifications, ["Not all devices loaded"]);
        compare(nativeSide.tokens().length, 4000);
        compare(collection.count, 4000);
    }

    function test_unauthorizedSignsOutQuietly() {
        var collection = loaded(0);
        verify(fakePortal.setFault("DevicePages", "Unauthorized"));
        reload(collection);
        compare(session.user.logouts, 1);
        compare(nativeSide.notifications, []);
        compare(nativeSide.tokens().length, 2);
    }

    // A reload merges the pages: no session closes, the device on the last
    // page keeps its state, and what the portal dropped goes after the last
    // page.
    function test_reloadKeepsSessionsAndDropsDeletedDevices() {
        var collection = loaded(6998);
        var tokens = nativeSide.tokens();
        var onLastPage = tokens[6500];
        var deleted = tokens[10];
        verify(nativeSide.connectSession(onLastPage));
        var connected = nativeSide.status(onLastPage);
        verify(fakePortal.removeDevice(deleted));
        reload(collection);
        compare(nativeSide.closedSessions, []);
        compare(nativeSide.status(onLastPage), connected);
        compare(nativeSide.tokens().length, 6999);
        verify(nativeSide.tokens().indexOf(deleted) < 0);
        compare(collection.count, 6999);
        compare(nativeSide.notifications, []);
    }

    function test_reloadWithAFailedPageRemovesNothing() {
        var collection = loaded(6998);
        var deleted = nativeSide.tokens()[10];
        verify(fakePortal.removeDevice(deleted));
        verify(fakePortal.setFault("DevicePages", "ServerError", 1));
        reload(collection);
        compare(nativeSide.notifications, ["Not all devices loaded"]);
        compare(nativeSide.tokens().length, 7000);
        verify(nativeSide.tokens().indexOf(deleted) >= 0);
    }

    // The older load's late failure lands after the newer load: it is
    // dropped, neither told nor merged.
    function test_aNewerLoadSupersedesTheRunningOne() {
        var collection = loaded(0);
        var requests = fakePortal.requestCount("DevicePages");
        fakePortal.answerNext(500, "{}", 2000);
        collection.reload();
        tryVerify(function () { return fakePortal.requestCount("DevicePages") === requests + 1; }, 30000);
        collection.reload();
        waitForLoad(collection);
        wait(3000);
        compare(fakePortal.requestCount("DevicePages"), requests + 2);
        compare(nativeSide.notifications, []);
        compare(nativeSide.tokens().length, 2);
        compare(collection.loadRunning, false);
    }

    function shownTokens() {
        var out = [];
        for (var row = 0; row < DeviceListModel.rowCount(); ++row)
            out.push(DeviceListModel.data(DeviceListModel.index(row, 0), 256 + 7));
        return out.sort();
    }

    function test_onlineModeShowsOnlyOnlineDevices() {
        var collection = loaded(0);
        verify(nativeSide.connectSession("PC1"));
        collection.setFilterMode(1);
        compare(shownTokens(), ["PC1"]);
        compare(collection.currentCount, 1);
        collection.setFilterMode(0);
        compare(collection.currentCount, 2);
    }

    // The tree's selection (a node's extraData): all devices, a customer, a group, a group whose
    // devices cannot be fetched.
    function test_filterByStructure_data() {
        return [
            { tag: "all devices", node: null, shown: ["MAC1", "PC1"], notes: [] },
            { tag: "customer", node: { "nodeType": 1, "id": 12 }, shown: ["MAC1", "PC1"], notes: [] },
            { tag: "other customer", node: { "nodeType": 1, "id": 13 }, shown: [], notes: [] },
            { tag: "group", node: { "nodeType": 2, "id": 7 }, tokens: "{\"data\": [\"MAC1\"]}", shown: ["MAC1"],
              notes: [] },
            { tag: "group fetch fails", node: { "nodeType": 2, "id": 7 }, fault: "NoAnswer", shown: [],
              notes: ["Connection problems on get Group devices list"] },
            { tag: "group answer without a list", node: { "nodeType": 2, "id": 7 }, tokens: "{\"data\": 3}",
              shown: [], notes: ["Connection problems on get Group devices list"] }
        ];
    }

    function test_filterByStructure(data) {
        var collection = loaded(0);
        collection.filterByStructure({ "nodeType": 2, "id": 7 }); // a group first: every case clears it
        tryVerify(function () { return !collection.loading; }, 30000);
        nativeSide.clearNotifications();
        if (data.fault)
            verify(fakePortal.setFault("GroupTokens", data.fault));
        else if (data.tokens)
            fakePortal.answerNext(200, data.tokens);
        collection.filterByStructure(data.node);
        tryVerify(function () { return !collection.loading; }, 30000);
        compare(shownTokens(), data.shown);
        compare(collection.currentCount, data.shown.length);
        compare(nativeSide.notifications, data.notes);
        collection.filterByStructure(null);
        compare(collection.currentCount, 2);
    }

    function test_informationText_data() {
        return [
            { tag: "none", devices: -2, text: "No devices" },
            { tag: "one", devices: -1, text: "1 device" },
            { tag: "many", devices: 3, text: "5 devices" }
        ];
    }

    function test_informationText(data) {
        var collection = loaded(Math.max(data.devices, 0));
        if (data.devices < 0)
            collection.setNameFilter(data.devices === -1 ? "Mac-1" : "no such device");
        compare(collection.getInformationForList(), data.text);
        collection.setNameFilter("");
    }

    // ---- the older page loader -------------------------------------------------------

    function deviceListEvents() {
        return nativeSide.statistics.filter(function (entry) { return entry.event.name === "DEVICE LIST"; })
                                    .map(function (entry) { return entry.event; });
    }

    function runOlderLoad(collection, how) {
        nativeSide.clearNotifications();
        collection[how || "load"]();
        verify(collection.loadRunning);
        waitForLoad(collection);
    }

    // Each page is counted in the statistics; the list is the portal's.
    function test_olderLoaderReportsEveryPage() {
        var collection = loaded(6998);
        var before = nativeSide.statistics.length;
        var requests = fakePortal.requestCount("DevicePages");
        runOlderLoad(collection);
        compare(fakePortal.requestCount("DevicePages"), requests + 3);
        var events = deviceListEvents();
        compare(events.length, 3);
        compare(events[0], { "name": "DEVICE LIST", "message": "Loaded", "usr_name": "tech@acme.example",
                             "usr_domain": "acme.test.veskportal.example", "co_1label": "count", "co_1": 7000,
                             "type": "info" });
        compare(nativeSide.statistics[before].severity, 1);
        compare(nativeSide.tokens().length, 7000);
        compare(collection.count, 7000);
        compare(nativeSide.notifications, []);
        compare(nativeSide.closedSessions, []);
        var body = JSON.parse(fakePortal.requests("DevicePages")[requests + 2].body);
        compare(body.search.pagination, { "pageSize": 3000, "currentPage": 2, "settings": {} });
        compare(body.search.attributes, { "os_type": { "type": "in:enum", "value": ["3", "4"] } });
    }

    // One failed page: its own text, its own event, and the list as it was.
    function test_olderLoaderSinglePageFailure_data() {
        return [
            { tag: "no connection", fault: "NoAnswer", text: "Connection problems on load device list",
              event: "NO_CONNECTION", userMessage: "Can't connect to API server" },
            { tag: "server error", fault: "ServerError", text: "Load device list error: code 500",
              event: "RESPONSE_CODE_500", userMessage: "Server returned error with code 500" },
            { tag: "not JSON", fault: "NotJson", text: "Load device list error: wrong response data",
              event: "BAD_RESPONSE_DATA", userMessage: "Not valid response data" },
            { tag: "data not a list", answer: "{\"data\": 5}", text: "Load device list error: wrong response data",
              event: "BAD_RESPONSE_DATA", userMessage: "Not valid response data" },
            { tag: "empty body", fault: "EmptyBody", text: "Load device list error: empty response data",
              event: "EMPTY_RESPONSE", userMessage: "Empty response" },
            { tag: "forbidden", fault: "Forbidden", text: "Load device list error: permission denied" },
            { tag: "not authorized", fault: "Unauthorized", logout: true }
        ];
    }

    function test_olderLoaderSinglePageFailure(data) {
        var collection = loaded(0);
        var before = nativeSide.tokens();
        var requests = fakePortal.requestCount("DevicePages");
        if (data.fault)
            verify(fakePortal.setFault("DevicePages", data.fault));
        else
            fakePortal.answerNext(200, data.answer);
        runOlderLoad(collection);
        compare(nativeSide.notifications, data.text ? [data.text] : []);
        compare(session.user.logouts, data.logout ? 1 : 0);
        compare(nativeSide.tokens(), before);
        compare(collection.loading, false);
        verify(fakePortal.requestCount("DevicePages") >= requests + 1);
        var events = deviceListEvents();
        compare(events.length, data.event ? 1 : 0);
        if (data.event) {
            compare(events[0].message, data.event);
            compare(events[0].userMessage, data.userMessage);
            compare(events[0].type, "error");
            compare(events[0].usr_domain, "acme.test.veskportal.example");
        }
    }

    // A failed later page is told as "Not all devices loaded"; the pages
    // after it still come. loadBackground tells nothing.
    function test_olderLoaderLaterPageFails_data() {
        return [
            { tag: "load", how: "load", notes: ["Not all devices loaded"] },
            { tag: "in the background", how: "loadBackground", notes: [] }
        ];
    }

    function test_olderLoaderLaterPageFails(data) {
        var collection = loaded(6998);
        verify(fakePortal.setFault("DevicePages", "ServerError", 1));
        var requests = fakePortal.requestCount("DevicePages");
        runOlderLoad(collection, data.how);
        compare(fakePortal.requestCount("DevicePages"), requests + 3);
        compare(nativeSide.notifications, data.notes);
        compare(nativeSide.tokens().length, 7000);
        compare(deviceListEvents().map(function (e) { return e.message; }), ["Loaded", "RESPONSE_CODE_500", "Loaded"]);
    }

    // Without a count from the first page a failed later page is the last;
    // with a count, a portal that fails every later page is asked only up
    // to it.
    function test_olderLoaderStopsAtTheCount_data() {
        return [
            { tag: "with a count", count: true, asked: 3, notes: ["Not all devices loaded"] },
            { tag: "without a count", count: false, asked: 2, notes: ["Not all devices loaded"] }
        ];
    }

    function test_olderLoaderStopsAtTheCount(data) {
        var collection = loaded(6998);
        fakePortal.setReportsItemCount(data.count);
        verify(fakePortal.setFault("DevicePages", "ServerError", 1));
        verify(fakePortal.setFault("DevicePages", "ServerError", 2));
        verify(fakePortal.setFault("DevicePages", "ServerError", 3));
        var requests = fakePortal.requestCount("DevicePages");
        runOlderLoad(collection);
        fakePortal.setReportsItemCount(true);
        compare(fakePortal.requestCount("DevicePages"), requests + data.asked);
        compare(nativeSide.notifications, data.notes);
        compare(nativeSide.tokens().length, 7000);
    }

    // ---- refreshing devices by token ---------------------------------------------------

    // The tokens of every details request, in the order asked.
    function bulkTokens(from) {
        var out = [];
        var asked = fakePortal.requests("DeviceBulk");
        for (var i = from; i < asked.length; ++i)
            Array.prototype.push.apply(out, JSON.parse(asked[i].body).mdmTokens);
        return out;
    }

    function timesAsked(tokens, token) {
        return tokens.filter(function (t) { return t === token; }).length;
    }

    // Chunks from the end of the list, the first of 20; a chunk that fails
    // is asked once more at the end, and one that fails again only logged.
    function test_queuedRefresh_data() {
        return [
            { tag: "all answered", failures: 0, twice: 0 },
            { tag: "the first chunk fails once", failures: 1, twice: 20 },
            { tag: "every chunk fails", failures: -1, twice: 45, logged: true }
        ];
    }

    function test_queuedRefresh(data) {
        var collection = loaded(43);
        var tokens = nativeSide.tokens().slice(0, 45);
        var from = fakePortal.requestCount("DeviceBulk");
        if (data.failures !== 0)
            verify(fakePortal.setFault("DeviceBulk", "ServerError", -1, data.failures));
        var logged = App.con.logArray.length;
        collection.queueUpdateDevicesByTokens(tokens);
        var expected = 45 + data.twice;
        tryVerify(function () { return bulkTokens(from).length === expected; }, 60000, "every chunk was asked");
        wait(300);
        var asked = bulkTokens(from);
        compare(asked.length, expected);
        for (var i = 0; i < tokens.length; ++i) {
            var twice = i >= tokens.length - data.twice;
            compare(timesAsked(asked, tokens[i]), twice ? 2 : 1, tokens[i]);
        }
        compare(asked.slice(0, 20), tokens.slice(25));
        var lines = App.con.logArray.slice(logged).filter(function (line) {
            return String(line).indexOf("FAILED GLOBAL TOKENS") >= 0;
        });
        compare(lines.length > 0, !!data.logged);
    }

    // The test refresh takes the last 100 devices of the list.
    function test_allBulkInfoTestRefreshesTheLastHundred() {
        var collection = loaded(298);
        var from = fakePortal.requestCount("DeviceBulk");
        var source = DeviceListModel.sourceModel;
        var last = [];
        for (var row = source.rowCount() - 1; row >= source.rowCount() - 100; --row)
            last.push(source.get(row).mdm_token);
        collection.allBulkInfoTest();
        tryVerify(function () { return bulkTokens(from).length === 100; }, 60000);
        compare(bulkTokens(from).slice().sort(), last.slice().sort());
    }

    // ---- devices of groups -------------------------------------------------------------

    function test_getGroupsDevices() {
        var collection = loaded(0);
        verify(fakePortal.setGroup(12, 7, "Front office", ["MAC1"]));
        var from = fakePortal.requestCount("DevicePages");
        var answer = null;
        collection.getGroupsDevices([7], function (result, data) { answer = { "result": result, "data": data }; });
        tryVerify(function () { return answer !== null; }, 30000);
        compare(answer.result.status, App.RESULT.SUCCESS);
        compare(answer.data.data.map(function (d) { return d.mdm_token; }), ["MAC1"]);
        var body = JSON.parse(fakePortal.requests("DevicePages")[from].body);
        compare(body.search.attributes.groupIds, { "alias": "groupIds", "type": "in:int", "value": [7] });
        compare(body.search.attributes.os_type, { "type": "in:enum", "value": ["3", "4"] });
        compare(body.search.pagination.pageSize, 999999);

        verify(fakePortal.setFault("DevicePages", "ServerError"));
        answer = null;
        collection.getGroupsDevices([7], function (result, data) { answer = { "result": result, "data": data }; });
        tryVerify(function () { return answer !== null; }, 30000);
        compare(answer.result.status, App.RESULT.ERROR);
    }
}
