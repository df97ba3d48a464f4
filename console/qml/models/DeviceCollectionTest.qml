import QtQuick 2.12
import Qml.Notifications 1.0 as QN
import "qrc:/js/app.js" as App

// A developer's loader for trying the device list model with the portal's
// own data: the account's devices in chunks of 2000 through the device
// collection's page reader, with its statistics and failure texts, and the
// collection's counters. Nothing in the console creates it.
DeviceCounters {
    id: collection

    property alias model: qmlList
    property int qmodelFilterMode: 0
    property var filter: [{ "status": null, "name": "" }]
    property string source: ""
    property var pagination: ({ "pageSize": 999999, "currentPage": 0 })
    property bool loading: false

    readonly property int chunkSize: 2000

    // Every load() takes the next number; the chunks of an older one are
    // dropped, so that two loads never write into the list in turns.
    property int _loadNumber: 0

    ListModel {
        id: qmlList
    }

    DevicePageReader {
        id: chunks
        qmodel: collection.qmodel
        pageSize: collection.chunkSize
    }

    Component.onCompleted: reload()

    // Chunk 0, 1, ... until one has fewer than 2000 devices; a failed first
    // chunk ends the loading, a failed later one is recorded and the loading
    // goes on within the count the first chunk gave. After each chunk
    // oneChunkDone(chunkNumber, dataJson, errorCode, errorText), errorCode 0
    // and dataJson the chunk's body for a loaded one; at the end
    // allDone(the failed chunks as {chunk, code, text}, or null). An
    // unauthorised answer signs the account out. Each call is a loading of
    // its own: one asked for while another runs leaves that one running.
    function loadChunks(allDone, oneChunkDone) {
        _loadChunks(allDone, oneChunkDone, function () { return true; });
    }

    // The same, while isCurrent() holds: a loading that a newer one
    // replaced ends without a word.
    function _loadChunks(allDone, oneChunkDone, isCurrent) {
        if (!qmodel)
            return;
        var errors = [];
        chunks.readPages(function (chunk, error, data, text) {
            if (!isCurrent())
                return false;
            if (error) {
                errors.push({ "chunk": chunk, "code": error.code, "text": error.text });
                if (error.code === 401 && App.UserNew && typeof App.UserNew.logout === "function")
                    App.UserNew.logout();
            }
            if (typeof oneChunkDone === "function")
                oneChunkDone(chunk, error ? null : text, error ? error.code : 0, error ? error.text : "");
            return true;
        }, function () {
            if (typeof allDone === "function")
                allDone(errors.length > 0 ? errors : null);
        });
    }

    // The first chunk replaces the list, the others extend it; failed
    // chunks are told once at the end, unless the account was signed out.
    // A newer load replaces this one, and its end clears `loading`.
    function load() {
        if (!qmodel)
            return;
        var number = ++_loadNumber;
        var isCurrent = function () { return number === _loadNumber; };
        loading = true;
        var signedOut = false;
        _loadChunks(function (errors) {
            if (errors && !signedOut)
                Notifications.push(QN.Notification.Error, qsTr("Not all devices loaded"));
            loading = false;
            _syncCount();
        }, function (chunk, dataJson, errorCode) {
            if (errorCode === 401)
                signedOut = true;
            if (errorCode !== 0)
                return;
            if (chunk === 0)
                qmodel.setListData(dataJson);
            else
                qmodel.updateListData(dataJson);
        }, isCurrent);
    }

    function reload() {
        _syncCount();
        load();
    }
}
