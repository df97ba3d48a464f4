import QtQuick 2.12

// A customer row of the tree: its header, and below it, while open, its
// group rows. The group rows are built the first time they are shown; until
// then a placeholder keeps their height.
Item {
    id: xTreeNode

    // A double click opens rows with fewer groups than this; bigger ones
    // open only by the expander.
    readonly property int openOnDoubleClickLimit: 100

    property var tree: null
    property int defNodeHeight: 48
    property int defNodeChildHeight: 40
    property int rightPadding: tree ? tree.rightPadding : 16
    property var _model: null
    // The list model holding _model and its row there; opening writes the
    // row's isOpen through it so that every view of the row follows.
    property var ownerModel: null
    property int ownerIndex: -1
    property bool isOpen: false
    property int xLevel: 1
    property var xParentPath: []

    property var contentObject: null
    readonly property var extraData: _model ? _model.extraData : null
    readonly property var _nodes: _model && Array.isArray(_model.nodes) ? _model.nodes : []
    readonly property bool hasChildren: _nodes.length > 0
    readonly property var nodeId: contentObject && typeof contentObject.getID === "function"
                                  ? contentObject.getID() : 0
    readonly property var nodePath: xParentPath.concat([nodeId])
    readonly property var _treePath: tree ? tree.path : []
    readonly property bool isActive: tree ? tree.getPathHash(nodePath) === tree.getPathHash(_treePath) : false
    readonly property bool hasActive: _treePath.length !== xLevel && _treePath.length > 0 && _treePath[0] === nodeId
    property bool groupsBuilt: false

    signal nodeClicked(var nodeData, var modelData, var nodeObject, var mouseData)
    signal nodeDoubleClicked()
    signal subNodeClicked(var nodeData, var modelData, var nodeObject, var mouseData)

    height: header.height + (groupColumn.visible ? groupColumn.height : 0)

    function setOpen(open) {
        if (ownerModel && ownerIndex >= 0) {
            ownerModel.setProperty(ownerIndex, "isOpen", open);
        } else {
            if (_model)
                _model.isOpen = open;
            isOpen = open;
        }
    }

    function _buildGroupsWhenShown() {
        if (groupsBuilt || !groupColumn.visible)
            return;
        groupsBuilt = true;
        groupRepeater.model = Qt.binding(function () { return xTreeNode._nodes; });
    }

    Component.onCompleted: {
        if (tree)
            contentObject = tree.createNodeContent(contentHolder, extraData);
        if (contentObject) {
            contentObject.isActive = Qt.binding(function () { return xTreeNode.isActive; });
            contentObject.hasActive = Qt.binding(function () { return xTreeNode.hasActive; });
        }
        buildTimer.start();
    }

    Timer {
        id: buildTimer
        interval: 8
        onTriggered: xTreeNode._buildGroupsWhenShown()
    }

    Rectangle {
        id: header
        objectName: "XTreeNode_header"
        width: parent.width
        height: Math.max(xTreeNode.defNodeHeight, xTreeNode.contentObject ? xTreeNode.contentObject.height : 0)
        color: headerMouse.containsMouse ? "#F8FBFF" : xTreeNode.isActive ? "#ECF3FC" : "transparent"

        MouseArea {
            id: headerMouse
            objectName: "XTreeNode_MA"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: xTreeNode.nodeClicked(xTreeNode.tree ? xTreeNode.tree.packNodeData(xTreeNode) : null,
                                             xTreeNode.extraData, xTreeNode, mouse)
            onDoubleClicked: {
                xTreeNode.nodeDoubleClicked();
                if (xTreeNode._nodes.length < xTreeNode.openOnDoubleClickLimit)
                    xTreeNode.setOpen(true);
            }
        }

        Item {
            id: contentHolder
            x: (xTreeNode.xLevel - 1) * 32
            width: Math.max(0, parent.width - x - expander.width - xTreeNode.rightPadding)
            height: parent.height
        }

        XTreeExpandButton {
            id: expander
            objectName: "XTreeNode_expander"
            anchors.right: parent.right
            anchors.rightMargin: xTreeNode.rightPadding
            height: parent.height
            defWidth: xTreeNode.tree ? xTreeNode.tree.defCollapseItemWidth : 40
            visible: xTreeNode.hasChildren
            opened: xTreeNode.isOpen
            onClicked: xTreeNode.setOpen(!xTreeNode.isOpen)
        }
    }

    Column {
        id: groupColumn
        objectName: "XTreeNode_groups"
        y: header.height
        width: parent.width
        visible: xTreeNode.isOpen
        enabled: xTreeNode.isOpen
        onVisibleChanged: buildTimer.restart()

        Repeater {
            id: groupRepeater
            objectName: "XTreeNode_groupRepeater"
            model: []
            XTreeNodeFake {
                width: xTreeNode.width
                enabled: xTreeNode.isOpen
                tree: xTreeNode.tree
                _model: modelData
                xParentPath: xTreeNode.nodePath
                onNodeClicked: xTreeNode.subNodeClicked(nodeData, modelData, nodeObject, mouseData)
                onNodeDoubleClicked: xTreeNode.nodeDoubleClicked()
            }
        }

        Item {
            objectName: "XTreeNode_groupsPlaceholder"
            width: parent.width
            height: xTreeNode.groupsBuilt ? 0 : xTreeNode._nodes.length * xTreeNode.defNodeChildHeight
        }
    }

    Rectangle {
        objectName: "XTreeNode_groupsLine"
        x: contentHolder.x + (xTreeNode.tree ? xTreeNode.tree.defNodeIconContainerWidth : 36) / 2
        y: header.height
        width: 1
        height: Math.max(0, groupColumn.height - xTreeNode.defNodeChildHeight / 2)
        color: "#1C327FEA"
        visible: xTreeNode.isOpen && xTreeNode.hasChildren
    }
}
