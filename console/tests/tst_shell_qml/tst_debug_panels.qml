import QtQuick 2.12
import QtTest 1.12
import "qrc:/dev"
import "qrc:/models"
import "qrc:/models/dev"
import "qrc:/js/app.js" as App

Item {
    id: window
    width: 400
    height: 400

    Component { id: standInsComponent; PortalStandIns {} }
    Component { id: panelComponent; TestAtomicPanel { visible: true } }
    Component { id: mockupsComponent; PortalMockups {} }
    Component { id: consoleComponent; ConsoleWindow {} }
    Component {
        id: aggregatorComponent
        QtObject {
            property var sessions: []
            function sessionInProcess(flag) { sessions.push(flag); }
        }
    }

    TestCase {
        id: testCase
        name: "DebugPanels"
        when: windowShown

        property var s: null

        function init() {
            s = createTemporaryObject(standInsComponent, window);
            s.install();
        }

        function sentNamed(name) {
            return s.communication.sent.filter(function (event) { return event.name === name; });
        }

        // ---- TestAtomicPanel ---------------------------------------------------

        function test_groupLinks() {
            var panel = createTemporaryObject(panelComponent, window);
            mouseClick(findChild(panel, "TestAtomicPanel_groupLinks"));
            var sent = sentNamed("eventDeviceGroupsLinksChanges");
            compare(sent.length, 1);
            var links = sent[0].data.deviceGroupsLinksChanges;
            compare(links.length, 50);
            for (var i = 0; i < links.length; ++i) {
                compare(links[i].gid, i + 1);
                compare(links[i].tokens.length, 20);
                links[i].tokens.forEach(function (token) {
                    verify(/^[ABCDEF0-9]{32}$/.test(token), token);
                });
            }
        }

        function test_otherButtons_data() {
            return [
                { tag: "companies", button: "companies", event: "eventCompaniesChanges", member: "companiesChanges" },
                { tag: "groups", button: "groups", event: "eventGroupsChanges", member: "groupsChanges" },
                { tag: "roles", button: "roles", event: "eventUserRolesChanges", member: "userRolesChanges" },
                { tag: "access scope", button: "accessScope", event: "eventAccessScopeChanges", member: "accessScopeChanges" }
            ];
        }
        function test_otherButtons(data) {
            var panel = createTemporaryObject(panelComponent, window);
            mouseClick(findChild(panel, "TestAtomicPanel_" + data.button));
            var sent = sentNamed(data.event);
            compare(sent.length, 1);
            verify(sent[0].data.hasOwnProperty(data.member));
            if (data.button === "companies")
                compare(sent[0].data.companiesChanges.length, 30);
            if (data.button === "groups")
                compare(sent[0].data.groupsChanges[0], 1);
        }

        // The hard test tells the page no session runs and stops itself after
        // a thousand events.
        function test_hardTest() {
            var aggregator = createTemporaryObject(aggregatorComponent, window);
            var panel = createTemporaryObject(panelComponent, window, { "eventsAgregator": aggregator });
            var timer = findChild(panel, "TestAtomicPanel_HardTestTimer");
            mouseClick(findChild(panel, "TestAtomicPanel_hardTest"));
            compare(aggregator.sessions, [false]);
            verify(timer.running);
            // Fire it without waiting 20 s (no event loop turn runs in
            // between), into a plain script service that only counts.
            var counted = 0;
            var count = function () { ++counted; };
            App.QtApi = { "eventDeviceGroupsLinksChanges": count, "eventUserRolesChanges": count,
                          "eventAccessScopeChanges": count, "eventCompaniesChanges": count,
                          "eventGroupsChanges": count };
            for (var i = 0; i < 1001; ++i)
                timer.triggered();
            compare(counted, 1000);
            verify(!timer.running);
            compare(timer.count, 0);
        }

        // ---- PortalMockups -------------------------------------------------------

        function test_generatedPortal() {
            var portal = createTemporaryObject(mockupsComponent, window);
            portal.genarate();
            compare(portal.devices.length, 2000);
            compare(portal.companies.length, 10);
            var accessible = {};
            portal.companies.forEach(function (company) { accessible[company.id] = company.access; });
            portal.hux_devices.forEach(function (device) {
                verify(accessible[device.cid], "device " + device.id + " of company " + device.cid);
                verify(device.groups.some(function (gid) {
                    return portal.hux_cgids[device.cid].indexOf(gid) >= 0;
                }));
            });
            portal.devices.forEach(function (device) {
                verify(portal.cgids[device.cid].indexOf(device.groups[0]) >= 0);
                verify(device.name.length >= 5 && device.name.length <= 6);
            });
            compare(portal.hux_tree.length, portal.companies.filter(function (c) { return c.access; }).length);
        }

        function test_portalTestWindow() {
            var component = Qt.createComponent("qrc:/models/dev/PortalTestWindow.qml");
            compare(component.status, Component.Ready, component.errorString());
            var testWindow = createTemporaryObject(component, null);
            tryCompare(testWindow, "visible", true);
            compare(testWindow.title, "Test Structure");
            compare(testWindow.portal.devices.length, 2000);
            var devices = findChild(testWindow.contentItem, "PortalTestWindow_2");
            compare(devices.count, 2000);
        }

        // ---- ConsoleWindow ------------------------------------------------------------

        function lineTexts(view) {
            var texts = [];
            var walk = function (item) {
                for (var i = 0; i < item.children.length; ++i) {
                    if (item.children[i].objectName === "ConsoleWindow_Line")
                        texts.push(item.children[i].text);
                    walk(item.children[i]);
                }
            };
            walk(view.contentItem);
            return texts.sort();
        }

        function test_consoleWindow() {
            var longLine = new Array(601).join("x");
            s.log.logArray = ["short line", longLine];
            var logWindow = createTemporaryObject(consoleComponent, null);
            tryCompare(logWindow, "visible", true);
            var view = findChild(logWindow.contentItem, "ConsoleWindow_List");
            tryVerify(function () { return lineTexts(view).length === 2; }, 3000);
            compare(lineTexts(view), ["1: short line", "2: " + longLine.substring(0, 255) + "..."]);
            compare(logWindow.shownText(new Array(501).join("y")).length, 500);
            s.log.log("a new line");
            tryVerify(function () { return lineTexts(view).indexOf("3: a new line") >= 0; }, 3000);
            logWindow.close();
            verify(!logWindow.visible);
        }
    }
}
