import QtQuick 2.12
import QtGraphicalEffects 1.12
import Qml.Notifications 1.0 as QN
import "qrc:/qml_ui_components/qml"
import "qrc:/models"
import "qrc:/components"
import "qrc:/components/tree"
import "qrc:/services/AppEventManager"
import "qrc:/js/app.js" as App

// The company tree of the device page's drawer: it narrows the device list to
// one customer or one device group, found by name through its search field.
Item {
    id: companyTree

    // The page's Structure, whose tree data manager feeds the tree.
    property var structureModel: null
    // The page's device collection, refiltered when the links of the
    // selected group change.
    property var deviceCollection: null
    // The extraData of the selected node; null for "All Devices".
    property var currentData: null
    readonly property bool uiDebug: App.DebugModeUI === true
    readonly property alias tree: xTree
    readonly property alias dataManager: manager

    // A node or the "All Devices" row was clicked.
    signal nodeClicked()
    // The choice is made: the page closes the drawer.
    signal nodeFinalSelected()

    // The breadcrumb: [customer] or [customer, group]; null for "All Devices".
    function pathToData() {
        var path = xTree.path;
        if (!currentData || !path.length)
            return null;
        if (path.length === 1)
            return [currentData];
        var customer = manager.findByPath([path[0]]);
        return customer ? [customer.extraData, currentData] : [currentData];
    }

    function reset() {
        xTree.reset();
    }

    function setCurrentPath(path) {
        xTree.setCurrentPath(path);
    }

    function getCurrentData() {
        return currentData;
    }

    function _log(text) {
        if (App.con)
            App.con.log(text);
    }

    function _notifyError(text) {
        Notifications.push(QN.Notification.Error, text);
    }

    function _listed(ids, id) {
        if (!Array.isArray(ids) || id === null || id === undefined)
            return false;
        for (var i = 0; i < ids.length; ++i) {
            if (String(ids[i]) === String(id))
                return true;
        }
        return false;
    }

    onStructureModelChanged: manager.loadDataList()

    CompanyXTreeDataManager {
        id: manager
        structure: companyTree.structureModel
    }

    Connections {
        target: companyTree.structureModel
        ignoreUnknownSignals: true
        function onErrors(messageString) {
            companyTree._log("COMPANY TREE GOT ERROR SYGNAL from STRUCTURE: " + messageString);
            companyTree._notifyError(messageString);
        }
        function onRemovedGroups(groups) {
            if (xTree.getActiveLevel() !== 2 || !companyTree._listed(groups, xTree.getActiveNodeUID()))
                return;
            companyTree.reset();
            companyTree._notifyError(qsTr("Selected group became unavailable. All devices are displayed"));
        }
        function onRemovedCompanies(companies) {
            if (!companyTree._listed(companies, xTree.getActiveNodeParentUID()))
                return;
            var groupSelected = xTree.getActiveLevel() === 2;
            companyTree.reset();
            companyTree._notifyError(groupSelected
                                     ? qsTr("Selected group became unavailable. All devices are displayed")
                                     : qsTr("Selected customer became unavailable. All devices are displayed"));
        }
    }

    Connections {
        target: AppEventManager
        ignoreUnknownSignals: true
        function onGroupsLinksChanged(ids) {
            if (xTree.getActiveLevel() !== 2 || !companyTree._listed(ids, xTree.getActiveNodeUID()))
                return;
            if (companyTree.deviceCollection)
                companyTree.deviceCollection.filterByGroupId(xTree.getActiveNodeUID());
        }
    }

    // An icon button of the top bar, tinted white when asked.
    component BarButton: Item {
        id: barButton
        property alias source: icon.source
        property bool tinted: false
        signal clicked()
        width: 40
        height: parent ? parent.height : 40
        opacity: buttonMouse.containsMouse ? 1 : 0.7

        Image {
            id: icon
            anchors.centerIn: parent
        }
        ColorOverlay {
            anchors.fill: icon
            source: icon
            visible: barButton.tinted
            color: "#FFFFFF"
        }
        MouseArea {
            id: buttonMouse
            objectName: barButton.objectName + "_MA"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: barButton.clicked()
        }
    }

    Rectangle {
        id: topBar
        objectName: "CompanyTree_topBar"
        width: parent.width
        height: 40
        color: "#327FEA"

        BarButton {
            id: backButton
            objectName: "CompanyTree_back"
            anchors.left: parent.left
            source: "qrc:/img/ui2/tree-back-arrow.png"
            onClicked: companyTree.nodeFinalSelected()
        }

        TreeSearch {
            id: search
            objectName: "CompanyTree_search"
            anchors.left: backButton.right
            anchors.right: reloadButton.left
            height: parent.height
            color: "transparent"
            iconSource: "qrc:/img/ui2/loupe.png"
            iconOverlay: true
            iconOverlayColor: "#FFFFFF"
            textColor: "#FFFFFF"
            placeholderText: qsTr("Search by Customer or Group")
            placeholderTextColor: "#90ffffff"
            delay: 250
            onDelayedTextChanged: manager.filterByName(text)
        }

        BarButton {
            id: reloadButton
            objectName: "CompanyTree_reload"
            anchors.right: parent.right
            source: "qrc:/img/ui2/reload.png"
            tinted: true
            onClicked: manager.reloadData()
        }
    }

    Rectangle {
        id: rootNode
        objectName: "CompanyTree_rootNode"
        anchors.top: topBar.bottom
        width: parent.width
        height: 32

        Borders { color: "#D8D8D8"; bW: 1 }
        Borders { color: "#60cccccc"; tW: 1 }

        Item {
            id: rootIconBox
            width: 36
            height: parent.height
            XTreeIcon {
                anchors.centerIn: parent
                type: 0
            }
        }

        Text {
            objectName: "CompanyTree_rootText"
            anchors.left: rootIconBox.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("All Devices")
            font.pixelSize: 13
            font.family: "Segoe UI, Arial, Verdana"
            color: xTree.getPathHash(xTree.path) === "" ? "#327FEA" : "#000000"
            elide: Text.ElideRight
        }

        MouseArea {
            objectName: "CompanyTree_rootNode_MA"
            anchors.fill: parent
            onClicked: {
                companyTree._log("TREE: Root node selected");
                companyTree.reset();
                companyTree.nodeClicked();
                companyTree.nodeFinalSelected();
            }
            onDoubleClicked: companyTree.nodeFinalSelected()
        }
    }

    XTree {
        id: xTree
        objectName: "CompanyTree_tree"
        anchors.top: rootNode.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !manager.loading || (companyTree.structureModel ? companyTree.structureModel.loaded : false)
        dataManager: manager
        isFiltered: search.textDelayed !== ""
        filteredModel: manager.filteredModel
        delegatorsFile: ({ "company": "/pages/devices/CompanyDelegate.qml",
                           "group": "/pages/devices/GroupDelegate.qml" })
        delegatorsUsage: ({ "company": { "nodeType": 1 }, "group": { "nodeType": 2 } })

        onNodeSelected: {
            companyTree.nodeClicked();
            companyTree.nodeFinalSelected();
        }
        onNodeDoubleClick: companyTree.nodeFinalSelected()
        onNewNodeSelected: {
            companyTree.currentData = data;
            companyTree.nodeFinalSelected();
        }
        onPathChanged: {
            if (getPathHash() === "")
                companyTree.currentData = null;
        }
    }

    Text {
        objectName: "CompanyTree_loading"
        anchors.top: rootNode.bottom
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        visible: manager.loading
        text: qsTr("Loading...")
        font.pixelSize: 24
    }

    readonly property bool _loadFailed: companyTree.structureModel ? !companyTree.structureModel.loaded
                                                                   && !companyTree.structureModel.loading : false

    Rectangle {
        objectName: "CompanyTree_tryAgain"
        anchors.top: rootNode.bottom
        anchors.topMargin: 32
        anchors.horizontalCenter: parent.horizontalCenter
        width: 150
        height: 32
        radius: 8
        color: "red"
        visible: companyTree._loadFailed

        Text {
            objectName: "CompanyTree_tryAgainText"
            anchors.centerIn: parent
            text: qsTr("Try Again load DATA")
            color: "#FFFFFF"
            font.pixelSize: 13
        }
        MouseArea {
            objectName: "CompanyTree_tryAgain_MA"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: manager.reloadData()
        }
    }

    Rectangle {
        objectName: "CompanyTree_incomplete"
        anchors.top: rootNode.bottom
        anchors.right: parent.right
        anchors.margins: 4
        width: 24
        height: 24
        radius: 8
        color: "orange"
        visible: companyTree._loadFailed && manager.exportModel && manager.exportModel.count > 0

        Text {
            anchors.centerIn: parent
            text: "⚠"
            color: "#FFFFFF"
        }
        MouseArea {
            objectName: "CompanyTree_incomplete_MA"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: manager.reloadData()
        }
    }

    Text {
        objectName: "CompanyTree_debugPath"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        visible: companyTree.uiDebug
        color: "red"
        text: "Path:" + JSON.stringify(xTree.path) + " Hash:" + xTree.getPathHash(xTree.path)
    }
}
