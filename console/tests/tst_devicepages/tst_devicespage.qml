import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/app.js" as App
import "qrc:/pages"
import "qrc:/components"
import "../../../portal/tests/tst_portalservices"

// The signed-in device page on the fake portal and the real native model:
// its parts, the status filter and the count, the search, the reload
// button, the tree drawer, the breadcrumb and the reload shortcut.
Item {
    id: window
    width: 480
    height: 640

    PortalSession { id: session }

    Component {
        id: pageComponent
        DevicesPage { anchors.fill: parent }
    }

    Component {
        id: breadcrumbComponent
        DeviceTreePanel { width: 480; height: 40 }
    }

    SignalSpy { id: homeSpy; signalName: "homeSelected" }
    SignalSpy { id: itemSpy; signalName: "itemSelected" }
    TextMetrics { id: metrics }

    TestCase {
        id: testCase
        name: "DevicesPage"
        when: windowShown

        function cleanup() {
            fakePortal.clearFaults();
            nativeSide.clear();
        }

        function part(page, name) {
            var found = findChild(page, name);
            verify(found, name);
            return found;
        }

        function infoText(page) {
            return part(page, "DeviceListInfoPanel_Text").text;
        }

        function rowCount(page) {
            return part(page, "DeviceListView").count;
        }

        // A page whose first load (two devices, PC1 and MAC1) has ended.
        function loadedPage() {
            session.start(0);
            var page = createTemporaryObject(pageComponent, window);
            verify(page);
            var collection = part(page, "DeviceCollection");
            tryVerify(function () { return !collection.loadRunning; }, 60000, "the first load ends");
            return page;
        }

        function test_partsAreNamed() {
            var page = loadedPage();
            var names = ["DeviceListMainViewPort", "DeviceFilterGroupPanel", "DeviceStatusFilter", "DeviceTreePanel",
                         "TreeNameReloadControlsPanel", "TreeButton", "TreeButtonItem_MA", "DeviceSearchInputBox",
                         "ReloadButton", "ReloadButton_MA", "DeviceCollection", "DeviceList",
                         "DeviceListInfoPanel", "DeviceListInfoPanel_Text"];
            for (var i = 0; i < names.length; ++i)
                part(page, names[i]);
            compare(infoText(page), "2 devices");
            compare(rowCount(page), 2);
            verify(!part(page, "DeviceTreePanel").visible);
            compare(part(page, "DeviceTreePanel").height, 0);
            verify(page.eventsAgregator);
            verify(typeof page.eventsAgregator.sessionInProcess === "function");
        }

        // The status modes and a name search, with the rows and the count
        // they leave; PC1 is online.
        function test_filterAndCount_data() {
            return [
                { tag: "all devices", mode: 0, rows: 2, text: "2 devices" },
                { tag: "online", mode: 1, rows: 1, text: "1 device", token: "PC1" },
                { tag: "offline", mode: 2, rows: 1, text: "1 device", token: "MAC1" },
                { tag: "online, searched for the offline one", mode: 1, search: "Mac", rows: 0,
                  text: "No devices", empty: "No search results" },
                { tag: "search", mode: 0, search: "PC-", rows: 1, text: "1 device", token: "PC1" }
            ];
        }

        function test_filterAndCount(data) {
            var page = loadedPage();
            verify(nativeSide.setOnline("PC1", true));
            mouseClick(part(page, "DeviceStatusFilter_Mode" + data.mode));
            compare(part(page, "DeviceStatusFilter").filterValue, data.mode);
            compare(part(page, "DeviceStatusFilter_Mode" + data.mode).color, "#ffffff");
            if (data.search) {
                var input = part(page, "DeviceSearchInputBox");
                mouseClick(input);
                for (var i = 0; i < data.search.length; ++i)
                    keyClick(data.search[i]);
                compare(input.text, data.search);
            }
            tryVerify(function () { return rowCount(page) === data.rows; }, 5000, "the shown rows");
            compare(infoText(page), data.text);
            if (data.token) {
                tryVerify(function () { return findChild(page, "DeviceListItem_" + data.token) !== null; }, 5000,
                          "the row of " + data.token);
            }
            var empty = part(page, "DeviceListEmptyMessage");
            tryCompare(empty, "visible", data.rows === 0);
            if (data.empty)
                compare(empty.text, data.empty);
            if (data.search) {
                keyClick(Qt.Key_Escape);
                tryVerify(function () { return part(page, "DeviceSearchInputBox").text === ""; }, 2000);
                mouseClick(part(page, "DeviceStatusFilter_Mode0"));
                tryVerify(function () { return rowCount(page) === 2; }, 5000);
                compare(infoText(page), "2 devices");
            }
        }

        // The shell's debug panel shows in UI debug mode only, and sends its
        // synthetic events to the page's aggregator.
        function test_debugPanel_data() {
            return [{ tag: "UI debug mode", debug: true }, { tag: "normal run", debug: false }];
        }

        function test_debugPanel(data) {
            App.DebugModeUI = data.debug;
            var page = loadedPage();
            App.DebugModeUI = false;
            var panel = part(page, "DevicesPage_DebugPanel");
            compare(panel.visible, data.debug);
            compare(panel.width, 33);
            verify(panel.eventsAgregator === page.eventsAgregator);
        }

        function test_noDevicesAvailable() {
            session.start(0);
            verify(fakePortal.removeDevice("PC1"));
            verify(fakePortal.removeDevice("MAC1"));
            var page = createTemporaryObject(pageComponent, window);
            var collection = part(page, "DeviceCollection");
            tryVerify(function () { return !collection.loadRunning; }, 60000);
            compare(infoText(page), "No devices");
            compare(part(page, "DeviceListEmptyMessage").text, "No devices available");
            verify(part(page, "DeviceListEmptyMessage").visible);
        }

        // While a load runs the reload button is off and a click starts
        // nothing; afterwards it reloads.
        function test_reloadWaitsForTheRunningLoad() {
            var page = loadedPage();
            var collection = part(page, "DeviceCollection");
            var button = part(page, "ReloadButton");
            verify(button.enabled);
            var requests = fakePortal.requestCount("DevicePages");
            fakePortal.answerNext(500, "{}", 1500);
            mouseClick(button);
            verify(collection.loadRunning);
            verify(!button.enabled);
            mouseClick(button);
            tryVerify(function () { return fakePortal.requestCount("DevicePages") === requests + 1; }, 30000);
            tryVerify(function () { return !collection.loadRunning; }, 60000);
            verify(button.enabled);
            wait(200);
            compare(fakePortal.requestCount("DevicePages"), requests + 1);
            compare(rowCount(page), 2);
        }

        // The shortcut runs the older loader, which counts its pages in the
        // statistics.
        function test_reloadShortcut() {
            var page = loadedPage();
            var collection = part(page, "DeviceCollection");
            var requests = fakePortal.requestCount("DevicePages");
            var events = nativeSide.statistics.length;
            keySequence("Ctrl+R, Ctrl+D");
            verify(collection.loadRunning);
            tryVerify(function () { return !collection.loadRunning; }, 60000);
            compare(fakePortal.requestCount("DevicePages"), requests + 1);
            var posted = nativeSide.statistics.slice(events).map(function (entry) { return entry.event; });
            compare(posted.length, 1);
            compare(posted[0].name, "DEVICE LIST");
            compare(posted[0].message, "Loaded");
            compare(posted[0].co_1, 2);
            compare(rowCount(page), 2);
        }

        // The tree button opens the drawer over the window and closes it;
        // a selection narrows the list and a final selection closes it.
        function test_treeDrawer() {
            var page = loadedPage();
            var drawer = part(page, "DevicesPage_Drawer");
            var tree = part(page, "CompanyTree");
            verify(drawer.parent === window.parent, "the drawer covers the whole window");
            verify(!drawer.isOpen);
            mouseClick(part(page, "TreeButton"));
            verify(drawer.isOpen);
            tryCompare(drawer, "position", 1, 5000);
            tree.currentData = { "nodeType": 1, "id": 13, "name": "Other" };
            tryVerify(function () { return rowCount(page) === 0; }, 5000, "another customer's devices only");
            compare(infoText(page), "No devices");
            tree.nodeFinalSelected();
            verify(!drawer.isOpen);
            tryCompare(drawer, "visible", false, 5000);
            tree.currentData = null;
            tryVerify(function () { return rowCount(page) === 2; }, 5000);
            compare(infoText(page), "2 devices");
        }

        // A customer chosen in the tree closes the drawer, shows a breadcrumb
        // of one entry and narrows the list; the cross brings all devices back.
        function test_customerFromTheTree() {
            var page = loadedPage();
            var tree = part(page, "CompanyTree");
            tryVerify(function () { return page.structureModel.loaded; }, 30000, "the tree loads");
            var drawer = part(page, "DevicesPage_Drawer");
            var breadcrumb = part(page, "DeviceTreePanel");
            mouseClick(part(page, "TreeButton"));
            verify(drawer.isOpen);
            tree.setCurrentPath([12]);
            tryVerify(function () { return !drawer.isOpen; }, 5000, "the drawer closes");
            compare(tree.currentData.id, 12);
            tryCompare(breadcrumb, "visible", true);
            compare(breadcrumb.height, 40);
            verify(findChild(breadcrumb, "DeviceTreePanel_Item0"));
            verify(!findChild(breadcrumb, "DeviceTreePanel_Item1"));
            compare(rowCount(page), 2);
            tryCompare(drawer, "visible", false, 5000);
            waitForRendering(breadcrumb);
            mouseClick(findChild(breadcrumb, "DeviceTreePanel_Home"));
            tryCompare(breadcrumb, "visible", false);
            compare(breadcrumb.height, 0);
            compare(tree.currentData, null);
            compare(infoText(page), "2 devices");
        }

        // The breadcrumb of a customer and of a group of it: each entry
        // selects its own path, the cross goes home.
        function test_breadcrumb_data() {
            var customer = { "id": 12, "name": "Acme", "nodeType": 1 };
            var group = { "id": 7, "name": "Sales", "nodeType": 2, "companyId": 12 };
            return [
                { tag: "customer", info: [customer], click: 0, path: [12] },
                { tag: "customer of a group", info: [customer, group], click: 0, path: [12] },
                { tag: "group", info: [customer, group], click: 1, path: [12, 7] }
            ];
        }

        function test_breadcrumb(data) {
            var panel = createTemporaryObject(breadcrumbComponent, window);
            homeSpy.target = panel;
            itemSpy.target = panel;
            homeSpy.clear();
            itemSpy.clear();
            verify(!panel.visible);
            compare(panel.height, 0);
            panel.info = data.info;
            verify(panel.visible);
            compare(panel.height, 40);
            waitForRendering(panel);
            mouseClick(findChild(panel, "DeviceTreePanel_Item" + data.click));
            compare(itemSpy.count, 1);
            compare(itemSpy.signalArguments[0][0], data.path);
            mouseClick(findChild(panel, "DeviceTreePanel_Home"));
            compare(homeSpy.count, 1);
            panel.info = null;
            verify(!panel.visible);
            compare(panel.height, 0);
        }

        // The breadcrumb shows the names as typed.
        function test_breadcrumbNamesShowAsTyped() {
            var panel = createTemporaryObject(breadcrumbComponent, window);
            var name = "<img src=\"http://127.0.0.1:9/b.png\">Acme <b>Corp</b>";
            panel.info = [{ "id": 12, "name": name, "nodeType": 1 }];
            var text = findChild(panel, "DeviceTreePanel_ItemName0");
            verify(text);
            compare(text.text, name);
            metrics.font = text.font;
            metrics.text = name;
            verify(Math.abs(text.implicitWidth - metrics.advanceWidth) < 2,
                   text.implicitWidth + " for " + metrics.advanceWidth);
            wait(200);
            compare(nativeSide.requestedUrls().filter(function (url) { return url.indexOf("127.0.0.1:9") >= 0; }), []);
        }
    }
}
