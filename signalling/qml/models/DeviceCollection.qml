import QtQuick 2.12
import Qml.Notifications 1.0 as QN
import "qrc:/js/app.js" as App
import "qrc:/js/PortalAnswer.js" as PortalAnswer
import "qrc:/services"
import "qrc:/services/AppEventManager"

// The device list of the devices page: loads the account's devices from the
// portal page by page into the native list model ("DeviceListModel"),
// forwards the page's filters to it and keeps the counters under the list.
// The devices themselves live only in the native model.
DeviceCounters {
    id: collection
    objectName: "DeviceCollection"

    property bool loading: false
    // From the start of a load to its last page (loading ends with the first
    // page); the page's reload waits for it.
    property bool loadRunning: false
    property var pagination: ({ "pageSize": 999999, "currentPage": 0 })

    // Per load.
    property var chunksErrors: []
    property bool firstChunkLoaded: false

    // Every load takes the next number; answers of an older load are dropped,
    // so two loads never write into the list in turns.
    property int _loadNumber: 0

    Api { id: api }
    DevicePageReader { id: pageReader; qmodel: collection.qmodel; pageSize: collection.olderPageSize }

    Component.onCompleted: loadNew()

    Connections {
        target: AppEventManager
        ignoreUnknownSignals: true
        function onDevicesChanges(tokens) { collection.updateDevicesByTokens(tokens); }
    }

    function _log(text) {
        if (App.con)
            App.con.log(text);
    }

    function _notifyError(text) {
        Notifications.push(QN.Notification.Error, text);
    }

    function reload() {
        _syncCount();
        loadNew();
    }

    // The device tokens of a page that the page reader read.
    function _pageTokens(data) {
        return data.data.filter(function (token) { return typeof token === "string"; });
    }

    // ---- Loading ------------------------------------------------------------------------

    // What both loaders do with their pages. Every load takes the next
    // number; answers of an older load are dropped, so two loads never write
    // into the list in turns. Into an empty list the first page sets the
    // list and the others add to it. A reload merges every page into the
    // list, so that the devices of later pages and their sessions stay; once
    // every page has come, what the portal no longer lists is removed. When a
    // page failed nothing is removed: the missing devices may be on that page.
    function _beginLoad() {
        loading = true;
        loadRunning = true;
        chunksErrors = [];
        firstChunkLoaded = true;
        return { "number": ++_loadNumber, "merging": qmodel.getFilterModeCount(0) > 0, "seen": [],
                 "unauthorized": false };
    }

    function _isCurrent(run) {
        return run.number === _loadNumber;
    }

    // An unauthorised answer signs the account out instead of telling it.
    function _pageFailed(run, error, unauthorized) {
        chunksErrors.push(error);
        if (!unauthorized)
            return;
        run.unauthorized = true;
        if (App.UserNew && typeof App.UserNew.logout === "function")
            App.UserNew.logout();
    }

    // Only a merging load needs the tokens it saw; a first load of 100,000
    // devices would keep a script string for each.
    function _pageLoaded(run, data) {
        if (run.merging)
            Array.prototype.push.apply(run.seen, _pageTokens(data));
        qmodel.loadPage(data.page, firstChunkLoaded && !run.merging);
        firstChunkLoaded = false;
        _syncCount();
    }

    // `message` is told when a page failed, unless it is false.
    function _endLoad(run, message) {
        if (run.merging && chunksErrors.length === 0)
            qmodel.retainOnly(run.seen);
        run.seen = [];
        if (message !== false && chunksErrors.length > 0 && !run.unauthorized)
            _notifyError(message);
        _syncCount();
        loading = false;
        loadRunning = false;
    }

    // The failure text of a load: the page's own when it had one page only.
    function _failureText(pages, singlePageText) {
        return pages === 1 ? singlePageText : qsTr("Not all devices loaded");
    }

    // The load of the start and of the reload button, through the portal
    // services' paging.
    function loadNew() {
        if (!qmodel)
            return;
        _log("LOAD NEW STARTED");
        var run = _beginLoad();
        api.getDevicesInfoChunks(function (result, data) {
            if (!_isCurrent(run))
                return;
            if (result.status !== App.RESULT.SUCCESS) {
                _pageFailed(run, { "code": result.code }, result.code === App.ERROR_RESPONSE.NOT_AUTHORIZED);
                if (run.unauthorized)
                    return;
            } else {
                _pageLoaded(run, data);
            }
            loading = false;
        }, function (errors, pages) {
            if (!_isCurrent(run))
                return;
            _log("chunks errorsObj " + JSON.stringify(chunksErrors));
            _log("notLoadedChunks " + JSON.stringify(Object.keys(errors || {})));
            var first = chunksErrors.length > 0 ? resolveLoadErrorByCode(chunksErrors[0].code) : "";
            _endLoad(run, _failureText(pages, first));
        }, pageReader.readBody);
    }

    // ---- The older page loader ----------------------------------------------------------

    readonly property int olderPageSize: 3000

    // The older loader, which the devices page's reload shortcut runs: the
    // page reader's pages, every one counted in the statistics and every
    // failure with its own text.
    function load() {
        _loadOlder(true);
    }

    // The same, without telling the failures.
    function loadBackground() {
        _loadOlder(false);
    }

    function _loadOlder(tell) {
        if (!qmodel)
            return;
        _log("LOAD STARTED");
        var run = _beginLoad();
        pageReader.readPages(function (page, error, data) {
            if (!_isCurrent(run))
                return false;
            if (error)
                _pageFailed(run, error, error.code === 401);
            else
                _pageLoaded(run, data);
            if (!run.unauthorized)
                loading = false;
            return true;
        }, function (pages) {
            _log("notLoadedChunks " + JSON.stringify(chunksErrors));
            var first = chunksErrors.length > 0 ? chunksErrors[0].text : "";
            _endLoad(run, tell ? _failureText(pages, first) : false);
        });
    }

    function resolveLoadErrorByCode(code) {
        var E = App.ERROR_RESPONSE;
        switch (code) {
        case E.NO_CONNECTION: return qsTr("Connection problems on load device list");
        case E.BAD_DATA: return qsTr("Load device list error: wrong response data");
        case E.EMPTY: return qsTr("Load device list error: empty response data");
        case E.NOT_AUTHORIZED: return qsTr("You are not authorized.");
        case E.PASS_EXPIRED:
            return qsTranslate("CompanyTreeDataProvider",
                               "Sorry, your password has expired. Please change it or contact your account administrator.");
        case E.FORBIDDEN: return qsTr("Load device list permission denied");
        default: return qsTr("Server returned error with code %1").arg(code);
        }
    }

    function getInformationForList() {
        if (loading)
            return qsTr("Loading");
        if (currentCount === 0)
            return qsTr("No devices");
        if (currentCount === 1)
            return qsTr("1 device");
        return qsTr("%n devices", "", currentCount);
    }

    function setFilterMode(mode) {
        _log("send to Qt model signal setFilterMode(" + mode + ")");
        qmodel.setFilterMode(mode);
        currentCount = qmodel.rowCount();
        _log("setFilterMode sended");
    }

    function setNameFilter(str) {
        _log("send to Qt model signal setNameFilter(" + str + ")");
        qmodel.setNameFilter(str);
        currentCount = qmodel.rowCount();
        _log("setNameFilter sended");
    }

    // The group's device tokens: cb(tokens) on success, else cb(false).
    function getGroupDevices(groupId, cb) {
        var url = App.URLHelper.groupDevices(groupId);
        if (!url) {
            cb(false);
            return;
        }
        App.Http.vesk("GET", url, null, PortalAnswer.accountOptions(), function (xhr) {
            var answer = PortalAnswer.read(xhr);
            var ok = answer.result.status === App.RESULT.SUCCESS && Array.isArray(answer.data.data);
            cb(ok ? answer.data.data : false);
        }, function () {
            cb(false);
        });
    }

    function _setGroupTokens(tokens) {
        qmodel.setDeviceGroupFilter(JSON.stringify({ "tokens": tokens }));
        currentCount = qmodel.rowCount();
    }

    function filterByGroupId(groupId) {
        if (!groupId)
            return;
        getGroupDevices(groupId, function (tokens) {
            if (tokens === false)
                return;
            qmodel.setCompanyFilter("", false, false);
            _setGroupTokens(tokens);
        });
    }

    function filterByStructure(structureData) {
        if (!structureData || Object.keys(structureData).length === 0) {
            _log("filterByStructure: reset all filters");
            qmodel.setCompanyFilter("", false, false);
            qmodel.setDeviceGroupFilter("");
            currentCount = qmodel.rowCount();
        } else if (structureData.nodeType === 1) {
            qmodel.setDeviceGroupFilter("", false, false);
            qmodel.setCompanyFilter(String(structureData.id));
            currentCount = qmodel.rowCount();
        } else if (structureData.nodeType === 2) {
            loading = true;
            getGroupDevices(structureData.id, function (tokens) {
                loading = false;
                if (tokens === false) {
                    _setGroupTokens([]);
                    _notifyError(qsTr("Connection problems on get Group devices list"));
                    return;
                }
                qmodel.setCompanyFilter("", false, false);
                _setGroupTokens(tokens);
            });
        }
    }

    function updateDevicesByTokens(tokens, cb) {
        api.getByTokensDevicesInfo(tokens, function (result, data) {
            var ok = result.status === App.RESULT.SUCCESS && data && data.status === "SUCCESS"
                    && (data.data || data.info);
            if (ok)
                qmodel.updateListData(JSON.stringify(data));
            else
                _log("DATA STATUS - ERROR" + (data && data.errors ? " " + JSON.stringify(data.errors) : ""));
            if (typeof cb === "function")
                cb({ "status": ok ? App.RESULT.SUCCESS : App.RESULT.ERROR });
        });
    }

    // ---- Batched refresh ----------------------------------------------------------------

    // Refreshes the devices of `tokens` a chunk at a time from the end of the
    // list, 20 first and then 19 or, one time in five, 21; the tokens of a
    // chunk that failed are queued once more at the end (ignoreFailed set),
    // and those that fail again are only logged.
    function queueUpdateDevicesByTokens(tokens, ignoreFailed) {
        var queue = tokens && typeof tokens.length === "number" ? Array.prototype.slice.call(tokens) : [];
        var failed = [];
        var chunkSize = 20;
        var next = function () {
            if (queue.length === 0) {
                if (failed.length === 0)
                    return;
                if (ignoreFailed)
                    _log(">>>>>>>>> FAILED GLOBAL TOKENS <<<<<<<<<<<<<<<<<<<< " + JSON.stringify(failed));
                else
                    queueUpdateDevicesByTokens(failed, true);
                return;
            }
            var chunk = queue.splice(Math.max(0, queue.length - chunkSize), chunkSize);
            chunkSize = Math.random() < 0.8 ? 19 : 21;
            updateDevicesByTokens(chunk, function (outcome) {
                if (outcome.status !== App.RESULT.SUCCESS)
                    Array.prototype.push.apply(failed, chunk);
                next();
            });
        };
        next();
    }

    // Refreshes the last 100 devices of the list.
    function allBulkInfoTest() {
        var source = qmodel ? qmodel.sourceModel : null;
        if (!source)
            return;
        var tokens = [];
        for (var row = source.rowCount() - 1; row >= 0 && tokens.length < 100; --row) {
            var token = source.get(row).mdm_token;
            if (token)
                tokens.push(token);
        }
        queueUpdateDevicesByTokens(tokens);
    }

    // ---- Devices of groups --------------------------------------------------------------

    // The devices of the given groups in one search: cb(result, data).
    function getGroupsDevices(groupsIds, cb) {
        var groups = { "groupIds": { "alias": "groupIds", "type": "in:int", "value": groupsIds } };
        PortalAnswer.post(App.URLHelper.deviceNew(), api.deviceSearch(0, 999999, groups), function (result, data) {
            if (typeof cb === "function")
                cb(result, data);
        });
    }
}
