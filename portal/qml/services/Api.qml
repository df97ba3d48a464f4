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

    // The body of a device search: the systems the console lists (3 and 4),
    // page `page` of `size` devices (pageSize when not given), newest
    // first; `attributes` are further search attributes (a group filter).
    function deviceSearch(page, size, attributes) {
        var search = { "os_type": { "type": "in:enum", "value": ["3", "4"] } };
        for (var name in attributes)
            search[name] = attributes[name];
        return {
            "search": {
                "attributes": search,
                "pagination": { "pageSize": size || pageSize, "currentPage": page, "settings": {} },
                "sort": { "id": "desc" }
            }
        };
    }

    // Every device of the account, page by page in order: chunckFunction(result,
    // data, text) after each page (data: the page's answer and text its body
    // as received, both absent for a failed page), then cb(errors, pages) with
    // the code of each failed page by its number and the number of pages.
    //
    // readPage, when given, reads each page's body in place of JSON.parse:
    // readPage(text) returns the answer as PortalAnswer.read takes it;
    // readPage(text, answered[, known]) calls answered(data) once read, and
    // known(facts) as soon as the page's pagination and data list are known
    // (facts of the same shape; answered alone stands for both). The paging
    // reads pagination.itemCount and the length of the data list. Such a
    // reader lets pages overlap: once the number of pages is known, the next
    // page is asked for when a page's body arrives, before it is read; pages
    // still reach chunckFunction in order.
    //
    // Page 0's pagination.itemCount, when it is a number of 0 or more, fixes
    // how many pages there are (at most maxPages); a failed page below that
    // is recorded and loading goes on. Without a count a failed page ends the
    // load. A failed page 0, and a page shorter than pageSize, are the last.
    function getDevicesInfoChunks(chunckFunction, cb, readPage) {
        var later = typeof readPage === "function" && readPage.length >= 2;
        var errors = {};
        var pages = -1;     // from page 0's count
        var asked = 0;      // pages asked for
        var lastPage = -1;  // once known
        var outcomes = [];  // per page, its report, until its turn
        var reported = 0;
        var ask = function (page) {
            if (page < asked || (lastPage >= 0 && page > lastPage))
                return;
            asked = page + 1;
            (later ? loadReadLater : load)(page);
        };
        // What a page says of the paging: the next page, or the end here.
        var decide = function (page, last) {
            var limit = pages >= 0 ? pages : maxPages;
            if (!last && page + 1 < limit)
                ask(page + 1);
            else if (lastPage < 0 || page < lastPage)
                lastPage = page;
        };
        var factsOf = function (page, facts) {
            if (page === 0 && facts.pagination) {
                var count = facts.pagination.itemCount;
                if (typeof count === "number" && isFinite(count) && count >= 0)
                    pages = Math.min(Math.max(1, Math.ceil(count / pageSize)), maxPages);
            }
            decide(page, !Array.isArray(facts.data) || facts.data.length < pageSize);
        };
        var failed = function (page, result) {
            decide(page, page === 0 || pages < 0);
            deliver(page, function () {
                errors[page] = result.code;
                if (typeof chunckFunction === "function")
                    chunckFunction(result);
            });
        };
        var succeeded = function (page, result, data, text) {
            deliver(page, function () {
                if (typeof chunckFunction === "function")
                    chunckFunction(result, data, text);
            });
        };
        var deliver = function (page, report) {
            if (lastPage >= 0 && page > lastPage)
                return;
            outcomes[page] = report;
            while (typeof outcomes[reported] === "function") {
                var next = outcomes[reported];
                outcomes[reported] = null;
                next();
                if (reported === lastPage) {
                    if (typeof cb === "function")
                        cb(errors, lastPage + 1);
                    return;
                }
                ++reported;
            }
        };
        var load = function (page) {
            PortalAnswer.post(App.URLHelper.deviceNew(), deviceSearch(page), function (result, data, text) {
                if (result.status !== App.RESULT.SUCCESS) {
                    failed(page, result);
                    return;
                }
                factsOf(page, data);
                succeeded(page, result, data, text);
            }, readPage);
        };
        var loadReadLater = function (page) {
            PortalAnswer.postReadLater(App.URLHelper.deviceNew(), deviceSearch(page), function (result) {
                failed(page, result);
            }, function (text) {
                // The body is here: the next page overlaps this one's reading.
                if (pages >= 0)
                    decide(page, false);
                var known = false;
                var knowFacts = function (facts) {
                    if (known)
                        return;
                    known = true;
                    if (facts === null || typeof facts !== "object" || Array.isArray(facts))
                        decide(page, page === 0 || pages < 0);
                    else
                        factsOf(page, facts);
                };
                readPage(text, function (data) {
                    knowFacts(data);
                    var answer = PortalAnswer.answerOf(data, text);
                    if (answer.result.status !== App.RESULT.SUCCESS)
                        failed(page, answer.result);
                    else
                        succeeded(page, answer.result, answer.data, answer.text);
                }, knowFacts);
            });
        };
        ask(0);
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
