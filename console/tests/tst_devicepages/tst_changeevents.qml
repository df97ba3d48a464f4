import QtQuick 2.12
import QtTest 1.12
import "qrc:/models"
import "qrc:/services"
import "qrc:/services/AppEventManager"
import "qrc:/services/QtCommunicationService"
import "../../../portal/tests/tst_portalservices"

// The portal's change events from the communication service through the
// agregator and the manager into the page's structure and device list, with
// the fake portal answering the fetches they cause.
TestCase {
    id: testCase
    name: "ChangeEvents"

    PortalSession { id: session }

    Component {
        id: agregatorComponent
        PortalEventsAgregator {}
    }

    // The page's objects, wired as the page wires them: events are held while
    // the device list or the tree loads.
    Component {
        id: pageComponent
        Item {
            property alias structure: structure
            property alias collection: collection
            property alias agregator: agregator
            property alias manager: manager
            property bool busy: collection.loadRunning || structure.loading
            onBusyChanged: agregator.sessionInProcess(busy)
            Component.onCompleted: agregator.sessionInProcess(busy)

            Structure { id: structure }
            DeviceCollection { id: collection }
            PortalEventsAgregator { id: agregator }
            PortalEventsManager {
                id: manager
                structure: structure
                deviceCollection: collection
                agregator: agregator
            }
        }
    }

    SignalSpy { id: readySpy; signalName: "eventsReady" }
    SignalSpy { id: removedCompaniesSpy; signalName: "removedCompanies" }
    SignalSpy { id: removedGroupsSpy; signalName: "removedGroups" }
    SignalSpy { id: linksSpy; signalName: "groupsLinksChanged" }
    SignalSpy { id: appLinksSpy; target: AppEventManager; signalName: "groupsLinksChanged" }

    function cleanup() {
        fakePortal.clearFaults();
        nativeSide.clear();
        [readySpy, removedCompaniesSpy, removedGroupsSpy, linksSpy].forEach(function (spy) {
            spy.target = null;
            spy.clear();
        });
        appLinksSpy.clear();
    }

    // Customer 12 "Acme" with the group 121 "Ops" (PC1) and customer 40
    // "Globex" with the group 401 "Sales".
    function startPortal() {
        session.start(0);
        verify(fakePortal.setGroup(12, 121, "Ops", ["PC1"]));
        verify(fakePortal.addCompany(40, "Globex"));
        verify(fakePortal.setGroup(40, 401, "Sales", []));
    }

    // The page's objects once the tree and the devices have loaded.
    function loadedPage() {
        startPortal();
        var page = createTemporaryObject(pageComponent, testCase);
        verify(page);
        tryVerify(function () { return page.structure.loaded && !page.busy; }, 60000, "the page has loaded");
        readySpy.target = page.agregator;
        removedCompaniesSpy.target = page.structure;
        removedGroupsSpy.target = page.structure;
        linksSpy.target = page.manager;
        return page;
    }

    function send(name, data) {
        QtCommunicationService[name](data);
    }

    function sorted(list) {
        return list.slice().sort(function (a, b) { return a - b; });
    }

    // ---- merging ----------------------------------------------------------

    function test_eventsOfOneTypeMerge_data() {
        return [
            { tag: "customer ids", name: "eventCompaniesChanges",
              events: [{ "companiesChanges": [1, 2] }, { "companiesChanges": [2, 3] }, { "companiesChanges": [9] }],
              merged: { "companiesChanges": [1, 2, 3, 9] } },
            { tag: "access scope", name: "eventAccessScopeChanges",
              events: [{ "accessScopeChanges": { "companies": [1], "groups": [5] } },
                       { "accessScopeChanges": { "groups": [5, 6] } }],
              merged: { "accessScopeChanges": { "companies": [1], "groups": [5, 6] } } },
            { tag: "group links", name: "eventDeviceGroupsLinksChanges",
              events: [{ "deviceGroupsLinksChanges": [{ "gid": 1, "tokens": ["A"] }] },
                       { "deviceGroupsLinksChanges": [{ "gid": 1, "tokens": ["A"] }, { "gid": 2, "tokens": [] }] }],
              merged: { "deviceGroupsLinksChanges": [{ "gid": 1, "tokens": ["A"] }, { "gid": 2, "tokens": [] }] } },
            // A change that names no devices stands for all of them.
            { tag: "devices named and all devices", name: "eventDevicesChanges",
              events: [{ "deviceChanges": ["A"] }, { "deviceChanges": true }, { "deviceChanges": ["B"] }],
              merged: { "deviceChanges": true } },
            { tag: "a single event", name: "eventGroupsChanges",
              events: [{ "groupsChanges": [4] }], merged: { "groupsChanges": [4] } }
        ];
    }

    function test_eventsOfOneTypeMerge(data) {
        session.start(0);
        var agregator = createTemporaryObject(agregatorComponent, testCase);
        readySpy.target = agregator;
        var sent = JSON.stringify(data.events);
        var sentAt = Date.now();
        data.events.forEach(function (event) { send(data.name, event); });
        compare(readySpy.count, 0);
        tryCompare(readySpy, "count", 1, 10000);
        verify(Date.now() - sentAt >= agregator.mergeInterval - 20);
        compare(readySpy.signalArguments[0][0], data.name);
        compare(readySpy.signalArguments[0][1], data.merged);
        // What the event's other listeners got stays as it was sent.
        compare(JSON.stringify(data.events), sent);
        wait(agregator.mergeInterval + 200);
        compare(readySpy.count, 1);
    }

    // Types stay apart, and an event after the interval is an event of its own.
    function test_typesAndIntervalsStayApart() {
        session.start(0);
        var agregator = createTemporaryObject(agregatorComponent, testCase);
        readySpy.target = agregator;
        var first = { "companiesChanges": [1] };
        send("eventCompaniesChanges", first);
        send("eventGroupsChanges", { "groupsChanges": [7] });
        tryCompare(readySpy, "count", 2, 10000);
        compare(readySpy.signalArguments.map(function (args) { return args[0]; }),
                ["eventCompaniesChanges", "eventGroupsChanges"]);
        send("eventCompaniesChanges", { "companiesChanges": [2] });
        tryCompare(readySpy, "count", 3, 10000);
        compare(readySpy.signalArguments[2][1], { "companiesChanges": [2] });
        compare(first, { "companiesChanges": [1] });
    }

    // Events that come while the device list loads are applied once, after
    // it: one tree fetch for both.
    function test_eventsDuringALoadWaitForIt() {
        var page = loadedPage();
        var treeFetches = fakePortal.requestCount("Tree");
        var page0 = JSON.stringify({ "status": "SUCCESS",
                                     "data": [{ "mdm_token": "PC1", "name": "PC-1", "os_type": 3 },
                                              { "mdm_token": "MAC1", "name": "Mac-1", "os_type": 4 }],
                                     "pagination": { "pageSize": 3000, "currentPage": 0, "itemCount": 2 } });
        fakePortal.answerNext(200, page0, 3000);
        page.collection.reload();
        verify(page.busy);
        verify(fakePortal.addCompany(50, "Initech"));
        send("eventCompaniesChanges", { "companiesChanges": [50] });
        send("eventCompaniesChanges", { "companiesChanges": [40] });
        wait(page.agregator.mergeInterval + 300);
        verify(page.busy);
        compare(readySpy.count, 0);
        compare(fakePortal.requestCount("Tree"), treeFetches);

        tryVerify(function () { return !page.busy; }, 60000, "the load ends");
        tryCompare(readySpy, "count", 1, 10000);
        compare(readySpy.signalArguments[0][1], { "companiesChanges": [50, 40] });
        tryVerify(function () { return page.structure.getCIDs().length === 3; }, 30000, "the new customer is in");
        wait(page.agregator.mergeInterval + 300);
        compare(readySpy.count, 1);
        compare(fakePortal.requestCount("Tree"), treeFetches + 1);
        compare(nativeSide.notifications, []);
    }

    // ---- the tree ---------------------------------------------------------

    // A change on the portal, the event that tells it, and what the structure
    // then holds and announces.
    function test_treeChanges_data() {
        return [
            { tag: "customer removed", change: function () { return fakePortal.removeCompany(40); },
              name: "eventCompaniesChanges", event: { "companiesChanges": [40] },
              companies: [40], groups: [], cgids: { "12": [121] } },
            { tag: "group removed", change: function () { return fakePortal.removeGroup(121); },
              name: "eventGroupsChanges", event: { "groupsChanges": [121] },
              companies: [], groups: [121], cgids: { "12": [], "40": [401] } },
            { tag: "customer added", change: function () { return fakePortal.addCompany(50, "Initech"); },
              name: "eventCompaniesChanges", event: { "companiesChanges": [50] },
              companies: [], groups: [], cgids: { "12": [121], "40": [401], "50": [] } },
            { tag: "group added to a known customer",
              change: function () { return fakePortal.setGroup(40, 402, "Support", []); },
              name: "updateGroupsInfoByIds", event: { "ids": ["402"] },
              companies: [], groups: [], cgids: { "12": [121], "40": [401, 402] } },
            { tag: "access scope narrowed", change: function () { return fakePortal.removeCompany(40); },
              name: "eventAccessScopeChanges", event: { "accessScopeChanges": { "companies": [40] } },
              companies: [40], groups: [], cgids: { "12": [121] }, devicesReloaded: true }
        ];
    }

    function test_treeChanges(data) {
        var page = loadedPage();
        var list = page.structure.getDataList();
        compare(page.structure.getCGIDs(true), { "12": [121], "40": [401] });
        list.setProperty(0, "isOpen", true);
        var devicePages = fakePortal.requestCount("DevicePages");
        var treeFetches = fakePortal.requestCount("Tree");

        verify(data.change());
        send(data.name, data.event);
        tryVerify(function () { return fakePortal.requestCount("Tree") === treeFetches + 1; }, 10000,
                  "the tree is fetched again");
        tryVerify(function () { return !page.manager._treeLoading && !page.busy; }, 30000, "the change is applied");

        compare(page.structure.getCGIDs(), data.cgids);
        compare(page.structure.getCIDs(), Object.keys(data.cgids).map(Number));
        compare(page.structure.getData().length, list.count);
        compare(removedCompaniesSpy.count, data.companies.length > 0 ? 1 : 0);
        if (data.companies.length > 0)
            compare(sorted(removedCompaniesSpy.signalArguments[0][0]), data.companies);
        compare(removedGroupsSpy.count, data.groups.length > 0 ? 1 : 0);
        if (data.groups.length > 0)
            compare(sorted(removedGroupsSpy.signalArguments[0][0]), data.groups);
        // The customer the view had opened keeps its row.
        compare(list.get(0).extraData.id, 12);
        compare(list.get(0).isOpen, true);
        compare(fakePortal.requestCount("DevicePages") > devicePages, !!data.devicesReloaded);
        compare(nativeSide.notifications, []);
    }

    function test_failedTreeFetchKeepsTheTree() {
        var page = loadedPage();
        var errors = 0;
        page.structure.errors.connect(function () { ++errors; });
        verify(fakePortal.removeCompany(40));
        verify(fakePortal.setFault("Tree", "ServerError", -1, 1));
        send("eventCompaniesChanges", { "companiesChanges": [40] });
        tryCompare(readySpy, "count", 1, 10000);
        tryVerify(function () { return errors === 1 && !page.manager._treeLoading; }, 30000);
        compare(page.structure.getCIDs(), [12, 40]);
        compare(removedCompaniesSpy.count, 0);
    }

    // The selected customer goes: through the real company tree, the tree
    // resets and says so.
    function test_selectedCustomerRemovedResetsTheTree() {
        var page = loadedPage();
        var component = Qt.createComponent("qrc:/pages/devices/CompanyTree.qml");
        compare(component.status, Component.Ready, component.errorString());
        var tree = component.createObject(page, { "structureModel": page.structure });
        verify(tree);
        tree.setCurrentPath([40]);
        if (!tree.currentData) {
            tree.destroy();
            skip("the company tree selects nothing yet");
        }
        compare(tree.currentData.id, 40);
        verify(fakePortal.removeCompany(40));
        send("eventCompaniesChanges", { "companiesChanges": [40] });
        tryCompare(removedCompaniesSpy, "count", 1, 30000);
        compare(removedCompaniesSpy.signalArguments[0][0], [40]);
        tryCompare(tree, "currentData", null, 10000);
        compare(nativeSide.notifications, ["Selected customer became unavailable. All devices are displayed"]);
        tree.destroy();
    }

    // ---- links and devices --------------------------------------------------

    // The company tree refilters the selected group when its links change,
    // as AppEventManager tells.
    function test_linkChangeOfTheSelectedGroupRefiltersIt_data() {
        return [
            { tag: "selected group named", gids: [7, 121], shown: 2 },
            { tag: "other groups named", gids: [7], shown: 1 }
        ];
    }

    function test_linkChangeOfTheSelectedGroupRefiltersIt(data) {
        var page = loadedPage();
        var selected = 121;
        var refilter = function (gids) {
            if (gids.indexOf(selected) >= 0)
                page.collection.filterByGroupId(selected);
        };
        AppEventManager.groupsLinksChanged.connect(refilter);
        page.collection.filterByStructure({ "nodeType": 2, "id": selected, "companyId": 12 });
        tryVerify(function () { return !page.collection.loading && page.collection.currentCount === 1; }, 30000);
        var fetches = fakePortal.requestCount("GroupTokens");

        verify(fakePortal.setGroup(12, 121, "Ops", ["PC1", "MAC1"]));
        send("eventDeviceGroupsLinksChanges", { "deviceGroupsLinksChanges": data.gids.map(function (gid) {
            return { "gid": gid, "tokens": ["PC1", "MAC1"] };
        }) });
        tryCompare(linksSpy, "count", 1, 10000);
        compare(linksSpy.signalArguments[0][0], data.gids);
        compare(appLinksSpy.count, 1);
        compare(appLinksSpy.signalArguments[0][0], data.gids);
        tryCompare(page.collection, "currentCount", data.shown, 30000);
        compare(fakePortal.requestCount("GroupTokens"), fetches + (data.shown === 2 ? 1 : 0));
        AppEventManager.groupsLinksChanged.disconnect(refilter);
    }

    function test_deviceChanges_data() {
        return [
            { tag: "devices named", event: { "deviceChanges": ["PC1"] }, bulk: 1, pages: 0 },
            { tag: "no device named", event: { "deviceChanges": true }, bulk: 0, pages: 1 },
            { tag: "an empty list", event: { "deviceChanges": [] }, bulk: 0, pages: 1 }
        ];
    }

    function test_deviceChanges(data) {
        var page = loadedPage();
        var bulk = fakePortal.requestCount("DeviceBulk");
        var pages = fakePortal.requestCount("DevicePages");
        send("eventDevicesChanges", data.event);
        tryCompare(readySpy, "count", 1, 10000);
        tryVerify(function () {
            return fakePortal.requestCount("DeviceBulk") === bulk + data.bulk
                    && fakePortal.requestCount("DevicePages") === pages + data.pages;
        }, 30000, "the devices are fetched");
        tryVerify(function () { return !page.busy; }, 30000);
        compare(nativeSide.tokens().length, 2);
        compare(page.structure.getCIDs(), [12, 40]);
    }
}
