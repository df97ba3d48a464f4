import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/app.js" as App
import "qrc:/services/RemoteActionDataProvider"

TestCase {
    id: testCase
    name: "RemoteActionDataProvider"

    PortalSession { id: session }

    function init() {
        session.start();
        RemoteActionDataProvider.init();
        // Sign-in completion: the configuration names the tools API.
        var configured = null;
        App.requestRemoteControlConfiguration(function (result) { configured = result; });
        tryVerify(function () { return configured !== null; }, 20000);
        compare(configured.status, App.RESULT.SUCCESS);
        compare(session.user.dureVezPortal, fakePortal.toolsApiOrigin());
        nativeSide.clear();
    }

    function answer() {
        tryVerify(function () { return nativeSide.answers.length > 0; }, 30000);
        // One answer per call, even when the provider was set up twice.
        RemoteActionDataProvider.init();
        wait(50);
        compare(nativeSide.answers.length, 1);
        return nativeSide.answers[0];
    }

    function test_relayUrl() {
        nativeSide.relayUrl();
        compare(answer().url, fakePortal.relayUrl());
        compare(fakePortal.requests("RelayConfiguration").length, 1);
    }

    function test_deviceDetails() {
        nativeSide.deviceDetails("PC1");
        var a = answer();
        verify(a.valid);
        verify(a.recordValid);
        compare(a.name, "PC-1");
        compare(a.serial, "SN-1");
        compare(JSON.parse(fakePortal.requests("DeviceDetails")[0].body), { "mdmToken": "PC1" });
    }

    function test_links_data() {
        return [
            { tag: "new takeover", call: "takeover", variant: 1, route: "TakeoverHux", kind: "hux" },
            { tag: "viewer takeover", call: "takeover", variant: 2, route: "TakeoverLumov", kind: "lumov" },
            { tag: "remote-session takeover", call: "takeover", variant: 3, route: "TakeoverHux", kind: "hux" },
            { tag: "remote-session viewer", call: "takeover", variant: 4, route: "TakeoverLumov", kind: "lumov" },
            { tag: "file transfer", call: "tool", variant: 1, route: "ToolLink", kind: "hux" }
        ];
    }

    function test_links(data) {
        if (data.call === "tool")
            nativeSide.toolLink("PC1", data.variant);
        else
            nativeSide.takeoverLink("PC1", data.variant);
        var a = answer();
        verify(a.valid);
        compare(a.data.status, App.TAKEOVER_LINK.STATUS_OK);
        compare(a.data.conn_type, data.kind);
        verify(a.data.link.indexOf(data.kind + "://") === 0);
        compare(fakePortal.requests(data.route).length, 1);
        compare(JSON.parse(fakePortal.requests(data.route)[0].body).mdmToken, "PC1");
    }

    function test_anOfflineDeviceIsTheLinkStatus() {
        nativeSide.takeoverLink("NOSUCH", 1);
        var a = answer();
        verify(a.valid);
        compare(a.data.status, App.TAKEOVER_LINK.STATUS_NOT_FOUND);
    }

    function test_failuresGiveInvalidAnswers_data() {
        return [
            { tag: "details 500", route: "DeviceDetails", fault: "ServerError" },
            { tag: "details not JSON", route: "DeviceDetails", fault: "NotJson" },
            { tag: "link 500", route: "TakeoverHux", fault: "ServerError" },
            { tag: "link empty", route: "TakeoverHux", fault: "EmptyBody" },
            { tag: "relay 500", route: "RelayConfiguration", fault: "ServerError" }
        ];
    }

    function test_failuresGiveInvalidAnswers(data) {
        verify(fakePortal.setFault(data.route, data.fault));
        if (data.route === "DeviceDetails")
            nativeSide.deviceDetails("PC1");
        else if (data.route === "TakeoverHux")
            nativeSide.takeoverLink("PC1", 1);
        else
            nativeSide.relayUrl();
        var a = answer();
        if (data.route === "RelayConfiguration") {
            compare(a.url, "");
            return;
        }
        verify(!a.valid);
        if (data.route === "DeviceDetails")
            verify(!a.recordValid);
    }
}
