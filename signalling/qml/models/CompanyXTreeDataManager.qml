import QtQuick 2.12
import QmlExtentions 1.0

// Prepares the structure's customers for the company tree: opens them all
// in small accounts and filters the groups by name.
Item {
    id: manager

    // The customers open on set-up while they have fewer groups than this
    // in all; a filtered customer is open with fewer matches than this.
    readonly property int openGroupLimit: 50

    property var structure
    property var originalModels: ownModel
    property var exportModel: originalModels
    property alias filteredModel: filtered
    property alias bufferModels: buffer
    property var rndValue
    property bool loading: false
    property string filteredByTerm: ""

    QmlListModel { id: ownModel }
    QmlListModel { id: filtered }
    QmlListModel { id: buffer }

    Component.onCompleted: initData()

    Connections {
        target: manager.structure
        ignoreUnknownSignals: true
        function onFirstLoadedChanged() { manager.loadDataList(); }
        function onSetDataSiglal() {
            manager.loading = manager.structure.loading;
            manager.setupDataByList(manager.structure.getDataList());
        }
    }

    function initData() {
        loadDataList();
    }

    function loadDataList() {
        if (!structure)
            return;
        loading = true;
        var list = structure.getDataList();
        loading = structure.loading;
        setupDataByList(list);
    }

    function reloadData() {
        loading = true;
        structure.loadData();
    }

    function _groupsOf(row) {
        return row && Array.isArray(row.nodes) ? row.nodes : [];
    }

    function setupDataByList(listModel) {
        if (listModel)
            originalModels = listModel;
        else
            originalModels.clear();
        var groups = 0;
        for (var i = 0; i < originalModels.count; ++i)
            groups += _groupsOf(originalModels.get(i)).length;
        if (groups < openGroupLimit) {
            for (var r = 0; r < originalModels.count; ++r)
                originalModels.setProperty(r, "isOpen", true);
        }
        exportModel = originalModels;
    }

    function findInTopLevel(id) {
        for (var i = 0; i < exportModel.count; ++i) {
            var row = exportModel.get(i);
            if (row && row.extraData && row.extraData.id === id)
                return row;
        }
        return null;
    }

    function findByPath(pa) {
        if (!pa || !pa.length)
            return null;
        var customer = findInTopLevel(pa[0]);
        if (!customer || pa.length === 1)
            return customer;
        if (pa.length !== 2)
            return null;
        var groups = _groupsOf(customer);
        for (var i = 0; i < groups.length; ++i) {
            if (groups[i] && groups[i].extraData && groups[i].extraData.id === pa[1])
                return groups[i];
        }
        return null;
    }

    function findByAttribute(attrName, attrValue, inData) {
        var model = inData || exportModel;
        for (var i = 0; i < model.count; ++i) {
            var row = model.get(i);
            if (row && row.extraData && row.extraData[attrName] === attrValue)
                return { "index": [i], "elem": row, "dataElem": row.extraData };
        }
        return null;
    }

    function indexByAttribute(attrName, attrValue, inData) {
        var found = findByAttribute(attrName, attrValue, inData);
        return found ? found.index : null;
    }

    function updateItemAttribute(elem, attr, value) {
        if (!elem || !elem.extraData)
            return;
        elem.extraData[attr] = value;
        elem.extraData = elem.extraData;
    }

    function findAndUpdate(attrName, attrValue, newValue) {
        var found = findByAttribute(attrName, attrValue);
        if (found)
            updateItemAttribute(found.elem, attrName, newValue);
    }

    // The customers with the groups whose names contain the term; a customer
    // without such a group is left out.
    function filterByName(term) {
        filtered.clear();
        if (typeof term !== "string" || term === "" || term.indexOf(filteredByTerm) !== 0)
            return;
        var needle = term.toLowerCase();
        for (var i = 0; i < originalModels.count; ++i) {
            var row = originalModels.get(i);
            var matches = _groupsOf(row).filter(function (group) {
                return group && group.extraData && typeof group.extraData.name === "string"
                        && group.extraData.name.toLowerCase().indexOf(needle) >= 0;
            });
            if (matches.length > 0)
                filtered.append({ "extraData": row.extraData, "nodes": matches,
                                  "isOpen": matches.length < openGroupLimit, "isActive": row.isActive });
        }
    }
}
