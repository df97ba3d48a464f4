import QtQuick 2.12

// A clickable line of text on the sign-in pages.
Text {
    id: link
    signal clicked()

    color: area.containsMouse && enabled ? "#ffffff" : "#d0ffffff"
    font.family: "Segoe UI, Arial, Verdana"
    font.pixelSize: 14
    font.underline: area.containsMouse && enabled

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -4
        hoverEnabled: true
        cursorShape: link.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: {
            if (link.enabled)
                link.clicked();
        }
    }
}
