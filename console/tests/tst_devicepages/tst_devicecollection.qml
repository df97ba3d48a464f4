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
}
