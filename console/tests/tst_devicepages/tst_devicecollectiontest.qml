import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/app.js" as App
import "qrc:/models"
import "../../../portal/tests/tst_portalservices"

// The developers' chunk loader on the real device list model and the fake
// portal: chunks of 2000, their statistics, their failures.
TestCase {
    id: testCase
    name: "DeviceCollectionTest"

    PortalSession { id: session }

    Component {
        id: loaderComponent
        DeviceCollectionTest {}
    }

    function cleanup() {
        fakePortal.clearFaults();
        nativeSide.clear();
    }

    // A loader made with `devices` more on the portal, its start-up load ended.
    function started(devices) {
        session.start(devices);
        var loader = createTemporaryObject(loaderComponent, testCase);
        verify(loader, "the loader is made");
        verify(loader.loading, "it loads from the start");
        tryVerify(function () { return !loader.loading; }, 60000, "the load ends");
        return loader;
    }

    function deviceListEvents(from) {
        return nativeSide.statistics.slice(from || 0).filter(function (entry) { return entry.event.name === "DEVICE LIST"; })
                                    .map(function (entry) { return entry.event; });
    }

    // The chunks loadChunks told, and its end.
    function runChunks(loader) {
        var run = { "chunks": [], "errors": undefined };
        loader.loadChunks(function (errors) { run.errors = errors; }, function (chunk, dataJson, code, text) {
            run.chunks.push({ "chunk": chunk, "json": dataJson, "code": code, "text": text });
        });
        tryVerify(function () { return run.errors !== undefined; }, 60000, "every chunk was told");
        return run;
    }

    // The start: 5000 devices in three chunks of the Part's search, each
    // counted in the statistics.
    function test_startLoadsEveryChunk() {
        var loader = started(4998);
        var asked = fakePortal.requests("DevicePages");
        compare(asked.length, 3);
        for (var n = 0; n < asked.length; ++n) {
            compare(JSON.parse(asked[n].body), { "search": {
                "sort": { "id": "desc" },
                "attributes": { "os_type": { "value": ["3", "4"], "type": "in:enum" } },
                "pagination": { "currentPage": n, "pageSize": 2000, "settings": {} } } });
        }
        compare(nativeSide.tokens().length, 5000);
        compare(loader.currentCount, 5000);
        compare(loader.count, 5000);
        compare(loader.offlineCount, 5000);
        compare(loader.onlineCount, 0);
        compare(nativeSide.notifications, []);
        var events = deviceListEvents();
        compare(events.length, 3);
        compare(events[0], { "name": "DEVICE LIST", "message": "Loaded", "usr_name": "tech@acme.example",
                             "usr_domain": "acme.test.veskportal.example", "co_1label": "count", "co_1": 5000,
                             "type": "info" });
        compare(loader.pagination, { "pageSize": 999999, "currentPage": 0 });
        compare(loader.filter, [{ "status": null, "name": "" }]);
    }

    // After every chunk its number, its body or its code and text; a failed
    // middle chunk is recorded and the next one still comes.
    function test_loadChunksTellsEveryChunk() {
        var loader = started(4998);
        verify(fakePortal.setFault("DevicePages", "ServerError", 1));
        var run = runChunks(loader);
        compare(run.chunks.map(function (c) { return [c.chunk, c.code, c.text]; }),
                [[0, 0, ""], [1, 500, "Load device list error: code 500"], [2, 0, ""]]);
        compare(JSON.parse(run.chunks[0].json).data.length, 2000);
        compare(JSON.parse(run.chunks[2].json).data.length, 1000);
        compare(run.chunks[1].json, null);
        compare(run.errors, [{ "chunk": 1, "code": 500, "text": "Load device list error: code 500" }]);
    }

    // A chunk that fails alone: its code, its text and its statistics event;
    // an unauthorised answer signs the account out instead.
    function test_failedChunk_data() {
        return [
            { tag: "no connection", fault: "NoAnswer", code: -3, text: "Connection problems on load device list",
              event: "NO_CONNECTION", userMessage: "Can't connect to API server" },
            { tag: "not JSON", fault: "NotJson", code: -1, text: "Load device list error: wrong response data",
              event: "BAD_RESPONSE_DATA", userMessage: "Not valid response data" },
            { tag: "empty body", fault: "EmptyBody", code: -2, text: "Load device list error: empty response data",
              event: "EMPTY_RESPONSE", userMessage: "Empty response" },
            { tag: "forbidden", fault: "Forbidden", code: 403, text: "Load device list error: permission denied" },
            { tag: "server error", fault: "ServerError", code: 500, text: "Load device list error: code 500",
              event: "RESPONSE_CODE_500", userMessage: "Server returned error with code 500" },
            { tag: "not authorized", fault: "Unauthorized", code: 401, text: "You are not authorized.", logout: true }
        ];
    }

    function test_failedChunk(data) {
        var loader = started(0);
        verify(fakePortal.setFault("DevicePages", data.fault));
        var before = nativeSide.statistics.length;
        var run = runChunks(loader);
        compare(run.chunks.map(function (c) { return [c.chunk, c.code, c.text]; }), [[0, data.code, data.text]]);
        compare(run.errors, [{ "chunk": 0, "code": data.code, "text": data.text }]);
        compare(session.user.logouts, data.logout ? 1 : 0);
        var events = deviceListEvents(before);
        compare(events.length, data.event ? 1 : 0);
        if (data.event) {
            compare(events[0].message, data.event);
            compare(events[0].userMessage, data.userMessage);
            compare(events[0].type, "error");
            compare(events[0].usr_name, "tech@acme.example");
        }
    }

    // load(): the chunks around a failed one fill the list, and the failure
    // is told once at the end.
    function test_loadKeepsTheOtherChunks() {
        session.start(4998);
        verify(fakePortal.setFault("DevicePages", "ServerError", 1));
        var loader = createTemporaryObject(loaderComponent, testCase);
        tryVerify(function () { return !loader.loading; }, 60000);
        compare(nativeSide.notifications, ["Not all devices loaded"]);
        compare(nativeSide.tokens().length, 3000);
        compare(loader.count, 3000);
    }

    // A chunk loading asked for while load() runs goes its own way: the load
    // still ends, tells its failed chunk, and the other run tells its chunks.
    function test_loadChunksDuringALoadLetsTheLoadEnd() {
        var loader = started(4998);
        verify(fakePortal.setFault("DevicePages", "ServerError", 1));
        loader.load();
        verify(loader.loading);
        var run = runChunks(loader);
        compare(run.chunks.map(function (c) { return [c.chunk, c.code]; }), [[0, 0], [1, 500], [2, 0]]);
        compare(run.errors, [{ "chunk": 1, "code": 500, "text": "Load device list error: code 500" }]);
        tryVerify(function () { return !loader.loading; }, 60000, "the load ends");
        compare(nativeSide.notifications, ["Not all devices loaded"]);
        compare(loader.count, 3000);
    }

    // Two loads in turns: the older stops writing, the newer ends the
    // loading and tells its failure once.
    function test_aNewerLoadReplacesTheOlder() {
        var loader = started(4998);
        verify(fakePortal.setFault("DevicePages", "ServerError", 1));
        loader.load();
        loader.load();
        tryVerify(function () { return !loader.loading; }, 60000, "the newer load ends");
        compare(nativeSide.notifications, ["Not all devices loaded"]);
        compare(loader.count, 3000);
    }

    function test_unauthorizedSignsOutQuietly() {
        var loader = started(0);
        verify(fakePortal.setFault("DevicePages", "Unauthorized"));
        loader.reload();
        verify(loader.loading);
        tryVerify(function () { return !loader.loading; }, 60000);
        compare(session.user.logouts, 1);
        compare(nativeSide.notifications, []);
        compare(nativeSide.tokens().length, 2);
    }
}
