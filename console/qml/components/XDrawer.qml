import QtQuick 2.12

// A white panel that slides in from the left over a dimmed page. Its
// children go into the panel.
Rectangle {
    id: control
    property real position: 0
    property real maxWidth: 420
    property bool isOpen: false
    default property alias content: container.data

    function containerWidth() {
        return Math.min(maxWidth, 0.8 * width);
    }
    function positionAt(x) {
        return width > 0 ? x / width : 0;
    }
    function reposition() {
        panel.x = (position - 1) * panel.width;
    }
    function open() {
        closing.stop();
        isOpen = true;
        opening.start();
    }
    function close() {
        opening.stop();
        isOpen = false;
        closing.start();
    }

    color: "transparent"
    visible: position > 0
    onPositionChanged: reposition()
    onWidthChanged: reposition()

    NumberAnimation { id: opening; target: control; property: "position"; to: 1; duration: 350; easing.type: Easing.OutQuart }
    NumberAnimation { id: closing; target: control; property: "position"; to: 0; duration: 300; easing.type: Easing.OutQuart }

    Rectangle {
        id: dimming
        anchors.fill: parent
        color: "#aa000000"
        opacity: control.position
        visible: control.position !== 0
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onClicked: control.close()
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: panel
        objectName: "XDrawer_Panel"
        width: control.containerWidth()
        height: control.height
        color: "white"
        onWidthChanged: control.reposition()
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: control.close()
        }
        Item {
            id: container
            anchors.fill: parent
        }
    }
}
