import QtQuick 2.12
import QtQuick.Controls 1.4 as C1

LiteStackTabView {
    id: root
    property Component tabDelegate: Item { width: 60; height: root.tabPanelHeight }
    property int tabPanelHeight: 48
    property color tabPanelBgColor: "blue"

    tabs: tabList
    content: stack

    Rectangle {
        id: bar
        width: parent.width
        height: root.tabPanelHeight
        color: root.tabPanelBgColor
        ListView {
            id: tabList
            anchors.fill: parent
            orientation: ListView.Horizontal
            clip: true
            activeFocusOnTab: true
            delegate: root.tabDelegate
        }
    }
    C1.StackView {
        id: stack
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
