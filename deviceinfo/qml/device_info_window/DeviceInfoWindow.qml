import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// The device-information window: one tab per device-information job. The tab
// manager (the JS global "qmlInfoTabManager") loads it with the first tab and
// shows it; the window tells it which tab is current and which the user
// closed. Closing the window ends every tab; the window stays for the next.
ApplicationWindow {
    id: root

    property var styles: Styles.featchStyle("device_info_window")
    readonly property var _navigationStyle: Misc.fetchFromObject(styles, "device_info_tab_view.navgationButtons")

    minimumWidth: 800
    minimumHeight: 510
    width: 800
    height: 510
    visible: false
    title: qmlInfoTabManager.title

    function addDeviceInfoView(itemId, contentDataModel) {
        tabView.addTab(contentDataModel, contentComponent, itemId);
    }

    onClosing: {
        tabView.silentClean();
        qmlInfoTabManager.qmlWindowClose();
    }

    Component {
        id: contentComponent
        DeviceInfoTabContent {
            model: parent ? parent.context : null
            anchors.fill: parent ? parent : undefined
        }
    }

    Component {
        id: leftNavigationButonComponent
        Item {
            property alias pressed: leftButton.pressed
            width: root._navigationStyle ? root._navigationStyle.width : 48
            height: parent ? parent.height : 0
            Rectangle {
                anchors.centerIn: parent
                width: parent.height
                height: parent.width
                rotation: -90
                gradient: Gradient {
                    GradientStop { position: 0.0; color: root._navigationStyle ? root._navigationStyle.background_color1 : "#2266C4" }
                    GradientStop { position: 0.55; color: root._navigationStyle ? root._navigationStyle.background_color2 : "#2266C4" }
                    GradientStop { position: 0.95; color: root._navigationStyle ? root._navigationStyle.background_color3 : "#002266C4" }
                }
            }
            IconButton {
                id: leftButton
                objectName: "DeviceInfoWindow_leftNavigationButton"
                anchors.centerIn: parent
                width: root._navigationStyle ? root._navigationStyle.icon_width : 10
                height: root._navigationStyle ? root._navigationStyle.icon_height : 10
                contentWidth: width
                contentHeight: height
                normalIcon: Misc.selectIcon("qrc:/img/device_info", "ic-left", Screen.devicePixelRatio)
                enabled: parent.visible
                focusPolicy: Qt.NoFocus
            }
        }
    }

    Component {
        id: rightNavigationButonComponent
        Item {
            property alias pressed: rightButton.pressed
            width: root._navigationStyle ? root._navigationStyle.width : 48
            height: parent ? parent.height : 0
            Rectangle {
                anchors.centerIn: parent
                width: parent.height
                height: parent.width
                rotation: -90
                gradient: Gradient {
                    GradientStop { position: 0.05; color: root._navigationStyle ? root._navigationStyle.background_color3 : "#002266C4" }
                    GradientStop { position: 0.45; color: root._navigationStyle ? root._navigationStyle.background_color2 : "#2266C4" }
                    GradientStop { position: 1.0; color: root._navigationStyle ? root._navigationStyle.background_color1 : "#2266C4" }
                }
            }
            IconButton {
                id: rightButton
                objectName: "DeviceInfoWindow_rightNavigationButton"
                anchors.centerIn: parent
                width: root._navigationStyle ? root._navigationStyle.icon_width : 10
                height: root._navigationStyle ? root._navigationStyle.icon_height : 10
                contentWidth: width
                contentHeight: height
                normalIcon: Misc.selectIcon("qrc:/img/device_info", "ic-right", Screen.devicePixelRatio)
                enabled: parent.visible
                focusPolicy: Qt.NoFocus
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.styles ? root.styles.background_color : "#FFFFFF"

        DeviceInfoTabView {
            id: tabView
            objectName: "DeviceInfoWindow_tabView"
            anchors.fill: parent
            focus: true
            styles: root.styles ? root.styles.device_info_tab_view : undefined
            tabDelegate: DeviceInfoTabDelegate {}
            leftNavigationButtonDelegate: leftNavigationButonComponent
            rightNavigationButtonDelegate: rightNavigationButonComponent

            function _onTabAdded(tabId, tabDataModel) {
                console.log("Tab " + tabId + " was added");
                tabView.addTab(tabDataModel, contentComponent, tabId);
            }
            function _onTabRemoved(tabId) {
                console.log("Tab " + tabId + " was removed");
                tabView.removeTab(tabId);
            }

            Component.onCompleted: {
                qmlInfoTabManager.qmlTabAdded.connect(_onTabAdded);
                qmlInfoTabManager.qmlTabRemoved.connect(_onTabRemoved);
                tabView.activeItemSwitched.connect(qmlInfoTabManager.currentTabSwitched);
                tabView.itemRemoved.connect(qmlInfoTabManager.qmlTabWasRemoved);
                qmlInfoTabManager.qmlWindowIsLoaded();
            }
            Component.onDestruction: {
                qmlInfoTabManager.qmlTabAdded.disconnect(_onTabAdded);
                qmlInfoTabManager.qmlTabRemoved.disconnect(_onTabRemoved);
            }
        }
    }
}
