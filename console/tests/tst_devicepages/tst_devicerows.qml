import QtQuick 2.12
import QtTest 1.12
import QmlTransportTypes 1.0
import "qrc:/js/app.js" as App
import "qrc:/"
import "qrc:/components"
import "../../../portal/tests/tst_portalservices"

// The device rows of the list on the real native model: icons, tool
// buttons, what a click selects and starts, and the debug menu.
Item {
    id: window
    width: 400
    height: 400

TestCase {
    id: testCase
    name: "DeviceRows"
    when: windowShown

    PortalSession { id: session }

    // The shell's clipboard helper, which the list finds by its id.
    ClipboardText { id: clipboardText }
    TextEdit { id: pasteTarget; visible: false }
    TextMetrics { id: metrics }

    Component {
        id: listComponent
        DevicesList {
            width: 400
            height: 400
            // The list reads only these two of its collection.
            collection: QtObject {
                property var qmodel: DeviceListModel
                property bool loading: false
            }
        }
    }

    function init() {
        session.start(0);
        App.DebugMode = false;
        App.DebugModeUI = false;
        DeviceListModel.selectedDevice = "";
    }

    function cleanup() {
        nativeSide.clear();
    }

    // Devices {token, os (os_type or absent), tools}.
    function listOf(devices) {
        DeviceListModel.setListData(JSON.stringify({ "data": devices.map(function (d, i) {
            var device = { "id": 100 + i, "mdm_token": d.token, "name": d.name || "Device " + d.token,
                           "tools": d.tools || 0 };
            if (d.os !== undefined)
                device.os_type = d.os;
            if (d.owner !== undefined)
                device.owner = { "id": 1, "username": d.owner };
            return device;
        }) }), 0);
        var list = createTemporaryObject(listComponent, window);
        verify(list);
        tryVerify(function () { return row(list, devices[0].token) !== null; }, 10000, "the rows are built");
        return list;
    }

    function row(list, token) {
        return findChild(list, "DeviceListItem_" + token);
    }

    function part(list, token, name) {
        var r = row(list, token);
        return r ? findChild(r, name) : null;
    }

    function fileName(url) {
        var text = String(url);
        return text.substring(text.lastIndexOf("/") + 1);
    }

    function hover(item) {
        mouseMove(item, item.width / 2, item.height / 2);
    }

    function test_systemIcon_data() {
        return [
            { tag: "offline Windows", os: 3, online: false, icon: "windows-offline.png" },
            { tag: "online Windows", os: 3, online: true, icon: "windows-online.png" },
            { tag: "no system type", os: undefined, online: false, icon: "windows-offline.png" },
            { tag: "offline Android", os: 1, online: false, icon: "android-offline.png" },
            { tag: "online iOS", os: 2, online: true, icon: "apple-online.png" },
            { tag: "online macOS", os: 4, online: true, icon: "apple-online.png" }
        ];
    }

    function test_systemIcon(data) {
        var list = listOf([{ token: "DEV1", os: data.os }]);
        if (data.online)
            verify(nativeSide.setOnline("DEV1", true));
        tryVerify(function () { return fileName(part(list, "DEV1", "DeviceListItem_OsIcon").source) === data.icon; },
                  5000, data.icon);
        compare(part(list, "DEV1", "DeviceListItem_OsIcon").status, Image.Ready);
    }

    // Offline, online, a takeover connecting (the spinner) and one running.
    function test_statusIcon_data() {
        return [
            { tag: "offline", online: false, status: 0, icon: "offline.png" },
            { tag: "online", online: true, status: 2, icon: "online-user-is-logged.png" },
            { tag: "takeover starting", online: true, session: 1, status: 3, icon: "" },
            { tag: "takeover running", online: true, session: 2, status: 4, icon: "online-session-in-progress.png" },
            { tag: "takeover failed", online: true, session: 3, status: 5, icon: "online-error.png" }
        ];
    }

    function test_statusIcon(data) {
        var list = listOf([{ token: "DEV1", os: 3, tools: 1 }]);
        if (data.online)
            verify(nativeSide.setOnline("DEV1", true));
        if (data.session !== undefined)
            DeviceListModel.updateSessionStatus("DEV1", 0, data.session);
        tryVerify(function () { return nativeSide.status("DEV1") === data.status; }, 5000);
        var spinner = part(list, "DEV1", "DeviceListItem_Spinner");
        var status = part(list, "DEV1", "DeviceListItem_StatusIcon");
        tryCompare(spinner, "visible", data.status === 3);
        compare(status.visible, data.status !== 3);
        if (data.status === 3) {
            compare(fileName(spinner.source), "takeover-spiner.png");
            var before = spinner.rotation;
            tryVerify(function () { return spinner.rotation !== before; }, 5000, "the spinner turns");
        } else {
            tryVerify(function () { return fileName(status.source) === data.icon; }, 5000, data.icon);
            compare(status.status, Image.Ready);
        }
    }

    // Offline with the takeover allowed: the button shows disabled and a
    // click only selects the row.
    function test_inactiveTakeoverOnlySelects() {
        var list = listOf([{ token: "DEV0", os: 3, tools: 1 }, { token: "DEV1", os: 3, tools: 1 }]);
        var takeover = part(list, "DEV1", "DeviceListItem_TakeoverButton");
        hover(takeover);
        tryVerify(function () { return part(list, "DEV1", "DeviceListItem_Tools").visible; }, 5000, "the tools show");
        verify(takeover.visible);
        compare(fileName(takeover.source), "takeover-disabled.png");
        compare(takeover.status, Image.Ready);
        // Remote control allowed means file transfer allowed: its button
        // comes first, also disabled.
        var fileTransfer = part(list, "DEV1", "DeviceListItem_FileTransferButton");
        verify(fileTransfer.visible);
        compare(fileName(fileTransfer.source), "file-transfer_disabled.png");
        tryCompare(takeover, "x", fileTransfer.width + 8);
        mouseClick(fileTransfer);
        mouseClick(takeover);
        compare(DeviceListModel.selectedDevice, "DEV1");
        verify(row(list, "DEV1").isCurrentItem);
        wait(100);
        compare(nativeSide.remoteActions, []);
    }

    function test_takeoverButtonStartsTheTakeover() {
        var list = listOf([{ token: "DEV1", os: 3, tools: 1 }]);
        verify(nativeSide.setOnline("DEV1", true));
        var takeover = part(list, "DEV1", "DeviceListItem_TakeoverButton");
        tryCompare(takeover, "active", true);
        hover(takeover);
        tryVerify(function () { return part(list, "DEV1", "DeviceListItem_Tools").visible; }, 5000);
        compare(fileName(takeover.source), "takeover-enable.png");
        mouseClick(takeover);
        tryCompare(nativeSide, "remoteActions", ["DEV1:0"]);
        compare(DeviceListModel.selectedDevice, "DEV1");
    }

    function test_fileTransferButtonStartsTheFileJob() {
        var list = listOf([{ token: "DEV1", os: 3, tools: 1 }]);
        verify(nativeSide.setOnline("DEV1", true));
        var fileTransfer = part(list, "DEV1", "DeviceListItem_FileTransferButton");
        tryCompare(fileTransfer, "active", true);
        hover(fileTransfer);
        tryVerify(function () { return part(list, "DEV1", "DeviceListItem_Tools").visible; }, 5000);
        compare(fileName(fileTransfer.source), "file-transfer.png");
        mouseClick(fileTransfer);
        tryCompare(nativeSide, "remoteActions", ["DEV1:" + ActionType.RemoteFile]);
    }

    function test_noToolNoButtons() {
        var list = listOf([{ token: "DEV1", os: 3, tools: 0 }]);
        hover(row(list, "DEV1"));
        tryVerify(function () { return part(list, "DEV1", "DeviceListItem_Tools").visible; }, 5000);
        verify(!part(list, "DEV1", "DeviceListItem_TakeoverButton").visible);
        compare(part(list, "DEV1", "DeviceListItem_TakeoverButton").width, 0);
        verify(!part(list, "DEV1", "DeviceListItem_FileTransferButton").visible);
        mouseMove(list, 1, list.height - 1);
        tryVerify(function () { return !part(list, "DEV1", "DeviceListItem_Tools").visible; }, 5000);
    }

    // The right-click menu is for debug runs only; the protocol entries need
    // a device with the new takeover and no VNC-only setting.
    function test_debugMenu_data() {
        return [
            { tag: "normal run", debug: false, tools: 3, opens: false },
            { tag: "debug, plain takeover", debug: true, tools: 1, opens: true, protocolEntries: false },
            { tag: "debug, new takeover", debug: true, tools: 3, opens: true, protocolEntries: true }
        ];
    }

    function test_debugMenu(data) {
        App.DebugMode = data.debug;
        var list = listOf([{ token: "DEV1", os: 3, tools: data.tools }]);
        verify(nativeSide.setOnline("DEV1", true));
        var theRow = row(list, "DEV1");
        tryCompare(part(list, "DEV1", "DeviceListItem_TakeoverButton"), "active", true);
        var menu = part(list, "DEV1", "DeviceListItem_Menu");
        mouseClick(theRow, 100, 20, Qt.RightButton);
        if (!data.opens) {
            wait(100);
            verify(!menu.opened);
            return;
        }
        tryCompare(menu, "opened", true);
        waitForRendering(menu.contentItem);
        verify(Qt.colorEqual(theRow.color, "#ebf5fd"));
        verify(!findChild(list, "DeviceListView").interactive);
        var entries = menu.contentItem.children;
        var shown = [];
        for (var i = 0; i < entries.length; ++i) {
            if (entries[i].visible)
                shown.push(entries[i].text);
        }
        var expected = ["Takeover auto"];
        if (data.protocolEntries)
            expected = expected.concat(["QAD takeover by Qad proto", "VNC takeover by Lumov proto",
                                        "QAD takeover by Remote proto"]);
        compare(shown, expected.concat(["Device details", "Remote file"]));
        mouseClick(entries[0]);
        tryCompare(nativeSide, "remoteActions", ["DEV1:0"]);
        tryCompare(menu, "opened", false);
        verify(findChild(list, "DeviceListView").interactive);
    }

    // In UI debug mode Ctrl+C copies the selected row's token.
    function test_copyToken_data() {
        return [
            { tag: "UI debug mode", debug: true, copied: "DEV1" },
            { tag: "normal run", debug: false, copied: "before" }
        ];
    }

    function test_copyToken(data) {
        App.DebugModeUI = data.debug;
        var list = listOf([{ token: "DEV0", os: 3 }, { token: "DEV1", os: 3 }]);
        compare(findChild(list, "DeviceListView").currentIndex, -1);
        clipboardText.set("before");
        mouseClick(row(list, "DEV1"), 100, 20);
        verify(row(list, "DEV1").isCurrentItem);
        keyClick(Qt.Key_C, Qt.ControlModifier);
        pasteTarget.text = "";
        pasteTarget.paste();
        compare(pasteTarget.text, data.copied);
    }

    function test_debugSectionOnDoubleClick() {
        App.DebugModeUI = true;
        var list = listOf([{ token: "DEV1", os: 3, tools: 1 }]);
        var theRow = row(list, "DEV1");
        var section = part(list, "DEV1", "DeviceListItem_DebugSection");
        compare(theRow.height, 64);
        verify(!section.visible);
        mouseDoubleClickSequence(theRow, 100, 20);
        compare(theRow.height, 104);
        verify(section.visible);
        verify(section.text.indexOf("ID:100 TE:true NT:false VO:false S:0") >= 0, section.text);
        mouseDoubleClickSequence(theRow, 100, 20);
        compare(theRow.height, 64);
    }

    // Names from the portal are shown as typed: markup in them neither
    // styles the row nor fetches an image.
    function test_markupInNamesShowsAsTyped() {
        var name = "<img src=\"http://127.0.0.1:9/x.png\">Front desk <b>PC</b>";
        var owner = "<img src=\"http://127.0.0.1:9/owner.png\"><font color=\"red\">admin</font>";
        var list = listOf([{ token: "DEV1", os: 3, name: name, owner: owner }]);
        var shown = [[part(list, "DEV1", "DeviceListItem_Name"), name],
                     [part(list, "DEV1", "DeviceListItem_Users"), owner]];
        for (var i = 0; i < shown.length; ++i) {
            var text = shown[i][0];
            compare(text.text, shown[i][1]);
            metrics.font = text.font;
            metrics.text = shown[i][1];
            verify(Math.abs(text.implicitWidth - metrics.advanceWidth) < 2,
                   text.implicitWidth + " for " + metrics.advanceWidth);
            compare(text.lineCount, 1);
        }
        wait(200);
        compare(nativeSide.requestedUrls().filter(function (url) { return url.indexOf("127.0.0.1:9") >= 0; }), []);
    }
}
}
