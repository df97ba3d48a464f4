import QtQuick 2.12
import QtTest 1.12
import "qrc:/js/app.js" as App
import "qrc:/services"

TestCase {
    id: testCase
    name: "Api"

    PortalSession { id: session }
    Api { id: api }

    // Loads every page; {chunks: [{status, code, count}], errors, pages}.
    function loadAll() {
        var out = { "chunks": [], "errors": null, "pages": -1 };
        api.getDevicesInfoChunks(function (result, data) {
            out.chunks.push({ "status": result.status, "code": result.code,
                              "count": data && Array.isArray(data.data) ? data.data.length : -1 });
        }, function (errors, pages) {
            out.errors = errors;
            out.pages = pages;
        });
        tryVerify(function () { return out.errors !== null; }, 60000);
        return out;
    }

    function askedPages() {
        return fakePortal.requests("DevicePages").map(function (request) {
            return JSON.parse(request.body).search.pagination.currentPage;
        });
    }

    function test_paging_data() {
        var ok = App.RESULT.SUCCESS, failed = App.RESULT.ERROR, code500 = App.ERROR_RESPONSE.CODE_500;
        return [
            { tag: "7000 devices in three pages", devices: 6998, count: true, faults: [],
              asked: [0, 1, 2], counts: [3000, 3000, 1000], errors: {} },
            { tag: "a short first page is the last", devices: 100, count: false, faults: [],
              asked: [0], counts: [102], errors: {} },
            { tag: "500 on page 0 ends the load", devices: 6998, count: true, faults: [0],
              asked: [0], counts: [-1], errors: { "0": code500 } },
            { tag: "500 on page 1 of 3 keeps pages 0 and 2", devices: 6998, count: true, faults: [1],
              asked: [0, 1, 2], counts: [3000, -1, 1000], errors: { "1": code500 } },
            { tag: "every later page failing stops at the count", devices: 6998, count: true,
              faults: [1, 2, 3, 4, 5], asked: [0, 1, 2], counts: [3000, -1, -1],
              errors: { "1": code500, "2": code500 } },
            { tag: "without a count one failure stops", devices: 6998, count: false, faults: [1, 2, 3, 4, 5],
              asked: [0, 1], counts: [3000, -1], errors: { "1": code500 } }
        ];
    }

    function test_paging(data) {
        session.start(data.devices);
        fakePortal.setReportsItemCount(data.count);
        for (var i = 0; i < data.faults.length; ++i)
            verify(fakePortal.setFault("DevicePages", "ServerError", data.faults[i]));
        var out = loadAll();
        compare(askedPages(), data.asked);
        compare(out.pages, data.asked.length);
        compare(out.chunks.map(function (c) { return c.count; }), data.counts);
        out.chunks.forEach(function (c) {
            compare(c.status, c.count >= 0 ? App.RESULT.SUCCESS : App.RESULT.ERROR);
        });
        compare(out.errors, data.errors);
    }

    // A reader of the page bodies stands in for JSON.parse: the pages reach
    // the caller as it read them, in order, and a body it refuses is a page
    // with bad data.
    function test_pageReader() {
        session.start(6998);
        var reads = 0;
        var out = { "chunks": [], "errors": null, "pages": -1 };
        api.getDevicesInfoChunks(function (result, data) {
            out.chunks.push(result.status === App.RESULT.SUCCESS ? data.read + ":" + data.data.length : result.code);
        }, function (errors, pages) {
            out.errors = errors;
            out.pages = pages;
        }, function (text) {
            var page = JSON.parse(text);
            ++reads;
            return reads === 2 ? null : { "pagination": page.pagination, "data": page.data, "read": reads };
        });
        tryVerify(function () { return out.errors !== null; }, 60000);
        var badData = App.ERROR_RESPONSE.BAD_DATA;
        compare(out.chunks, ["1:3000", badData, "3:1000"]);
        compare(out.errors, { "1": badData });
        compare(out.pages, 3);
        compare(askedPages(), [0, 1, 2]);
    }

    // A reader that answers later: each page reaches the caller once read,
    // in order, a body it refuses as a page with bad data, and the end comes
    // after the last page.
    function test_pageReaderAnsweringLater() {
        session.start(6998);
        var out = { "chunks": [], "errors": null, "pages": -1 };
        var pending = [];
        api.getDevicesInfoChunks(function (result, data) {
            out.chunks.push(result.status === App.RESULT.SUCCESS ? data.data.length : result.code);
        }, function (errors, pages) {
            out.chunks.push("end");
            out.errors = errors;
            out.pages = pages;
        }, function (text, answered) {
            var page = JSON.parse(text);
            pending.push(function () {
                answered(pending.refuse ? null : page);
            });
        });
        for (var read = 0; read < 3; ++read) {
            tryVerify(function () { return pending.length > 0; }, 60000);
            compare(out.chunks.length, read);
            pending.refuse = read === 1;
            pending.shift()();
        }
        tryVerify(function () { return out.errors !== null; }, 60000);
        var badData = App.ERROR_RESPONSE.BAD_DATA;
        compare(out.chunks, [3000, badData, 1000, "end"]);
        compare(out.errors, { "1": badData });
        compare(out.pages, 3);
        compare(askedPages(), [0, 1, 2]);
    }

    // A reader that tells what the paging needs before it has read a page:
    // once page 0 has told the count, every later page is asked for while
    // the earlier ones are still being read, and the pages reach the caller
    // in order however their reading ends.
    function test_pagesOverlapTheirReading() {
        session.start(6998);
        var out = { "chunks": [], "errors": null, "pages": -1 };
        var reading = [];
        api.getDevicesInfoChunks(function (result, data) {
            out.chunks.push(data.number);
        }, function (errors, pages) {
            out.chunks.push("end");
            out.errors = errors;
            out.pages = pages;
        }, function (text, answered, known) {
            var page = JSON.parse(text);
            var facts = { "pagination": page.pagination, "data": page.data, "number": reading.length };
            known(facts);
            reading.push(function () { answered(facts); });
        });
        tryVerify(function () { return reading.length === 3; }, 60000);
        compare(askedPages(), [0, 1, 2]);
        compare(out.chunks, []);
        reading[2]();
        reading[1]();
        compare(out.chunks, []);
        reading[0]();
        compare(out.chunks, [0, 1, 2, "end"]);
        compare(out.errors, {});
        compare(out.pages, 3);
    }

    function test_pageRequestIsTheDeviceSearch() {
        session.start();
        loadAll();
        var request = fakePortal.requests("DevicePages")[0];
        compare(JSON.parse(request.body), {
            "search": {
                "attributes": { "os_type": { "type": "in:enum", "value": ["3", "4"] } },
                "pagination": { "pageSize": 3000, "currentPage": 0, "settings": {} },
                "sort": { "id": "desc" }
            }
        });
        compare(request.headers["x-auth-type"], "1");
        compare(request.headers["x-auth-token"], session.user.token);
    }

    function test_pageErrorCodes_data() {
        var E = App.ERROR_RESPONSE;
        return [
            { tag: "no answer", fault: "NoAnswer", code: E.NO_CONNECTION },
            { tag: "401", fault: "Unauthorized", code: E.NOT_AUTHORIZED },
            { tag: "403", fault: "Forbidden", code: E.FORBIDDEN },
            { tag: "empty body", fault: "EmptyBody", code: E.EMPTY },
            { tag: "not JSON", fault: "NotJson", code: E.BAD_DATA }
        ];
    }

    function test_pageErrorCodes(data) {
        session.start();
        fakePortal.setFault("DevicePages", data.fault);
        compare(loadAll().errors, { "0": data.code });
    }

    function tokenBatches() {
        return fakePortal.requests("DeviceBulk").map(function (request) {
            return JSON.parse(request.body).mdmTokens.length;
        }).sort(function (a, b) { return b - a; });
    }

    function test_devicesByTokens() {
        session.start(43);
        var tokens = fakePortal.tokens();
        compare(tokens.length, 45);
        var got = null;
        api.getByTokensDevicesInfo(tokens, function (result, data) { got = { "result": result, "data": data }; });
        tryVerify(function () { return got !== null; }, 30000);
        compare(tokenBatches(), [20, 20, 5]);
        compare(got.result, { "status": App.RESULT.SUCCESS });
        compare(got.data.status, "SUCCESS");
        compare(got.data.info, tokens);
        compare(got.data.data.map(function (device) { return device.mdm_token; }), tokens);
    }

    function test_aFailedBatchIsBadData() {
        session.start(43);
        fakePortal.setFault("DeviceBulk", "ServerError", -1, 1);
        var got = null;
        api.getByTokensDevicesInfo(fakePortal.tokens(), function (result, data) {
            got = { "result": result, "data": data };
        });
        tryVerify(function () { return got !== null; }, 30000);
        compare(got.result, { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.BAD_DATA });
        // The batch that failed is missing, the others are merged.
        verify(got.data.data.length === 25 || got.data.data.length === 40, got.data.data.length);
    }

    function test_noTokensAnswersOnALaterTurn() {
        session.start();
        var got = null;
        api.getByTokensDevicesInfo([], function (result, data) { got = { "result": result, "data": data }; });
        compare(got, null);
        tryVerify(function () { return got !== null; }, 5000);
        compare(got.result.status, App.RESULT.SUCCESS);
        compare(got.data, { "status": "SUCCESS", "data": [], "info": [] });
        compare(fakePortal.requests("DeviceBulk").length, 0);
    }
}
