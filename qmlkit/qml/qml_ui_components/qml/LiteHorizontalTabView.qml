import QtQuick 2.12

// A tab strip above a swipeable content list.
LiteTabView {
    id: root
    property Component tabDelegate: Item { width: 60; height: root.tabPanelHeight }
    property Component contentDelegate
    property int tabPanelHeight: 48
    property color tabPanelBgColor: "blue"

    primaryList: tabs
    secondaryList: contents

    Rectangle {
        id: bar
        width: parent.width
        height: root.tabPanelHeight
        color: root.tabPanelBgColor
        ListView {
            id: tabs
            objectName: "LiteHorizontalTabView_tabs"
            anchors.fill: parent
            orientation: ListView.Horizontal
            clip: true
            activeFocusOnTab: true
            flickableDirection: Flickable.HorizontalFlick
            cacheBuffer: width * 2
            highlightFollowsCurrentItem: true
            highlightRangeMode: ListView.NoHighlightRange
            delegate: root.tabDelegate
        }
    }
    ListView {
        id: contents
        objectName: "LiteHorizontalTabView_contents"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        orientation: ListView.Horizontal
        clip: true
        activeFocusOnTab: true
        flickableDirection: Flickable.HorizontalFlick
        cacheBuffer: width * 2
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: width
        highlightMoveDuration: 250
        delegate: root.contentDelegate
    }
}
