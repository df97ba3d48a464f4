import QtQuick 2.12
import QtGraphicalEffects 1.0
import "qrc:/js/app.js" as App

// The breadcrumb of the customer or group the device list is narrowed to:
// a cross that goes back to all devices, then one entry per level. Hidden,
// and 0 high, while nothing is chosen.
Rectangle {
    id: treePanel
    objectName: "DeviceTreePanel"

    // The company tree's pathToData(): the customer's, then the group's
    // extraData; null for all devices.
    property var info: null
    property int fontSize: 14
    property int spacing: 4
    property int _savedH: 0

    signal homeSelected()
    signal itemSelected(var path)

    color: "#468cec"
    clip: true
    visible: !!info && info.length > 0

    function _fold() {
        if (height > 0)
            _savedH = height;
        height = 0;
    }

    Component.onCompleted: {
        if (!visible)
            _fold();
    }
    onVisibleChanged: {
        if (visible)
            height = _savedH;
        else
            _fold();
    }

    function _typeIcon(nodeType) {
        return nodeType === 2 ? "qrc:/img/ui2/tree-device-group-new.png" : "qrc:/img/ui2/tree-company-new.png";
    }

    // [customer id] for a customer, [customer id, group id] for a group.
    function _pathOf(entry) {
        return entry.nodeType === 2 ? [entry.companyId, entry.id] : [entry.id];
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 8
        spacing: treePanel.spacing

        Item {
            id: home
            objectName: "DeviceTreePanel_Home"
            width: 24
            height: parent.height

            Image {
                id: cross
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/img/ui2/cross.png"
                visible: false
            }
            ColorOverlay {
                anchors.fill: cross
                source: cross
                color: "#ffffff"
                opacity: homeArea.containsMouse ? 1 : 0.7
            }
            MouseArea {
                id: homeArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: treePanel.homeSelected()
            }
        }

        Repeater {
            model: treePanel.info || []

            Item {
                objectName: "DeviceTreePanel_Item" + index
                width: entryRow.width
                height: parent.height

                Row {
                    id: entryRow
                    height: parent.height
                    spacing: treePanel.spacing

                    Item {
                        width: 24
                        height: parent.height
                        Image {
                            id: typeIcon
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            source: treePanel._typeIcon(modelData.nodeType)
                            visible: false
                        }
                        ColorOverlay {
                            anchors.fill: typeIcon
                            source: typeIcon
                            color: "#ffffff"
                            opacity: 0.7
                        }
                    }

                    Text {
                        objectName: "DeviceTreePanel_ItemName" + index
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name || ""
                        textFormat: Text.PlainText
                        color: "#ffffff"
                        opacity: 0.8
                        font.family: "Segoe UI Semilight, Segoe UI, Arial, Verdana"
                        font.pixelSize: treePanel.fontSize
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        App.log("BREADCRUMB ITEM SELECTED");
                        treePanel.itemSelected(treePanel._pathOf(modelData));
                    }
                }
            }
        }
    }
}
