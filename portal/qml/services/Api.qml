import QtQuick 2.12
import "qrc:/js/app.js" as App
import "qrc:/js/PortalAnswer.js" as PortalAnswer

// The portal REST client of the signed-in account (App.UserNew).
QtObject {
    id: api

    readonly property int pageSize: 3000
    // A load never asks more pages than this, whatever the portal says.
    readonly property int maxPages: 1000
    readonly property int bulkSize: 20
    // Batches of a details request that run at once.
    readonly property int bulkInFlight: 4

    function _deviceSearch(page) {
        return {
            "search": {
                "attributes": { "os_type": { "type": "in:enum", "value": ["3", "4"] } },
                "pagination": { "pageSize": pageSize, "currentPage": page, "settings": {} },
                "sort": { "id": "desc" }
            }
        };
    }

    // Every device of the account, page by page in order: chunckFunction(result,
    // data, text) after each page (data: the page's answer and text its body
    // as received, both absent for a failed page), then cb(errors, pages) with
    // the code of each failed page by its number and the number of pages asked.
    // readPage(text, answered), when given, reads each page's body in place
    // of JSON.parse and calls answered(data) once read (as
    // PortalAnswer.postReadLater takes it); data is then what it gave, of
    // which the paging reads pagination.itemCount and the length of the
    // data list. The next page is asked for before chunckFunction handles
    // a page read this way, so that the handling overlaps the next answer.
    //
    // Page 0's pagination.itemCount, when it is a number of 0 or more, fixes
    // how many pages there are (at most maxPages); a failed page below that
    // is recorded and loading goes on. Without a count a failed page ends the
    // load. A failed page 0, and a page shorter than pageSize, are the last.
    function getDevicesInfoChunks(chunckFunction, cb, readPage) {
        var errors = {};
        var pages = -1;
        var asked = 0;
        var finish = function () {
            if (typeof cb === "function")
                cb(errors, asked);
        };
        var report = function (result, data, text) {
            if (typeof chunckFunction === "function")
                chunckFunction(result, data, text);
        };
        var ahead = typeof readPage === "function" && readPage.length >= 2;
        var post = ahead ? PortalAnswer.postReadLater : PortalAnswer.post;
        var load = function (page) {
            asked = page + 1;
            post(App.URLHelper.deviceNew(), _deviceSearch(page), function (result, data, text) {
                var last;
                var succeeded = result.status === App.RESULT.SUCCESS;
                if (!succeeded) {
                    errors[page] = result.code;
                    report(result);
                    last = page === 0 || pages < 0;
                } else {
                    if (page === 0) {
                        var count = data.pagination ? data.pagination.itemCount : undefined;
                        if (typeof count === "number" && isFinite(count) && count >= 0)
                            pages = Math.min(Math.max(1, Math.ceil(count / pageSize)), maxPages);
                    }
                    last = !Array.isArray(data.data) || data.data.length < pageSize;
                }
                var limit = pages >= 0 ? pages : maxPages;
                var more = !last && page + 1 < limit;
                if (succeeded && !(ahead && more))
                    report(result, data, text);
                if (more) {
                    load(page + 1);
                    if (succeeded && ahead)
                        report(result, data, text);
                } else {
                    finish();
                }
            }, readPage);
        };
        load(0);
    }

    // The records of the given devices, bulkSize tokens a request:
    // cb(result, {status: "SUCCESS", data, info}) with the batches' data and
    // info merged in order; result is {status SUCCESS}, or {status ERROR,
    // code BAD_DATA} when a batch failed.
    function getByTokensDevicesInfo(tokens, cb) {
        // Lists from the native side are array-like, not arrays.
        var list = tokens && typeof tokens.length === "number" ? Array.prototype.slice.call(tokens) : [];
        var batches = [];
        for (var at = 0; at < list.length; at += bulkSize)
            batches.push(list.slice(at, at + bulkSize));
        var answers = [];
        var failed = false;
        var next = 0;
        var open = 0;
        var finished = false;
        var finish = function () {
            if (finished)
                return;
            finished = true;
            var merged = { "status": "SUCCESS", "data": [], "info": [] };
            for (var i = 0; i < answers.length; ++i) {
                var answer = answers[i];
                if (!answer)
                    continue;
                if (Array.isArray(answer.data))
                    merged.data = merged.data.concat(answer.data);
                if (Array.isArray(answer.info))
                    merged.info = merged.info.concat(answer.info);
            }
            var result = failed ? { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.BAD_DATA }
                                : { "status": App.RESULT.SUCCESS };
            if (typeof cb === "function")
                cb(result, merged);
        };
        var start = function () {
            while (open < bulkInFlight && next < batches.length) {
                var index = next++;
                ++open;
                PortalAnswer.post(App.URLHelper.deviceInfoBulkNew(), { "mdmTokens": batches[index] },
                                  done.bind(null, index));
            }
            if (open === 0 && next >= batches.length)
                finish();
        };
        var done = function (index, result, data) {
            --open;
            var lists = Array.isArray(data && data.data) || Array.isArray(data && data.info);
            if (result.status === App.RESULT.SUCCESS && data.status !== "ERROR" && lists)
                answers[index] = data;
            else
                failed = true;
            start();
        };
        if (batches.length === 0)
            Qt.callLater(finish);
        else
            start();
    }
}
