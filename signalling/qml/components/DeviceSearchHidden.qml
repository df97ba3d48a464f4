import QtQuick 2.12

// A "Device List" bar whose icon shows or hides a device name field.
Rectangle {
    id: hiddenSearch

    property alias text: input.text
    property bool opened: false

    height: 40
    color: "#548eba"

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: !hiddenSearch.opened
        text: qsTr("Device List")
        color: "#ffffff"
        font.family: "Segoe UI, Arial, Verdana"
        font.pixelSize: 15
    }

    TextInput {
        id: input
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        visible: hiddenSearch.opened
        color: "#ffffff"
        font.family: "Segoe UI, Arial, Verdana"
        font.pixelSize: 13
        clip: true

        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Enter Device Name")
            color: "#80ffffff"
            font: input.font
            visible: input.text.length === 0
        }
    }

    Image {
        id: toggle
        width: 40
        height: 40
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.Pad
        source: hiddenSearch.opened ? "qrc:/img/ui/close-16.png" : "qrc:/img/ui/loupe.png"
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                hiddenSearch.opened = !hiddenSearch.opened;
                if (hiddenSearch.opened)
                    input.forceActiveFocus();
            }
        }
    }
}
