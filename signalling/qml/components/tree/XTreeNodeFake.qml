import QtQuick 2.12

// A group row of the tree: a leaf under its customer row, joined to the
// customer's line by a short stroke.
Rectangle {
    id: xTreeNodeFake

    property var tree: null
    property int defNodeHeight: 48
    property int defNodeChildHeight: 40
    property int rightPadding: tree ? tree.rightPadding : 16
    property var _model: null
    readonly property bool isOpen: false
    readonly property bool hasActive: false
    readonly property bool hasChildren: false
    property int xLevel: 2
    property var xParentPath: []

    property var contentObject: null
    readonly property int indent: (xLevel - 1) * 36
    readonly property var extraData: _model ? _model.extraData : null
    readonly property var nodeId: contentObject && typeof contentObject.getID === "function"
                                  ? contentObject.getID() : 0
    readonly property var nodePath: xParentPath.concat([nodeId])
    readonly property bool isActive: tree ? tree.getPathHash(nodePath) === tree.getPathHash(tree.path) : false

    signal nodeClicked(var nodeData, var modelData, var nodeObject, var mouseData)
    signal nodeDoubleClicked()
    signal subNodeClicked(var nodeData, var modelData, var nodeObject, var mouseData)

    objectName: "XTreeNodeFake"
    height: Math.max(defNodeChildHeight, contentObject ? contentObject.height : 0)
    color: rowMouse.containsMouse ? "#F8FBFF" : isActive ? "#EAF3FF" : "transparent"

    Component.onCompleted: {
        if (tree)
            contentObject = tree.createNodeContent(contentHolder, extraData);
        if (contentObject)
            contentObject.isActive = Qt.binding(function () { return xTreeNodeFake.isActive; });
    }

    MouseArea {
        id: rowMouse
        objectName: "XTreeNodeFake_MA"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: xTreeNodeFake.nodeClicked(xTreeNodeFake.tree ? xTreeNodeFake.tree.packNodeData(xTreeNodeFake) : null,
                                             xTreeNodeFake.extraData, xTreeNodeFake, mouse)
        onDoubleClicked: xTreeNodeFake.nodeDoubleClicked()
    }

    Rectangle {
        x: xTreeNodeFake.indent - 36 / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 36 / 2 - 4
        height: 1
        color: "#1C327FEA"
        visible: xTreeNodeFake.xLevel > 1
    }

    Item {
        id: contentHolder
        x: xTreeNodeFake.indent
        width: Math.max(0, parent.width - x - xTreeNodeFake.rightPadding)
        height: parent.height
    }
}
