import QtQuick 2.12
import QtGraphicalEffects 1.0

// The device page's search field: a search icon, the text (Escape clears it)
// and a clear icon while there is text.
Rectangle {
    id: search

    property alias text: input.text

    height: 64
    color: "transparent"

    function _placeholder() {
        var source = "Search by name";
        var shown = qsTr("Search by name");
        return shown === source ? "Search by device name or logged in user" : shown;
    }

    Image {
        id: loupe
        width: 32
        height: 48
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/img/ui2/loupe.png"
        fillMode: Image.Pad
        layer.enabled: true
        layer.effect: ColorOverlay { color: "#808080" }
        MouseArea {
            anchors.fill: parent
            onClicked: input.forceActiveFocus()
        }
    }

    TextInput {
        id: input
        objectName: "DeviceSearchInputBox"
        anchors.left: loupe.right
        anchors.right: erase.visible ? erase.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.family: "Segoe UI, Verdana"
        font.pixelSize: 13
        color: "#000000"
        clip: true
        selectByMouse: true
        Keys.onEscapePressed: text = ""

        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            text: search._placeholder()
            color: "#4D000000"
            font: input.font
            elide: Text.ElideRight
            visible: input.text.length === 0
        }
    }

    Image {
        id: erase
        objectName: "DeviceSearchClear"
        width: 36
        height: 48
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        source: "qrc:/img/ui2/erase.png"
        fillMode: Image.Pad
        opacity: 0.25
        layer.enabled: true
        layer.effect: ColorOverlay { color: "#000000" }
        visible: input.text.length > 0
        MouseArea {
            anchors.fill: parent
            onClicked: input.text = ""
        }
    }
}
