import QtQuick 2.12
import QtTest 1.12
import "qrc:/models"
import "qrc:/pages/devices"
import "qrc:/services/AppEventManager"
import "../../../portal/tests/tst_portalservices"
import "TreeNodes.js" as TreeNodes
import "qrc:/js/app.js" as App

// The company tree as the device page's drawer shows it, on a real Structure
// loaded from the fake portal: selection, opening, search, the breadcrumb
// seam, the reactions to removed customers and groups, and the load states.
TestCase {
    id: testCase
    name: "TreeView"
    width: 360
    height: 640
    // Shown, so that the cases can click.
    visible: true
    when: windowShown

    PortalSession { id: session }

    // The tree in a white drawer, as the page shows it.
    Component {
        id: pageComponent
        Rectangle {
            color: "#FFFFFF"
            width: testCase.width
            height: testCase.height
            property alias structure: structure
            property alias companyTree: companyTree
            Structure { id: structure }
            CompanyTree {
                id: companyTree
                anchors.fill: parent
                structureModel: structure
            }
        }
    }

    Component {
        id: collectionComponent
        DeviceCollection {}
    }

    SignalSpy { id: selectedSpy; signalName: "nodeSelected" }
    SignalSpy { id: newSelectedSpy; signalName: "newNodeSelected" }
    SignalSpy { id: finalSpy; signalName: "nodeFinalSelected" }
    SignalSpy { id: delayedSpy; signalName: "delayedTextChanged" }
    TextMetrics { id: metrics }

    // Customer 1: Accounting (100), Sales (101); customer 2: Sales (102).
    readonly property var smallTree: [{ "id": 1, "groups": ["Accounting", "Sales"] },
                                      { "id": 2, "groups": ["Sales"] }]

    function cleanup() {
        App.DebugModeUI = false;
        fakePortal.clearFaults();
        nativeSide.clear();
    }

    function createPage() {
        var page = createTemporaryObject(pageComponent, testCase);
        verify(page);
        selectedSpy.target = page.companyTree.tree;
        newSelectedSpy.target = page.companyTree.tree;
        finalSpy.target = page.companyTree;
        selectedSpy.clear();
        newSelectedSpy.clear();
        finalSpy.clear();
        return page;
    }

    // A page whose tree is answered as given and loaded.
    function loadedPage(customers) {
        session.start(0);
        fakePortal.answerNext(200, TreeNodes.treeAnswer(customers));
        var page = createPage();
        tryVerify(function () { return page.structure.loaded && !page.structure.loading; }, 30000,
                  "the tree is loaded");
        nativeSide.clearNotifications();
        return page;
    }

    function part(page, name) {
        var item = findChild(page, name);
        verify(item, name);
        return item;
    }

    // The customer row of the full list showing customer id.
    function customerRow(page, id) {
        var rows = part(page, "XTree_fullList").contentItem.children;
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].nodePath !== undefined && rows[i].xLevel === 1 && rows[i].nodeId === id)
                return rows[i];
        }
        return null;
    }

    function groupRepeater(row) {
        return findChild(row, "XTreeNode_groupRepeater");
    }

    function groupRow(row, id) {
        var repeater = groupRepeater(row);
        for (var i = 0; i < repeater.count; ++i) {
            if (repeater.itemAt(i).nodeId === id)
                return repeater.itemAt(i);
        }
        return null;
    }

    function shownCustomerRow(page, id) {
        var row = null;
        tryVerify(function () { row = customerRow(page, id); return row !== null; }, 10000, "customer row " + id);
        return row;
    }

    // The group row, once its column has placed it.
    function shownGroupRow(row, id) {
        var group = null;
        tryVerify(function () { group = groupRow(row, id); return group !== null; }, 10000, "group row " + id);
        waitForItemPolished(findChild(row, "XTreeNode_groups"));
        return group;
    }

    // A picture for a look, in the test's working folder (the build's).
    function saveScreenshot(item, file) {
        waitForRendering(item);
        var saved = false;
        verify(item.grabToImage(function (result) { saved = result.saveToFile(file); }));
        tryVerify(function () { return saved; }, 10000, "saved " + file);
    }

    function test_clickingTheSelectedCustomerAgainSelectsNothingNew() {
        var page = loadedPage(smallTree);
        var row = shownCustomerRow(page, 1);
        mouseClick(part(row, "XTreeNode_header"), 60, 20);
        compare(selectedSpy.count, 1);
        compare(newSelectedSpy.count, 1);
        compare(page.companyTree.currentData.id, 1);
        compare(page.companyTree.tree.path, [1]);
        verify(row.isActive);
        var closings = finalSpy.count;
        verify(closings > 0);

        wait(Qt.styleHints.mouseDoubleClickInterval + 50);
        mouseClick(part(row, "XTreeNode_header"), 60, 20);
        compare(selectedSpy.count, 2);
        compare(newSelectedSpy.count, 1);
        verify(finalSpy.count > closings, "the drawer closes");
        compare(page.companyTree.currentData.id, 1);

        // A group of it is a new selection; the customer then only has it.
        var group = shownGroupRow(row, 101);
        wait(Qt.styleHints.mouseDoubleClickInterval + 50);
        mouseClick(group, 60, 20);
        compare(newSelectedSpy.count, 2);
        compare(page.companyTree.currentData.id, 101);
        compare(page.companyTree.tree.path, [1, 101]);
        verify(group.isActive);
        verify(!row.isActive);
        verify(row.hasActive);
        compare(page.companyTree.tree.getActiveLevel(), 2);
        compare(page.companyTree.tree.getActiveNodeUID(), 101);
        compare(page.companyTree.tree.getActiveNodeParentUID(), 1);
    }

    // 219 groups in all, so neither customer opens by itself.
    function test_doubleClickOpensOnlyCustomersWithFewerThan100Groups_data() {
        return [
            { tag: "120 groups", id: 1, groups: 120, opens: false },
            { tag: "99 groups", id: 2, groups: 99, opens: true }
        ];
    }

    function test_doubleClickOpensOnlyCustomersWithFewerThan100Groups(data) {
        var page = loadedPage([{ "id": 1, "groups": TreeNodes.names(120) },
                               { "id": 2, "groups": TreeNodes.names(99) }]);
        var row = shownCustomerRow(page, data.id);
        compare(row.isOpen, false);
        // Never shown: no group rows, only the height they will take.
        compare(groupRepeater(row).count, 0);
        compare(findChild(row, "XTreeNode_groupsPlaceholder").height, data.groups * 40);

        mouseDoubleClickSequence(part(row, "XTreeNode_header"), 60, 20);
        verify(finalSpy.count > 0);
        if (data.opens) {
            tryCompare(row, "isOpen", true);
            tryCompare(groupRepeater(row), "count", data.groups);
            compare(findChild(row, "XTreeNode_groupsPlaceholder").height, 0);
            compare(row.height, 48 + data.groups * 40);
        } else {
            wait(50);
            compare(row.isOpen, false);
            compare(groupRepeater(row).count, 0);
            compare(row.height, 48);
        }
        compare(page.companyTree.dataManager.exportModel.get(data.id - 1).isOpen, data.opens);

        // The expander opens any of them, and shuts it again.
        var expander = part(row, "XTreeNode_expander");
        mouseClick(expander);
        tryCompare(row, "isOpen", !data.opens);
        wait(Qt.styleHints.mouseDoubleClickInterval + 50);
        mouseClick(expander);
        tryCompare(row, "isOpen", data.opens);
    }

    function test_searchFiltersAfterTheLastKeyAndRestoresWhenCleared_data() {
        return [
            { tag: "escape", clear: "escape" },
            { tag: "clear icon", clear: "icon" }
        ];
    }

    function test_searchFiltersAfterTheLastKeyAndRestoresWhenCleared(data) {
        var page = loadedPage([{ "id": 1, "groups": ["Accounting", "Sales", "Backoffice accounts"] },
                               { "id": 2, "groups": ["Sales"] }]);
        var search = part(page, "CompanyTree_search");
        var field = part(search, "TreeSearch_field");
        var timer = part(search, "TreeSearch_timer");
        var fullList = part(page, "XTree_fullList");
        var filteredList = part(page, "XTree_filteredList");
        var filtered = page.companyTree.dataManager.filteredModel;
        delayedSpy.target = search;
        delayedSpy.clear();
        var stamps = [];
        var stamp = function () { stamps.push(Date.now()); };
        search.delayedTextChanged.connect(stamp);

        field.forceActiveFocus();
        keyClick("a");
        keyClick("c");
        keyClick("c");
        var lastKey = Date.now();
        compare(timer.interval, 250);
        compare(delayedSpy.count, 0);
        verify(fullList.visible && !filteredList.visible);
        compare(filtered.count, 0);

        tryCompare(delayedSpy, "count", 1, 10000);
        verify(stamps[0] - lastKey >= 200, "filtered only after the pause: " + (stamps[0] - lastKey) + " ms");
        compare(delayedSpy.signalArguments[0][0], "acc");
        compare(search.textDelayed, "acc");
        verify(filteredList.visible && !fullList.visible);
        compare(filtered.count, 1);
        compare(filtered.get(0).nodes.length, 2);
        verify(part(search, "TreeSearch_clear").visible);

        if (data.clear === "escape")
            keyClick(Qt.Key_Escape);
        else
            mouseClick(part(search, "TreeSearch_clear"));
        compare(field.text, "");
        compare(timer.interval, 8);
        tryCompare(delayedSpy, "count", 2, 10000);
        compare(delayedSpy.signalArguments[1][0], "");
        verify(fullList.visible && !filteredList.visible);
        compare(filtered.count, 0);
        verify(!part(search, "TreeSearch_clear").visible);
        search.delayedTextChanged.disconnect(stamp);
    }

    // A group found by name is selected from the search list; the full
    // tree then shows it selected under its customer.
    function test_selectingFromTheSearchList() {
        var page = loadedPage([{ "id": 1, "groups": ["Accounting", "Sales", "Backoffice accounts"] },
                               { "id": 2, "groups": ["Sales"] }]);
        var search = part(page, "CompanyTree_search");
        search.text = "ACC";
        var filteredList = part(page, "XTree_filteredList");
        tryVerify(function () { return filteredList.visible; }, 10000, "the search list shows");
        var row = null;
        tryVerify(function () {
            var rows = filteredList.contentItem.children;
            for (var i = 0; i < rows.length; ++i) {
                if (rows[i].xLevel === 1 && rows[i].nodeId === 1)
                    row = rows[i];
            }
            return row !== null;
        }, 10000, "customer 1 in the search list");
        var group = shownGroupRow(row, 102);
        compare(groupRepeater(row).count, 2);
        mouseClick(group, 60, 20);
        compare(page.companyTree.currentData.name, "Backoffice accounts");
        compare(page.companyTree.tree.path, [1, 102]);
        compare(page.companyTree.pathToData().map(function (c) { return c.name; }), ["Customer 1", "Backoffice accounts"]);
        saveScreenshot(page, "company-tree-search.png");

        search.clearInput();
        tryVerify(function () { return part(page, "XTree_fullList").visible; }, 10000, "the full tree shows");
        var fullRow = shownCustomerRow(page, 1);
        verify(fullRow.hasActive);
        verify(shownGroupRow(fullRow, 102).isActive);
    }

    function test_uiDebugShowsPathAndIds() {
        // Read by each part when it is made; the cleanup turns it off.
        App.DebugModeUI = true;
        var page = loadedPage(smallTree);
        var debugPath = part(page, "CompanyTree_debugPath");
        verify(debugPath.visible);
        page.companyTree.setCurrentPath([1, 101]);
        compare(debugPath.text, "Path:[1,101] Hash:1;101");
        var row = shownCustomerRow(page, 1);
        compare(part(row, "CompanyDelegate_name").text, "Customer 1-1");
        var group = shownGroupRow(row, 101);
        verify(part(group, "GroupDelegate_debugId").visible);
        compare(part(group, "GroupDelegate_debugId").text, "101");

        App.DebugModeUI = false;

        var plain = loadedPage(smallTree);
        verify(!part(plain, "CompanyTree_debugPath").visible);
        compare(part(shownCustomerRow(plain, 1), "CompanyDelegate_name").text, "Customer 1");
    }

    function test_breadcrumbData_data() {
        return [
            { tag: "nothing", path: [], crumbs: null },
            { tag: "customer", path: [1], crumbs: [1] },
            { tag: "group", path: [1, 101], crumbs: [1, 101] }
        ];
    }

    function test_breadcrumbData(data) {
        var page = loadedPage(smallTree);
        var tree = page.companyTree;
        tree.setCurrentPath(data.path);
        var crumbs = tree.pathToData();
        if (data.crumbs === null) {
            compare(crumbs, null);
            compare(tree.currentData, null);
            compare(newSelectedSpy.count, 0);
            return;
        }
        compare(crumbs.map(function (c) { return c.id; }), data.crumbs);
        compare(crumbs[crumbs.length - 1].nodeType, data.path.length);
        compare(tree.getCurrentData().id, data.path[data.path.length - 1]);
        compare(newSelectedSpy.count, 1);

        tree.reset();
        compare(tree.pathToData(), null);
        compare(tree.currentData, null);
        compare(tree.tree.path, []);
    }

    // The breadcrumb selects with [customer] or [customer, group]; a path
    // the tree does not hold changes nothing.
    function test_setCurrentPathSelectsTheNode_data() {
        return [
            { tag: "group", path: [1, 100], selected: 100, name: "Accounting" },
            { tag: "customer", path: [2], selected: 2, name: "Customer 2" },
            { tag: "unknown customer", path: [7], selected: null },
            { tag: "group of another customer", path: [2, 100], selected: null },
            { tag: "too deep", path: [1, 100, 3], selected: null }
        ];
    }

    function test_setCurrentPathSelectsTheNode(data) {
        var page = loadedPage(smallTree);
        var tree = page.companyTree;
        tree.setCurrentPath([1]);
        newSelectedSpy.clear();
        finalSpy.clear();

        tree.setCurrentPath(data.path);
        if (data.selected === null) {
            compare(newSelectedSpy.count, 0);
            compare(tree.tree.path, [1]);
            compare(tree.currentData.id, 1);
            return;
        }
        compare(newSelectedSpy.count, 1);
        compare(newSelectedSpy.signalArguments[0][0].id, data.selected);
        compare(tree.currentData.name, data.name);
        compare(tree.tree.path, data.path);
        verify(finalSpy.count > 0);
        var row = shownCustomerRow(page, data.path[0]);
        if (data.path.length === 2) {
            verify(row.hasActive && !row.isActive);
            verify(shownGroupRow(row, data.selected).isActive);
        } else {
            verify(row.isActive && !row.hasActive);
        }
        compare(String(part(page, "CompanyTree_rootText").color), "#000000");
    }

    function test_removedSelectionResetsTheTree_data() {
        var customerText = "Selected customer became unavailable. All devices are displayed";
        var groupText = "Selected group became unavailable. All devices are displayed";
        return [
            { tag: "selected customer removed", path: [1], signal: "removedCompanies", ids: [1], text: customerText },
            { tag: "customer of the selected group removed", path: [1, 101], signal: "removedCompanies", ids: [2, 1],
              text: groupText },
            { tag: "selected group removed", path: [1, 101], signal: "removedGroups", ids: [101], text: groupText },
            { tag: "ids as text", path: [1, 101], signal: "removedGroups", ids: ["101"], text: groupText },
            { tag: "another customer removed", path: [1], signal: "removedCompanies", ids: [2], text: null },
            { tag: "another group removed", path: [1, 101], signal: "removedGroups", ids: [100], text: null },
            { tag: "group removed, customer selected", path: [1], signal: "removedGroups", ids: [101], text: null },
            { tag: "nothing selected", path: [], signal: "removedCompanies", ids: [1, 2], text: null }
        ];
    }

    function test_removedSelectionResetsTheTree(data) {
        var page = loadedPage(smallTree);
        var tree = page.companyTree;
        tree.setCurrentPath(data.path);
        page.structure[data.signal](data.ids);
        if (data.text === null) {
            compare(tree.tree.path, data.path);
            compare(nativeSide.notifications, []);
            return;
        }
        compare(tree.tree.path, []);
        compare(tree.currentData, null);
        compare(tree.pathToData(), null);
        compare(String(part(page, "CompanyTree_rootText").color), "#327fea");
        tryCompare(nativeSide, "notifications", [data.text]);
    }

    function test_groupLinkChangeRefiltersTheSelectedGroup_data() {
        return [
            { tag: "selected group", path: [1, 101], ids: [100, 101], requests: 1 },
            { tag: "other groups", path: [1, 101], ids: [100, 102], requests: 0 },
            { tag: "customer selected", path: [1], ids: [101], requests: 0 }
        ];
    }

    function test_groupLinkChangeRefiltersTheSelectedGroup(data) {
        var page = loadedPage(smallTree);
        var collection = createTemporaryObject(collectionComponent, testCase);
        tryVerify(function () { return !collection.loadRunning; }, 30000, "the devices are loaded");
        page.companyTree.deviceCollection = collection;
        page.companyTree.setCurrentPath(data.path);
        var before = fakePortal.requestCount("GroupTokens");
        AppEventManager.groupsLinksChanged(data.ids);
        if (data.requests > 0)
            tryVerify(function () { return fakePortal.requestCount("GroupTokens") === before + data.requests; },
                      10000, "the group's devices are asked for");
        wait(100);
        compare(fakePortal.requestCount("GroupTokens"), before + data.requests);
    }

    function test_loadingThenTryAgain() {
        session.start(0);
        verify(fakePortal.setFault("Tree", "NoAnswer"));
        var page = createPage();
        var tree = part(page, "CompanyTree_tree");
        var loading = part(page, "CompanyTree_loading");
        var tryAgain = part(page, "CompanyTree_tryAgain");
        var incomplete = part(page, "CompanyTree_incomplete");
        verify(loading.visible);
        compare(loading.text, "Loading...");
        verify(!tree.visible);
        verify(!tryAgain.visible);

        tryVerify(function () { return tryAgain.visible; }, 30000, "the retry is offered");
        verify(!loading.visible);
        verify(!incomplete.visible, "no warning without rows");
        compare(part(page, "CompanyTree_tryAgainText").text, "Try Again load DATA");
        tryCompare(nativeSide, "notifications", ["No connection"], 10000);

        // Rows that came in by events while nothing loaded: the tree is
        // incomplete.
        page.structure.addData(TreeNodes.treeNodes([{ "id": 5, "groups": ["A"] }]));
        verify(incomplete.visible);
        saveScreenshot(page, "company-tree-retry.png");

        fakePortal.clearFaults();
        fakePortal.answerNext(200, TreeNodes.treeAnswer(smallTree), 300);
        mouseClick(part(page, "CompanyTree_tryAgain_MA"));
        verify(loading.visible);
        verify(!tryAgain.visible && !incomplete.visible);
        tryVerify(function () { return page.structure.loaded && !loading.visible; }, 30000, "loaded on retry");
        verify(tree.visible);
        verify(!tryAgain.visible && !incomplete.visible);
        shownCustomerRow(page, 2);
    }

    function test_structureErrorsAreShown() {
        var page = loadedPage(smallTree);
        verify(fakePortal.setFault("Tree", "NotJson"));
        mouseClick(part(page, "CompanyTree_reload"));
        tryCompare(nativeSide, "notifications", ["Server return wrong bad data"], 30000);
        // The tree loaded before, so it stays, without a retry.
        verify(part(page, "CompanyTree_tree").visible);
        verify(!part(page, "CompanyTree_tryAgain").visible);
        shownCustomerRow(page, 1);
    }

    function test_backArrowAndRootNodeCloseTheDrawer() {
        var page = loadedPage(smallTree);
        page.companyTree.setCurrentPath([2]);
        finalSpy.clear();
        mouseClick(part(page, "CompanyTree_back"));
        compare(finalSpy.count, 1);
        compare(page.companyTree.tree.path, [2]);

        mouseClick(part(page, "CompanyTree_rootNode"));
        compare(finalSpy.count, 2);
        compare(page.companyTree.tree.path, []);
        compare(page.companyTree.currentData, null);
        compare(String(part(page, "CompanyTree_rootText").color), "#327fea");
    }

    // Nodes of the wrong shape show as far as they go and break nothing.
    function test_oddNodesAreShownWithoutContent() {
        session.start(0);
        fakePortal.answerNext(200, JSON.stringify({ "status": "SUCCESS", "treeNodes": [
            { "nodes": [null] },
            { "extraData": { "id": 3, "nodeType": 1 }, "nodes": "none" },
            { "extraData": { "id": 4, "name": 7, "nodeType": 1 },
              "nodes": [null, { "extraData": { "id": 9, "nodeType": 2 } }, { "extraData": { "id": 10, "nodeType": 5 } }] }
        ] }));
        var page = createPage();
        tryVerify(function () { return page.structure.loaded; }, 30000, "the tree is loaded");
        compare(part(shownCustomerRow(page, 3), "CompanyDelegate_name").text, "");
        verify(!shownCustomerRow(page, 3).hasChildren);
        var row = shownCustomerRow(page, 4);
        compare(part(row, "CompanyDelegate_name").text, "7");
        var group = shownGroupRow(row, 9);
        compare(part(group, "GroupDelegate_name").text, "");
        compare(groupRepeater(row).count, 3);
        compare(groupRepeater(row).itemAt(2).contentObject, null);
        mouseClick(group, 60, 20);
        compare(page.companyTree.tree.path, [4, 9]);
    }

    function test_screenshot() {
        var page = loadedPage([{ "id": 1, "groups": ["Accounting", "Sales", "Backoffice accounts"] },
                               { "id": 2, "groups": ["Sales"] }, { "id": 3, "groups": TreeNodes.names(60) }]);
        page.companyTree.setCurrentPath([1, 101]);
        var row = shownCustomerRow(page, 1);
        row.setOpen(true);
        shownGroupRow(row, 101);
        saveScreenshot(page, "company-tree.png");
    }

    // Customer and group names from the portal are shown as typed: markup in
    // them neither styles the row nor fetches an image.
    function test_markupInNamesShowsAsTyped() {
        var customer = "<img src=\"http://127.0.0.1:9/c.png\">Acme <b>Corp</b>";
        var group = "<img src=\"http://127.0.0.1:9/g.png\"><i>Sales</i>";
        var page = loadedPage([{ "id": 1, "name": customer, "groups": [group] }]);
        var row = shownCustomerRow(page, 1);
        var groupRowItem = shownGroupRow(row, 100);
        var shown = [[findChild(row, "CompanyDelegate_name"), customer],
                     [findChild(groupRowItem, "GroupDelegate_name"), group]];
        for (var i = 0; i < shown.length; ++i) {
            var text = shown[i][0];
            verify(text, "the name of " + shown[i][1]);
            compare(text.text, shown[i][1]);
            metrics.font = text.font;
            metrics.text = shown[i][1];
            verify(Math.abs(text.implicitWidth - metrics.advanceWidth) < 2,
                   text.implicitWidth + " for " + metrics.advanceWidth);
        }
        wait(200);
        compare(nativeSide.requestedUrls().filter(function (url) { return url.indexOf("127.0.0.1:9") >= 0; }), []);
    }
}
