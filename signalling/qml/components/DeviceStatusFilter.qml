import QtQuick 2.12
import "qrc:/js/app.js" as App

// The device page's status bar: "All Devices", "Online" and "Offline" at the
// right; the chosen one is white and its mode is filterValue.
Rectangle {
    id: statusFilter
    objectName: "DeviceStatusFilter"

    property var collection: null
    property int filterValue: 0
    readonly property int fontSize: 20
    readonly property int panelHeight: 40

    height: panelHeight
    color: "#327fea"

    Component.onCompleted: {
        if (collection)
            collection.setFilterMode(0);
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24

        Repeater {
            model: [
                { "mode": 0, "text": qsTr("All Devices"), "log": "All Devices Clicked.." },
                { "mode": 1, "text": qsTr("Online"), "log": "Only Online Devices Clicked.." },
                { "mode": 2, "text": qsTr("Offline"), "log": "Only Offline Devices Clicked.." }
            ]

            Text {
                objectName: "DeviceStatusFilter_Mode" + modelData.mode
                text: modelData.text
                font.family: "Segoe UI Semilight, Segoe UI, Verdana"
                font.pixelSize: statusFilter.fontSize
                color: statusFilter.filterValue === modelData.mode ? "#ffffff" : "#80ffffff"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        App.log(modelData.log);
                        statusFilter.filterValue = modelData.mode;
                    }
                }
            }
        }
    }
}
