import QtQuick 2.12
import "qrc:/qml_ui_components/qml"

// A half-transparent cover that swallows the mouse and shows a spinner while
// something runs.
Rectangle {
    id: waiterBlock
    property alias backgroundColor: waiterBlock.color
    property alias imageSource: waiter.imageSource
    property alias spinnerDuration: waiter.duration

    color: "#80525252"
    visible: false

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Waiter {
        id: waiter
        anchors.centerIn: parent
        visible: waiterBlock.visible
    }
}
