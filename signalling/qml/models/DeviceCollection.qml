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
Item {
    id: collection
    objectName: "DeviceCollection"

    property var qmodel: typeof DeviceListModel !== "undefined" ? DeviceListModel : null
    property int currentCount: 0
    property int count: 0
    property int onlineCount: 0
    property int offlineCount: 0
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

    Component.onCompleted: loadNew()

    Connections {
        target: collection.qmodel
        ignoreUnknownSignals: true
        function onModelChanged() { collection._syncCount(); }
    }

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

    function _syncCount() {
        if (!qmodel)
            return;
        currentCount = qmodel.rowCount();
        count = qmodel.getFilterModeCount(0);
        onlineCount = qmodel.getFilterModeCount(1);
        offlineCount = qmodel.getFilterModeCount(2);
    }

    function reload() {
        _syncCount();
        loadNew();
    }

    function load() {
        loadNew();
    }

    // A page's body read once, by the native list on a worker thread: what
    // the paging reads of it as soon as it is parsed, and once its records
    // are built, the page for the list to load.
    function _readPage(text, answered, known) {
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

    // The device tokens of a page that _readPage read.
    function _pageTokens(data) {
        return data.data.filter(function (token) { return typeof token === "string"; });
    }

    // Loads every page. Into an empty list the first page sets the list and
    // the others add to it. A reload merges every page into the list, so that
    // the devices of later pages and their sessions stay; once every page has
    // come, what the portal no longer lists is removed. When a page failed
    // nothing is removed: the missing devices may be on that page.
    function loadNew() {
        if (!qmodel)
            return;
        _log("LOAD NEW STARTED");
        var number = ++_loadNumber;
        var merging = qmodel.getFilterModeCount(0) > 0;
        var seen = [];
        var unauthorized = false;
        loading = true;
        loadRunning = true;
        chunksErrors = [];
        firstChunkLoaded = true;

        api.getDevicesInfoChunks(function (result, data) {
            if (number !== _loadNumber)
                return;
            if (result.status !== App.RESULT.SUCCESS) {
                chunksErrors.push({ "code": result.code });
                if (result.code === App.ERROR_RESPONSE.NOT_AUTHORIZED) {
                    unauthorized = true;
                    if (App.UserNew && typeof App.UserNew.logout === "function")
                        App.UserNew.logout();
                    return;
                }
            } else {
                Array.prototype.push.apply(seen, _pageTokens(data));
                qmodel.loadPage(data.page, firstChunkLoaded && !merging);
                firstChunkLoaded = false;
                _syncCount();
            }
            loading = false;
        }, function (errors, pages) {
            if (number !== _loadNumber)
                return;
            var failed = Object.keys(errors || {});
            _log("chunks errorsObj " + JSON.stringify(chunksErrors));
            _log("notLoadedChunks " + JSON.stringify(failed));
            if (merging && chunksErrors.length === 0)
                qmodel.retainOnly(seen);
            var message = false;
            if (chunksErrors.length > 0 && !unauthorized)
                message = pages === 1 ? resolveLoadErrorByCode(chunksErrors[0].code)
                                      : qsTr("Not all devices loaded");
            if (message !== false)
                _notifyError(message);
            _syncCount();
            loading = false;
            loadRunning = false;
        }, _readPage);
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
}
