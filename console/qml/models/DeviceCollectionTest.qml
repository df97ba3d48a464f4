import QtQuick 2.12
import Qml.Notifications 1.0 as QN
import "qrc:/qml_js_tools/js/misc.js" as Misc
import "../js/app.js" as App

// Loads the account's whole device list in chunks of 2000 into the device
// list model, for trying the model with real portal data.
Item {
    id: collection
    property alias model: qmlList
    property var qmodel: typeof DeviceListModel !== "undefined" ? DeviceListModel : null
    property int qmodelFilterMode: 0
    property var filter: [{ "status": null, "name": "" }]
    property int currentCount: 0
    property int count: 0
    property int onlineCount: 0
    property int offlineCount: 0
    property string source: ""
    property var pagination: ({ "pageSize": 999999, "currentPage": 0 })
    property bool loading: false

    readonly property int chunkSize: 2000

    ListModel {
        id: qmlList
    }

    function _syncCount() {
        if (!qmodel)
            return;
        currentCount = qmodel.rowCount();
        count = qmodel.getFilterModeCount(0);
        onlineCount = qmodel.getFilterModeCount(1);
        offlineCount = qmodel.getFilterModeCount(2);
    }

    function _searchBody(chunk) {
        return {
            "search": {
                "sort": { "id": "desc" },
                "attributes": { "os_type": { "value": ["3", "4"], "type": "in:enum" } },
                "pagination": { "currentPage": chunk, "pageSize": chunkSize, "settings": {} }
            }
        };
    }

    function _report(eventName, message, fields) {
        if (App.logMirvak)
            App.logMirvak[eventName]("DEVICE LIST", message, fields);
    }

    readonly property int chunkLimit: 1000

    // One chunk: cb(dataJson, errorCode, errorText, rows, itemCount).
    function _loadChunk(chunk, cb) {
        var user = App.UserNew;
        var url = App.URLHelper.deviceNew();
        if (!url) {
            cb(null, -3, qsTr("Connection problems on load device list"), 0);
            return;
        }
        var options = { "auth": { "ssoToken": user.token, "type": user.getAuthType() } };
        App.Http.vesk("POST", url, _searchBody(chunk), options, function (xhr) {
            if (!xhr.responseText) {
                _report("eventApiError", "EMPTY_RESPONSE", { "userMessage": "Empty response" });
                cb(null, -2, qsTr("Load device list error: empty response data"), 0);
                return;
            }
            var data;
            try {
                data = JSON.parse(xhr.responseText);
            } catch (e) {
                data = null;
            }
            var itemCount = data ? Misc.fetchFromObject(data, "pagination.itemCount") : undefined;
            if (!data || itemCount === undefined) {
                _report("eventApiError", "BAD_RESPONSE_DATA", { "userMessage": "Not valid response data" });
                cb(null, -1, qsTr("Load device list error: wrong response data"), 0);
                return;
            }
            _report("eventApi", "Loaded", { "usr_name": user.accountName, "portal": url, "count": itemCount });
            var rows = Array.isArray(data.data) ? data.data.length : 0;
            cb(xhr.responseText, 0, "", rows, Number(itemCount));
        }, function (xhr) {
            var status = xhr.status;
            if (status === 0) {
                _report("eventApiError", "NO_CONNECTION", { "userMessage": "Can't connect to API server" });
                cb(null, -3, qsTr("Connection problems on load device list"), 0);
            } else if (status === 401) {
                cb(null, 401, qsTr("You are not authorized."), 0);
            } else if (status === 403) {
                cb(null, 403, qsTr("Load device list error: permission denied"), 0);
            } else {
                _report("eventApiError", "RESPONSE_CODE_" + status,
                        { "userMessage": "Server returned error with code " + status });
                cb(null, status, qsTr("Load device list error: code %1").arg(status), 0);
            }
        });
    }

    // Chunks 0, 1, ... until one is short or, when chunk 0 gave the device
    // count, until every chunk of it was asked (at most chunkLimit). A failed
    // first chunk ends the loading; a failed later one is recorded and the
    // loading goes on below the count, or ends where there is no count.
    function loadChunks(allDone, oneChunkDone) {
        var errors = [];
        var chunks = -1;
        var finish = function () {
            if (typeof allDone === "function")
                allDone(errors.length ? errors : null);
        };
        var next = function (chunk) {
            _loadChunk(chunk, function (dataJson, errorCode, errorText, rows, itemCount) {
                if (typeof oneChunkDone === "function")
                    oneChunkDone(chunk, dataJson, errorCode, errorText);
                if (chunk === 0 && errorCode === 0 && itemCount >= 0)
                    chunks = Math.min(chunkLimit, Math.ceil(itemCount / chunkSize));
                if (errorCode !== 0) {
                    errors.push({ "chunk": chunk, "code": errorCode, "text": errorText });
                    if (chunk === 0 || errorCode === 401 || chunks < 0) {
                        finish();
                        return;
                    }
                } else if (rows < chunkSize) {
                    finish();
                    return;
                }
                if (chunks >= 0 && chunk + 1 >= chunks) {
                    finish();
                    return;
                }
                next(chunk + 1);
            });
        };
        next(0);
    }

    function load() {
        loading = true;
        loadChunks(function (errors) {
            if (errors && errors.length && errors[0].chunk > 0 && typeof Notifications !== "undefined")
                Notifications.push(QN.Notification.Error, qsTr("Not all devices loaded"));
            loading = false;
            _syncCount();
        }, function (chunk, dataJson, errorCode) {
            if (errorCode === 401 && App.UserNew)
                App.UserNew.logout();
            if (errorCode !== 0 || !qmodel)
                return;
            if (chunk === 0)
                qmodel.setListData(dataJson);
            else
                qmodel.updateListData(dataJson);
        });
    }

    function reload() {
        _syncCount();
        load();
    }

    Connections {
        target: collection.qmodel
        ignoreUnknownSignals: true
        function onModelChanged() {
            collection._syncCount();
        }
    }

    Component.onCompleted: reload()
}
