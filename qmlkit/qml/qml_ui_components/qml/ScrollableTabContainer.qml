import QtQuick 2.12

// The container of one tab: loads its content the first time it is shown.
Loader {
    id: root
    property string itemId: ""
    property var tabView
    property var context
    property var additionals: ({ "defaultIndex": -1 })
    readonly property int index: {
        var row = tabView && typeof tabView.getIndexByItemId === "function" ? tabView.getIndexByItemId(itemId) : -1;
        if (row >= 0) {
            additionals.defaultIndex = row;
            return row;
        }
        return additionals ? additionals.defaultIndex : -1;
    }
    readonly property bool isLoaded: status === Loader.Ready
    readonly property bool isLoading: status === Loader.Loading
    readonly property bool hasError: status === Loader.Error
    property bool _shownOnce: false

    function select() { if (tabView) tabView.setCurrentTab(itemId); }

    visible: false
    width: visible && parent ? parent.width : 0
    height: visible && parent ? parent.height : 0
    active: _shownOnce
    asynchronous: tabView ? tabView.asynchronous === true : false
    onVisibleChanged: if (visible) _shownOnce = true
    onActiveFocusChanged: {
        if (activeFocus && item && typeof item.forceActiveFocus === "function")
            item.forceActiveFocus();
    }
    onStatusChanged: {
        if (!tabView)
            return;
        if (status === Loader.Loading)
            tabView._activeLoderCount += 1;
        else if (_wasLoading)
            tabView._activeLoderCount -= 1;
        _wasLoading = status === Loader.Loading;
    }
    property bool _wasLoading: false
}
