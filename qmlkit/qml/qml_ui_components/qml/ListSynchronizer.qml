import QtQuick 2.12

// Keeps a tab strip and a content list on the same index.
Item {
    id: root
    property ListView primaryList
    property ListView secondaryList
    property int currentIndex: -1
    readonly property var currentItem: primaryList ? primaryList.currentItem : null
    readonly property int count: primaryList ? primaryList.count : 0

    function nextItem() {
        if (primaryList && primaryList.currentIndex + 1 < primaryList.count)
            primaryList.currentIndex += 1;
    }
    function previousItem() {
        if (primaryList && primaryList.currentIndex > 0)
            primaryList.currentIndex -= 1;
    }

    function _sync(from) {
        if (from >= -1 && root.currentIndex !== from)
            root.currentIndex = from;
        if (primaryList && primaryList.currentIndex !== root.currentIndex)
            primaryList.currentIndex = root.currentIndex;
        if (secondaryList && secondaryList.currentIndex !== root.currentIndex)
            secondaryList.currentIndex = root.currentIndex;
    }

    onCurrentIndexChanged: _sync(currentIndex)
    Connections {
        target: root.primaryList
        function onCurrentIndexChanged() { root._sync(root.primaryList.currentIndex); }
    }
    Connections {
        target: root.secondaryList
        function onCurrentIndexChanged() { root._sync(root.secondaryList.currentIndex); }
    }
    Component.onCompleted: {
        if (secondaryList && primaryList)
            secondaryList.model = Qt.binding(function () { return root.primaryList.model; });
        if (primaryList && currentIndex === -1)
            currentIndex = primaryList.currentIndex;
    }
}
