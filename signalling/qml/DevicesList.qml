import QtQuick 2.12
import QtQuick.Controls 2.12 as C2
import "qrc:/js/app.js" as App
import "qrc:/components"

// The device list of the devices page: one DevicesListDelegator per row of
// the collection's native model, a message while there are none and a busy
// cover while the collection loads.
Rectangle {
    id: devicesList

    property var collection: null
    property alias emptyMessage: emptyText.text

    color: "white"

    ListView {
        id: listView
        objectName: "DeviceListView"
        anchors.fill: parent
        spacing: 1
        cacheBuffer: 150
        boundsBehavior: Flickable.StopAtBounds
        model: devicesList.collection ? devicesList.collection.qmodel : null
        focus: true
        // Nothing is selected until the user picks a row.
        currentIndex: -1

        delegate: DevicesListDelegator {
            width: listView.width
            itemCollection: devicesList.collection
            vncOnly: typeof TakeOverVncOnly !== "undefined" && TakeOverVncOnly === true
        }

        C2.ScrollBar.vertical: C2.ScrollBar {
            id: scrollBar
            active: true
            onActiveChanged: {
                if (!active)
                    active = true;
            }
        }

        Keys.onPressed: {
            if (event.key === Qt.Key_C && (event.modifiers & Qt.ControlModifier) && App.DebugModeUI
                    && listView.currentItem && typeof clipboardText !== "undefined") {
                clipboardText.set(listView.currentItem.backUpData().mdm_token);
                event.accepted = true;
            }
        }
    }

    // A press anywhere gives the list the keyboard; the press goes on to the row.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        propagateComposedEvents: true
        onPressed: {
            listView.forceActiveFocus();
            mouse.accepted = false;
        }
    }

    Text {
        id: emptyText
        objectName: "DeviceListEmptyMessage"
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        visible: listView.count === 0
        font.family: "Segoe UI Semilight, Segoe UI, Verdana"
        font.pixelSize: 24
        color: "#4C000000"
    }

    WaiterBlock {
        objectName: "DeviceListWaiter"
        anchors.fill: parent
        backgroundColor: "white"
        spinnerDuration: 500
        visible: !!devicesList.collection && devicesList.collection.loading
    }
}
