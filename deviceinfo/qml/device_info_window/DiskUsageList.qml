import QtQuick 2.12
import QtQuick.Window 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// The disks, three to a page, with buttons to the previous and next page.
Item {
    id: root

    property alias model: pages.model
    property var styles: Styles.featchStyle("device_info_disk_usage_list")
    readonly property string diskUsageModelKey: "diskUsageModel"
    readonly property alias pageList: pages

    function _icon(button, state) {
        return Misc.selectIcon("qrc:/img/device_info", "ic-" + button + "-" + state, Screen.devicePixelRatio);
    }

    Text {
        id: titleText
        readonly property var textStyle: root.styles ? root.styles.titleText : undefined
        anchors.top: parent.top
        anchors.left: parent.left
        text: qsTr("Disk Usage")
        color: textStyle ? textStyle.color : "#757575"
        font.family: textStyle ? textStyle.fontFamily : "Segoe UI, Verdana"
        font.weight: textStyle ? textStyle.fontWeight : Font.Medium
        font.pixelSize: textStyle ? textStyle.textSize : 11
    }

    PageList {
        id: pages
        objectName: "DiskUsageList_pages"
        anchors.top: titleText.bottom
        anchors.topMargin: 1
        anchors.bottom: pagingBar.top
        anchors.bottomMargin: 1
        // Not below 0 while the panel is still being laid out.
        width: Math.max(0, parent.width)
        itemsOnPage: 3
        spacing: 16
        delegate: DiskUsageDelegate {
            width: pages.width
            height: pages.height / pages.itemsOnPage
            styles: root.styles ? root.styles.device_info_disk_usage : undefined
            model: rowData ? rowData[root.diskUsageModelKey] : null
        }
    }

    Row {
        id: pagingBar
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        IconButton {
            id: previousButton
            objectName: "DiskUsageList_previous"
            width: 25
            height: 25
            iconSmooth: false
            enabled: pages.thereIsPreviousPage
            normalIcon: root._icon("prev", "inactive")
            hoverdIcon: root._icon("prev", "hovered")
            activeIcon: root._icon("prev", "focused")
            presedIcon: root._icon("prev", "pressed")
            disabledIcon: root._icon("prev", "disabled")
            onClicked: pages.previousPage()
        }
        IconButton {
            id: nextButton
            objectName: "DiskUsageList_next"
            width: 25
            height: 25
            iconSmooth: false
            enabled: pages.thereIsNextPage
            normalIcon: root._icon("next", "inactive")
            hoverdIcon: root._icon("next", "hovered")
            activeIcon: root._icon("next", "focused")
            presedIcon: root._icon("next", "pressed")
            disabledIcon: root._icon("next", "disabled")
            onClicked: pages.nextPage()
        }
    }
}
