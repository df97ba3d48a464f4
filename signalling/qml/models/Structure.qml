import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/js/app.js" as App

// The account's customers with their device groups, as the devices page
// filters by them: one list row per customer node, and caches of the ids.
Item {
    id: hux

    property var dataProvider: provider
    property var hux_tree: []
    property alias hux_tree_list: treeList
    property var hux_cgids: ({})
    property bool firstLoaded: true
    property bool loading: false
    property bool loaded: false
    property var cacheCIDs: null
    property var cacheCGIDs: null

    signal errors(string messageString)
    signal removedGroups(variant groups)
    signal removedCompanies(variant companies)
    signal setDataSiglal()

    CompanyTreeDataProvider {
        id: provider
        onErrors: {
            hux._log("STRUCTURE GOT ERROR SYGNAL: " + messageString);
            hux.errors(messageString);
        }
    }

    QmlListModel { id: treeList }

    Component.onCompleted: initData()
    onRemovedGroups: _log("IN Structure removed Groups " + JSON.stringify(groups))
    onRemovedCompanies: _log("IN Structure removed Companies " + JSON.stringify(companies))

    function _log(text) {
        if (App.con)
            App.con.log(text);
    }

    function initData() {
        if (firstLoaded)
            loadData();
    }

    function loadData(cb) {
        loading = true;
        provider.load(function (answer) {
            loading = false;
            if (answer !== false)
                loaded = true;
            setData(answer);
            if (typeof cb === "function")
                cb();
        });
        firstLoaded = false;
    }

    function _closed(node) {
        node.isOpen = false;
        node.isActive = false;
        return node;
    }

    function setData(jsonData) {
        if (!jsonData || !jsonData.length) {
            setDataSiglal();
            return;
        }
        hux_tree = jsonData;
        treeList.clear();
        for (var i = 0; i < jsonData.length; ++i)
            treeList.append(_closed(jsonData[i]));
        invalidateCIDs();
        invalidateCGIDs();
        setDataSiglal();
    }

    function addData(jsonData) {
        if (!jsonData || !jsonData.length) {
            _log("Structure addData - nothing -> jsonData empty");
            return;
        }
        var known = getCIDs();
        for (var i = 0; i < jsonData.length; ++i) {
            var node = jsonData[i];
            if (!node || !node.extraData || known.indexOf(node.extraData.id) >= 0)
                continue;
            hux_tree.push(_closed(node));
            treeList.append(node);
            known.push(node.extraData.id);
        }
        invalidateCIDs();
        invalidateCGIDs();
    }

    // Keeps only the customers of a newer tree. They keep their rows, with
    // the open and active state the view gave them, and take the new name and
    // group nodes; new customers are for addData.
    function retainData(jsonData) {
        var fresh = makeTreeToObj(jsonData);
        for (var i = treeList.count - 1; i >= 0; --i) {
            var row = treeList.get(i);
            var node = row && row.extraData ? fresh[row.extraData.id] : undefined;
            if (node === undefined) {
                treeList.remove(i);
                continue;
            }
            treeList.setProperty(i, "extraData", node.extraData);
            treeList.setProperty(i, "nodes", Array.isArray(node.nodes) ? node.nodes : []);
        }
        hux_tree = _rows();
        invalidateCIDs();
        invalidateCGIDs();
    }

    function getData() { return hux_tree; }
    function getDataList() { return treeList; }
    function promiseData(cb) { cb(hux_tree); }
    function promiseDataList(cb) { cb(treeList); }

    function _rows() {
        var rows = [];
        for (var i = 0; i < treeList.count; ++i)
            rows.push(treeList.get(i));
        return rows;
    }

    function getCIDs() {
        if (cacheCIDs === null)
            cacheCIDs = makeCIDsFromJsonTree(_rows());
        return cacheCIDs.slice();
    }

    function getCGIDs(force) {
        if (cacheCGIDs === null || force)
            cacheCGIDs = makeCGIDsFromJsonTree(_rows());
        return cacheCGIDs;
    }

    function invalidateCIDs() { cacheCIDs = null; }
    function invalidateCGIDs() { cacheCGIDs = null; }

    function makeCIDsFromJsonTree(JsonTree) {
        var ids = [];
        for (var i = 0; i < (JsonTree || []).length; ++i) {
            var node = JsonTree[i];
            if (node && node.extraData && ids.indexOf(node.extraData.id) < 0)
                ids.push(node.extraData.id);
        }
        return ids;
    }

    function makeCGIDsFromJsonTree(JsonTree) {
        var out = {};
        for (var i = 0; i < (JsonTree || []).length; ++i) {
            var node = JsonTree[i];
            if (!node || !node.extraData)
                continue;
            var groups = out[node.extraData.id] || [];
            var nodes = Array.isArray(node.nodes) ? node.nodes : [];
            for (var g = 0; g < nodes.length; ++g) {
                var group = nodes[g];
                if (group && group.extraData && groups.indexOf(group.extraData.id) < 0)
                    groups.push(group.extraData.id);
            }
            out[node.extraData.id] = groups;
        }
        return out;
    }

    function makeTreeToObj(a) {
        var out = {};
        for (var i = 0; i < (a || []).length; ++i) {
            if (a[i] && a[i].extraData)
                out[a[i].extraData.id] = a[i];
        }
        return out;
    }
}
