import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/qml_ui_components/qml"
import "qrc:/js/app.js" as App

// A two-level tree (customers with their device groups) over the tree data
// manager's models: the full list, or the search list while filtered. The
// selection is a path of node ids from the top; the empty path selects
// nothing.
Item {
    id: treeControl

    property var dataManager: null
    // {key: {member: value, …}} picks the key of a node's extraData;
    // delegatorsFile maps the key to the file of the node's content.
    property var delegatorsUsage: ({})
    property var delegatorsFile: ({})
    property int defNodeHeight: 48
    property int defNodeIconContainerWidth: 36
    property int defCollapseItemWidth: 40
    property int rightPadding: 16
    property var path: []
    property bool isFiltered: false

    property alias treeModel: fullList.model
    property alias filteredModel: filteredList.model

    signal nodeSelected(var data)
    signal newNodeSelected(var data)
    signal nodeDoubleClick()

    function reset() {
        path = [];
    }

    function caseDelegatorComponentFile(data) {
        if (!data || !delegatorsUsage)
            return null;
        for (var key in delegatorsUsage) {
            var usage = delegatorsUsage[key];
            var matches = true;
            for (var member in usage) {
                if (usage[member] !== data[member]) {
                    matches = false;
                    break;
                }
            }
            if (matches)
                return delegatorsFile && delegatorsFile[key] ? delegatorsFile[key] : null;
        }
        return null;
    }

    // The content object of a node, created in holder from the file chosen
    // for its extraData; null when no file matches.
    function createNodeContent(holder, extraData) {
        var file = caseDelegatorComponentFile(extraData);
        if (!file)
            return null;
        var component = Qt.createComponent(Qt.resolvedUrl(file));
        if (component.status !== Component.Ready) {
            if (App.con)
                App.con.log("XTREE: cannot load node content " + file + ": " + component.errorString());
            return null;
        }
        return component.createObject(holder, {
            "nodeType": Number(extraData.nodeType) || 0,
            "name": extraData.name === undefined || extraData.name === null ? "" : String(extraData.name),
            "id": Number(extraData.id) || 0
        });
    }

    // What a node hands over with a click.
    function packNodeData(node) {
        return { "getUID": node.nodeId, "level": node.xLevel, "parentPath": node.xParentPath.slice(),
                 "isActive": node.isActive, "isOpen": node.isOpen };
    }

    function onNodeClickedUpdate(nodeData, modelData, mouseData) {
        var nodePath = nodeData.parentPath.concat([nodeData.getUID]);
        nodeData.isNewSelected = false;
        if (getPathHash(nodePath) !== getPathHash()) {
            path = nodePath;
            nodeData.isNewSelected = true;
        }
        nodeSelected(modelData);
        if (nodeData.isNewSelected)
            newNodeSelected(modelData);
    }

    function getPathHash(p) {
        return (p === undefined ? path : p).join(";");
    }

    function getActiveLevel() {
        return path.length;
    }

    function getActiveNodeUID() {
        return path.length ? path[path.length - 1] : null;
    }

    function getActiveNodeParentUID() {
        return path.length ? path[0] : null;
    }

    function setCurrentPath(pathArray) {
        var node = dataManager && pathArray ? dataManager.findByPath(pathArray) : null;
        if (!node)
            return;
        newNodeSelected(node.extraData);
        path = pathArray.slice();
    }

    Component {
        id: nodeComponent
        XTreeNode {
            width: ListView.view.width
            tree: treeControl
            _model: ListView.view.model.get(index)
            ownerModel: ListView.view.model
            ownerIndex: index
            isOpen: model.isOpen === true
            onNodeClicked: treeControl.onNodeClickedUpdate(nodeData, modelData, mouseData)
            onSubNodeClicked: treeControl.onNodeClickedUpdate(nodeData, modelData, mouseData)
            onNodeDoubleClicked: treeControl.nodeDoubleClick()
        }
    }

    ListView {
        id: fullList
        objectName: "XTree_fullList"
        anchors.fill: parent
        clip: true
        visible: !treeControl.isFiltered
        model: treeControl.dataManager ? treeControl.dataManager.exportModel : null
        boundsBehavior: Flickable.StopAtBounds
        delegate: nodeComponent
        ScrollBar.vertical: CommonScrollBar { opacity: active ? 1 : 0 }
    }

    ListView {
        id: filteredList
        objectName: "XTree_filteredList"
        anchors.fill: parent
        clip: true
        visible: treeControl.isFiltered
        model: treeControl.dataManager ? treeControl.dataManager.filteredModel : null
        boundsBehavior: Flickable.StopAtBounds
        delegate: nodeComponent
        ScrollBar.vertical: CommonScrollBar { opacity: active ? 1 : 0 }
    }
}
