import QtQuick 2.12

// The header's "more" button that opens the user menu.
Item {
    id: button
    objectName: "HeaderArea_MainPopupMenuButton"
    property alias logoutActionEnabled: menu.logoutActionEnabled
    property alias logoutActionVisible: menu.logoutActionVisible
    property alias menu: menu

    width: 48
    height: 32
    visible: enabled

    Image {
        anchors.centerIn: parent
        source: "qrc:/img/ui2/more.png"
        opacity: 0.5
    }
    EmbosBorder {
        visible: area.containsMouse
        opacity: 0.4
    }
    MouseArea {
        id: area
        objectName: "MainPopupMenuButton_Button"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (menu.visible)
                menu.close();
            else
                menu.open();
        }
    }

    ButtonMenu {
        id: menu
    }
}
