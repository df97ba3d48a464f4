import QtQuick 2.12
import "qrc:/components/tree"
import "qrc:/js/app.js" as App

// The content of a group row of the company tree: its icon and name.
Item {
    id: groupDelegate

    property int nodeType: 2
    property string name: ""
    property int id: -1
    property int minHeight: 40
    property int nodeIconContainerWidth: 36
    // Set by the row: the group is selected.
    property bool isActive: false
    property bool hasActive: false
    readonly property bool uiDebug: App.DebugModeUI === true

    function getID() {
        return groupDelegate.id;
    }

    width: parent ? parent.width : 0
    height: Math.max(minHeight, nameText.implicitHeight)

    Item {
        id: iconContainer
        width: groupDelegate.nodeIconContainerWidth
        height: groupDelegate.height

        XTreeIcon {
            objectName: "GroupDelegate_icon"
            anchors.centerIn: iconContainer
            type: groupDelegate.nodeType
            iconBackgroundEnabled: true
            iconBackgroundSize: 32
            backgroundColor: "#00327FEA"
            borderSize: 1
            borderColor: "#1C327FEA"
            isActiveColor: groupDelegate.isActive
        }
    }

    Text {
        id: nameText
        objectName: "GroupDelegate_name"
        anchors.left: iconContainer.right
        anchors.leftMargin: 8
        anchors.right: groupDelegate.uiDebug ? debugId.left : groupDelegate.right
        anchors.verticalCenter: groupDelegate.verticalCenter
        text: groupDelegate.name
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.family: "Segoe UI, Arial, Verdana"
        color: groupDelegate.isActive ? "#327FEA" : "#808080"
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
    }

    Text {
        id: debugId
        objectName: "GroupDelegate_debugId"
        anchors.right: groupDelegate.right
        anchors.verticalCenter: groupDelegate.verticalCenter
        visible: groupDelegate.uiDebug
        text: groupDelegate.id
        textFormat: Text.PlainText
        font.pixelSize: 8
        color: "grey"
    }
}
