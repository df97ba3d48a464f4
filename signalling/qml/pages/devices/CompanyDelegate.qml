import QtQuick 2.12
import QtGraphicalEffects 1.12
import "qrc:/components/tree"
import "qrc:/js/app.js" as App

// The content of a customer row of the company tree: its icon and name.
Rectangle {
    id: companyDelegate

    property int nodeType: 1
    property string name: ""
    property int id: -1
    property int minHeight: 48
    property int nodeIconContainerWidth: 36
    // Set by the row: the customer is selected, or one of its groups is.
    property bool isActive: false
    property bool hasActive: false
    readonly property bool uiDebug: App.DebugModeUI === true

    function getID() {
        return companyDelegate.id;
    }

    color: "transparent"
    width: parent ? parent.width : 0
    height: Math.max(minHeight, nameText.implicitHeight)

    Item {
        id: iconContainer
        width: companyDelegate.nodeIconContainerWidth
        height: companyDelegate.height

        XTreeIcon {
            objectName: "CompanyDelegate_icon"
            anchors.centerIn: iconContainer
            type: companyDelegate.nodeType
            iconBackgroundEnabled: true
            iconBackgroundSize: 36
            isHighlighted: companyDelegate.hasActive
            isActiveColor: companyDelegate.isActive
        }
    }

    Text {
        id: nameText
        objectName: "CompanyDelegate_name"
        anchors.left: iconContainer.right
        anchors.leftMargin: 8
        anchors.right: companyDelegate.right
        anchors.verticalCenter: companyDelegate.verticalCenter
        text: companyDelegate.name + (companyDelegate.uiDebug ? "-" + companyDelegate.id : "")
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.family: "Segoe UI, Arial, Verdana"
        color: companyDelegate.isActive ? "#327FEA" : "#000000"
        elide: Text.ElideRight
        maximumLineCount: 1
        wrapMode: Text.NoWrap
    }

    Glow {
        anchors.fill: nameText
        source: nameText
        visible: companyDelegate.isActive
        radius: 1
        samples: 9
        spread: 0.1
        color: "#000000"
        opacity: 0.5
    }
}
