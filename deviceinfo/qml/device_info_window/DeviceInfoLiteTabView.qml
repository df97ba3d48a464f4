import QtQuick 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_ui_components/qml"

// A simpler tab view: a strip of tab buttons over a horizontal list of
// pages, both over `model` and kept on the same index.
LiteTabView {
    id: root

    property var styles: Styles.featchStyle("device_info_tab_view")
    property alias tabDelegate: strip.delegate
    property alias pageDelegate: pages.delegate

    primaryList: strip
    secondaryList: pages

    Rectangle {
        id: stripBackground
        width: root.width
        height: 48
        color: root.styles ? root.styles.tab_list_background : "#327FEA"

        ListView {
            id: strip
            anchors.fill: parent
            orientation: ListView.Horizontal
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        }
    }

    ListView {
        id: pages
        anchors.top: stripBackground.bottom
        anchors.bottom: parent.bottom
        width: root.width
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        clip: true
        interactive: false
    }
}
