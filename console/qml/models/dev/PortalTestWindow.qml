import QtQuick 2.12
import QtQuick.Controls 2.12 as C2
import "../../js/app.js" as App

// Shows a generated portal structure: the companies and devices an account
// reaches beside every device of the portal.
C2.ApplicationWindow {
    id: structureTest
    width: 640
    height: 480
    title: "Test Structure"
    visible: true

    property alias portal: portal

    PortalMockups {
        id: portal
    }

    Component.onCompleted: {
        show();
        portal.genarate();
        App.log("portal.hux_devices", portal.hux_devices.length);
    }

    Row {
        anchors.fill: parent
        Repeater {
            model: [
                { "title": "HUX COMPANIES", "rows": portal.hux_tree, "companies": true },
                { "title": "HUX DEVICE LIST", "rows": portal.hux_devices, "companies": false },
                { "title": "PORTAL DEVICE LIST", "rows": portal.devices, "companies": false }
            ]
            delegate: Column {
                id: column
                readonly property bool companies: modelData.companies
                width: structureTest.width / 3
                height: structureTest.height
                Text {
                    text: modelData.title
                    font.bold: true
                }
                ListView {
                    objectName: "PortalTestWindow_" + index
                    width: parent.width
                    height: parent.height - 20
                    clip: true
                    model: modelData.rows
                    delegate: Text {
                        height: 16
                        color: "gray"
                        text: column.companies ? modelData.id + "-" + modelData.name
                                               : modelData.cid + "-" + modelData.id + "-" + modelData.name
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
