import QtQuick 2.12

EditBoxBase {
    id: root
    height: 24

    Item {
        id: underline
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: root._group.bottom
        anchors.topMargin: Math.max(root.textSize / 2.5, 2)
        height: 2
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: (root._field.activeFocus && !root.readOnly) || root.containsMouse ? 2 : 1
            color: root.currentStyle && root.currentStyle.fgColor ? root.currentStyle.fgColor : "grey"
        }
    }
}
