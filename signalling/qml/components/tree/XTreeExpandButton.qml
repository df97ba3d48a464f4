import QtQuick 2.12

// The expander of a tree node: an arrow in a circle that lights up under the
// mouse. It takes no room while hidden or disabled.
Item {
    id: expandButton

    property bool opened: false
    property int defWidth: 16

    signal clicked(var mouse)

    width: visible && enabled ? defWidth : 0

    Rectangle {
        objectName: "XTreeExpandButton_circle"
        anchors.centerIn: parent
        width: 24
        height: 24
        radius: 12
        color: mouseArea.containsMouse ? "#ECF3FC" : "transparent"

        Image {
            objectName: "XTreeExpandButton_arrow"
            anchors.centerIn: parent
            source: "qrc:/img/ui2/" + (expandButton.opened ? "tree-arrow-up" : "tree-arrow-down") + ".png"
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "XTreeExpandButton_MA"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: expandButton.clicked(mouse)
    }
}
