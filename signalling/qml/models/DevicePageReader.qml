import QtQuick 2.12
import "qrc:/js/app.js" as App
import "qrc:/js/PortalAnswer.js" as PortalAnswer
import "qrc:/services"

// The device search of the older loaders, page after page as portal
// requests of their own: every page counted in the statistics and every
// failure with its own code and text. The native list (`qmodel`) reads each
// body on a worker thread; what becomes of a page is the caller's.
QtObject {
    id: reader

    property var qmodel: null
    property int pageSize: 3000

    readonly property QtObject api: Api {}

    // A page's body read once, by the native list on a worker thread: what
    // the paging reads of it as soon as it is parsed, and once its records
    // are built, the page for the list to load.
    function readBody(text, answered, known) {
        var page = qmodel.readPage(text);
        var facts = function () {
            return page.isPage ? { "pagination": page.pagination, "data": page.tokens, "page": page } : null;
        };
        if (page.isScanned)
            known(facts());
        else
            page.scanned.connect(function () { known(facts()); });
        if (page.isRead)
            answered(facts());
        else
            page.read.connect(function () { answered(facts()); });
    }

    // Pages 0, 1, ...: onPage(page, error, data, text) for each, where
    // error is {code, text, page} or null; onPage answering false drops the
    // rest of the load, onEnd included. The count of page 0 fixes how many
    // pages there are; a failed page below it is recorded and the pages
    // after it still come. Without a count a failed page is the last, as are
    // a failed page 0, an unauthorised answer and a page shorter than the
    // page size. onEnd(pages) follows the last page, with how many were
    // asked.
    function readPages(onPage, onEnd) {
        var pages = -1;
        var next = function (page) {
            readPage(page, function (error, data, text) {
                var last;
                if (error) {
                    error.page = page;
                    last = page === 0 || pages < 0 || error.code === 401;
                } else {
                    if (page === 0)
                        pages = pageCountOf(data);
                    last = data.data.length < pageSize;
                }
                if (onPage(page, error, data, text) === false)
                    return;
                if (!last && page + 1 < (pages >= 0 ? pages : api.maxPages)) {
                    next(page + 1);
                    return;
                }
                onEnd(page + 1);
            });
        };
        next(0);
    }

    // How many pages the count of a first page makes; -1 without a count.
    function pageCountOf(data) {
        var count = data.pagination ? data.pagination.itemCount : undefined;
        if (typeof count !== "number" || !isFinite(count) || count < 0)
            return -1;
        return Math.min(Math.max(1, Math.ceil(count / pageSize)), api.maxPages);
    }

    // One page: cb(null, data, text) or cb({code, text}). Every outcome but
    // a refusal goes to the statistics.
    function readPage(page, cb) {
        var url = App.URLHelper.deviceNew();
        var user = App.UserNew;
        var stats = { "usr_name": user ? user.accountName : undefined, "usr_domain": url.split("/")[2] || "" };
        var fail = function (code, text, event, userMessage) {
            if (event)
                _report("eventApiError", event, stats, { "userMessage": userMessage });
            cb({ "code": code, "text": text });
        };
        if (!url) {
            fail(-3, qsTranslate("DeviceCollection", "Connection problems on load device list"));
            return;
        }
        App.Http.vesk("POST", url, api.deviceSearch(page, pageSize), PortalAnswer.accountOptions(), function (xhr) {
            if (!xhr.responseText) {
                fail(-2, qsTranslate("DeviceCollection", "Load device list error: empty response data"),
                     "EMPTY_RESPONSE", "Empty response");
                return;
            }
            var text = xhr.responseText;
            readBody(text, function (data) {
                if (!data) {
                    fail(-1, qsTranslate("DeviceCollection", "Load device list error: wrong response data"),
                         "BAD_RESPONSE_DATA", "Not valid response data");
                    return;
                }
                if (data.pagination && data.pagination.itemCount !== undefined)
                    _report("eventApi", "Loaded", stats, { "co_1label": "count", "co_1": data.pagination.itemCount });
                cb(null, data, text);
            }, function () {});
        }, function (xhr) {
            var status = xhr.status;
            if (status === 0)
                fail(-3, qsTranslate("DeviceCollection", "Connection problems on load device list"), "NO_CONNECTION",
                     "Can't connect to API server");
            else if (status === 401)
                fail(401, qsTranslate("DeviceCollection", "You are not authorized."));
            else if (status === 403)
                fail(403, qsTranslate("DeviceCollection", "Load device list error: permission denied"));
            else
                fail(status, qsTranslate("DeviceCollection", "Load device list error: code %1").arg(status),
                     "RESPONSE_CODE_" + status, "Server returned error with code " + status);
        });
    }

    // A statistics event of the device list with the account's fields.
    function _report(kind, message, stats, fields) {
        if (!App.logMirvak)
            return;
        var data = {};
        for (var name in stats)
            data[name] = stats[name];
        for (name in fields)
            data[name] = fields[name];
        App.logMirvak[kind]("DEVICE LIST", message, data);
    }
}
