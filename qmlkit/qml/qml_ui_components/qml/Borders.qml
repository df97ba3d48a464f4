import QtQuick 2.12

// Per-side borders drawn into the parent.
Item {
    id: root
    property color color: "transparent"
    property int cW: 0
    property int lW: -1
    property int rW: -1
    property int tW: -1
    property int bW: -1
    readonly property Item _target: parent

    Rectangle { objectName: "Borders_left"; parent: root._target; x: 0; y: 0; z: 1; width: root.lW >= 0 ? root.lW : root.cW; height: parent ? parent.height : 0; color: root.color; visible: width > 0 }
    Rectangle { objectName: "Borders_right"; parent: root._target; z: 1; width: root.rW >= 0 ? root.rW : root.cW; x: parent ? parent.width - width : 0; y: 0; height: parent ? parent.height : 0; color: root.color; visible: width > 0 }
    Rectangle { objectName: "Borders_top"; parent: root._target; x: 0; y: 0; z: 1; width: parent ? parent.width : 0; height: root.tW >= 0 ? root.tW : root.cW; color: root.color; visible: height > 0 }
    Rectangle { objectName: "Borders_bottom"; parent: root._target; z: 1; x: 0; height: root.bW >= 0 ? root.bW : root.cW; y: parent ? parent.height - height : 0; width: parent ? parent.width : 0; color: root.color; visible: height > 0 }
}
