import QtQuick 2.12
import QtQuick.Window 2.2
import QtGraphicalEffects 1.0
import "qrc:/js/app.js" as App
import "qrc:/models"
import "qrc:/components"
import "qrc:/dev"
import "qrc:/services"
import "devices"
import ".."

// The signed-in device page: the status filter, the breadcrumb of the chosen
// customer or group, the search row with the tree and reload buttons, the
// device list and its count. It owns the company structure, the device
// collection and the services that apply the portal's change events to them;
// the company tree opens in a drawer over the main window.
Item {
    id: item1

    property var qmodel: typeof DeviceListModel !== "undefined" ? DeviceListModel : null
    // The page's own objects, under names the services' properties do not hide.
    readonly property alias structureModel: structure
    readonly property alias collectionModel: deviceCollectionModel
    // Held back while the device list or the company tree loads.
    readonly property alias eventsAgregator: agregator
    readonly property bool listsLoading: deviceCollectionModel.loadRunning || deviceCollectionModel.loading
                                         || structure.loading

    implicitWidth: 330
    implicitHeight: 640

    onListsLoadingChanged: agregator.sessionInProcess(listsLoading)
    Component.onCompleted: agregator.sessionInProcess(listsLoading)

    Structure { id: structure }

    DeviceCollection { id: deviceCollectionModel }

    PortalEventsAgregator { id: agregator }

    PortalEventsManager {
        id: eventsManager
        structure: item1.structureModel
        deviceCollection: item1.collectionModel
        agregator: item1.eventsAgregator
    }

    Rectangle {
        objectName: "DeviceListMainViewPort"
        anchors.fill: parent
        color: "white"

        Column {
            id: devicesFilter
            objectName: "DeviceFilterGroupPanel"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right

            property alias termName: deviceSearch.text
            property alias termStatus: statusFilter.filterValue

            onTermStatusChanged: {
                App.log("termStatus CHANGED to: " + termStatus);
                deviceCollectionModel.setFilterMode(termStatus);
            }
            onTermNameChanged: deviceCollectionModel.setNameFilter(termName)

            DeviceStatusFilter {
                id: statusFilter
                width: parent.width
                collection: deviceCollectionModel
            }

            DeviceTreePanel {
                id: treePanel
                width: parent.width
                height: 40
                fontSize: 13
                // Follows both the tree's selection and its path, which the
                // tree sets one after the other.
                info: companyTree.pathToData()
                onHomeSelected: companyTree.reset()
                onItemSelected: companyTree.setCurrentPath(path)
            }

            Rectangle {
                id: searchRow
                objectName: "TreeNameReloadControlsPanel"
                width: parent.width
                height: 48
                color: "white"

                Item {
                    id: treeButton
                    objectName: "TreeButton"
                    width: 51
                    height: 48
                    anchors.left: parent.left

                    Image {
                        anchors.centerIn: parent
                        source: "qrc:/img/ui2/tree-view.png"
                    }
                    Rectangle {
                        width: 1
                        height: parent.height
                        anchors.right: parent.right
                        color: "#D8D8D8"
                    }
                    MouseArea {
                        objectName: "TreeButtonItem_MA"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (drawer.isOpen)
                                drawer.close();
                            else
                                drawer.open();
                        }
                    }
                }

                DeviceSearch {
                    id: deviceSearch
                    height: 48
                    anchors.left: treeButton.right
                    anchors.leftMargin: 4
                    anchors.right: reloadButton.left
                    anchors.rightMargin: 4
                    Component.onCompleted: deviceCollectionModel.setNameFilter("")
                }

                Item {
                    id: reloadButton
                    objectName: "ReloadButton"
                    width: 48
                    height: 48
                    anchors.right: parent.right
                    enabled: !deviceCollectionModel.loading && !deviceCollectionModel.loadRunning
                    opacity: enabled ? 1 : 0.4

                    Rectangle {
                        width: 1
                        height: parent.height
                        anchors.left: parent.left
                        color: "#D8D8D8"
                    }
                    Image {
                        id: reloadIcon
                        anchors.centerIn: parent
                        source: "qrc:/img/ui2/reload.png"
                        visible: false
                    }
                    ColorOverlay {
                        anchors.fill: reloadIcon
                        source: reloadIcon
                        color: "#327fea"
                    }
                    MouseArea {
                        objectName: "ReloadButton_MA"
                        anchors.fill: parent
                        cursorShape: reloadButton.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                        onClicked: {
                            App.log("RELOAD DEVICE LIST BUTTON PRESSED");
                            deviceCollectionModel.reload();
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    anchors.bottom: parent.bottom
                    color: "#D8D8D8"
                }
            }
        }

        DevicesList {
            id: devicesList
            objectName: "DeviceList"
            anchors.top: devicesFilter.bottom
            anchors.bottom: infoPanel.top
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            collection: deviceCollectionModel
            emptyMessage: devicesFilter.termName.length > 0 ? item1._noSearchResults()
                                                             : qsTr("No devices available")
        }

        Rectangle {
            id: infoPanel
            objectName: "DeviceListInfoPanel"
            height: 32
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            color: "#f2f2f2"

            Text {
                objectName: "DeviceListInfoPanel_Text"
                anchors.left: parent.left
                anchors.leftMargin: 84
                anchors.verticalCenter: parent.verticalCenter
                text: deviceCollectionModel.getInformationForList()
                color: "#4C000000"
                font.family: "Segoe UI, Arial, Verdana"
                font.pixelSize: 15
            }
        }
    }

    TestAtomicPanel {
        objectName: "DevicesPage_DebugPanel"
        width: 33
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: App.AppSettings.win ? App.AppSettings.win.debugModeUI : App.DebugModeUI
        eventsAgregator: item1.eventsAgregator
    }

    XDrawer {
        id: drawer
        objectName: "DevicesPage_Drawer"
        parent: item1.Window.contentItem ? item1.Window.contentItem : item1
        anchors.fill: parent
        z: 1000

        CompanyTree {
            id: companyTree
            objectName: "CompanyTree"
            anchors.fill: parent
            clip: true
            structureModel: structure
            deviceCollection: deviceCollectionModel

            onCurrentDataChanged: {
                App.log("COMPANYTREE CURRENTDATA CHANGED " + JSON.stringify(currentData));
                deviceCollectionModel.filterByStructure(currentData);
            }
            onNodeFinalSelected: drawer.close()
        }
    }

    Shortcut {
        sequence: "Ctrl+R, Ctrl+D"
        context: Qt.ApplicationShortcut
        onActivated: {
            App.log("START RELOAD DEVICES LIST");
            deviceCollectionModel.load();
        }
    }

    function _noSearchResults() {
        var source = "No search result";
        var shown = qsTr("No search result");
        return shown === source ? "No search results" : shown;
    }
}
