import QtQuick 2.12

// What the signed-in page shows while nobody is signed in. The sign-in form
// comes with the sign-in pages; until then the cover carries the product
// name. It reports isVisible until it has faded out.
Rectangle {
    id: cover
    objectName: "CoverLayout"

    readonly property bool isVisible: visible && opacity > 0

    color: "#ededff"

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    Column {
        anchors.centerIn: parent
        spacing: 8
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Transport.strProductName
            color: "#327fea"
            font.family: "Segoe UI, Arial, Verdana"
            font.pixelSize: 22
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Not signed in")
            color: "#7f6e6e"
            font.family: "Segoe UI, Arial, Verdana"
            font.pixelSize: 15
        }
    }
}
