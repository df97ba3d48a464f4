import QtQuick 2.12

// One choice of a row of them (the form's kind, its location): white and
// underlined while chosen.
Item {
    id: chip
    property alias text: label.text
    property bool chosen: false
    property int textSize: 15
    signal clicked()

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 34

    Text {
        id: label
        anchors.centerIn: parent
        color: chip.chosen ? "#ffffff" : area.containsMouse ? "#e0ffffff" : "#a0ffffff"
        font.family: "Segoe UI, Arial, Verdana"
        font.pixelSize: chip.textSize
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: 2
        color: chip.chosen ? "#ffffff" : "#40ffffff"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
