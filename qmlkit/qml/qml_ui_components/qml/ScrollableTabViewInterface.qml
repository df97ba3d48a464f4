import QtQuick 2.12

// Shared state and replaceable operations of the scrollable tab view.
Item {
    id: root
    property bool asynchronous: false
    property int _currentIndex: -1
    readonly property int _count: _listModel ? _listModel.count : 0
    property var _currentItem
    property ListView _listView
    property var _listModel
    property Item _tabContentHolder: root
    property int _activeLoderCount: 0
    readonly property bool _isLoadingTab: _activeLoderCount > 0

    function _guid() {
        return "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".replace(/[xy]/g, function (c) {
            var r = Math.random() * 16 | 0;
            return (c === "x" ? r : (r & 0x3 | 0x8)).toString(16);
        });
    }

    property var _addTab: function (context, itemComponent, externalId, onAddingDone) { return root._guid(); }
    property var _removeTab: function (itemId) {}
    property var _insertTab: function (index, context, itemComponent, externalId, onAddingDone) {}
    property var _moveTab: function (indexFrom, indexTo) {}
    property var _getTab: function (itemId) {}
    property var _silentClean: function () {}
    property var _setCurrentTab: function (itemId) {}
    property var _getIndexByItemId: function (itemId) {}
    property var _swapTab: function (itemId, otherTabView, otherItemId) {}
    property var _forceActiveFocusOnTab: function (itemId) { return false; }
    property var _forceActiveFocusOnCurrentTab: function () { return false; }
    property var _nextTab: function () { return false; }
    property var _previousTab: function () { return false; }
    property var _gotoBeginTab: function () { return false; }
    property var _gotoEndTab: function () { return false; }
}
