import QtQuick 2.12
import QmlExtentions 1.0
import "QmlIncubator"

// Tabs created on demand; every change of the tab list is a step run one
// after another through a queue, so animations never overlap.
ScrollableTabViewInterface {
    id: root

    readonly property var addTab: _addTab
    readonly property var removeTab: _removeTab
    readonly property var insertTab: _insertTab
    readonly property var moveTab: _moveTab
    readonly property var getTab: _getTab
    readonly property var silentClean: _silentClean
    readonly property var setCurrentTab: _setCurrentTab
    readonly property var getIndexByItemId: _getIndexByItemId
    readonly property var swapTab: _swapTab
    readonly property var forceActiveFocusOnTab: _forceActiveFocusOnTab
    readonly property var forceActiveFocusOnCurrentTab: _forceActiveFocusOnCurrentTab
    readonly property var nextTab: _nextTab
    readonly property var previousTab: _previousTab
    readonly property var gotoBeginTab: _gotoBeginTab
    readonly property var gotoEndTab: _gotoEndTab

    property bool autoSwitchToNewTab: true
    property var onRemoveAnimation: function (view, removed, placeHolder, onAboutToStart, onDone) { onAboutToStart(); onDone(); }
    property var onIinsertAnimation: function (view, inserted, displaced, onAboutToStart, onDone) { onAboutToStart(); onDone(); }
    property var onMoveAnimation: function (view, moved, displaced, onAboutToStart, onDone) { onAboutToStart(); onDone(); }
    property var onChangePageAnimation: function (view, from, to, onAboutToStart, onDone) { onAboutToStart(); onDone(); }
    property var onReplaceAnimation: function (view, replacing, by, onAboutToStart, onDone) { onAboutToStart(); onDone(); }
    property int nuberOfAnimationInQueue: 0
    signal itemAdded(string itemId)
    signal itemRemoved(string itemId)
    signal activeItemSwitched(string fromItemId, string toItemId)

    property var _records: ({})
    property var _shown: null
    property var _queue: []

    _listModel: QmlListModel {}

    Component { id: containerComponent; ScrollableTabContainer {} }

    // ---- queue -------------------------------------------------------------
    function _enqueue(step) {
        _queue.push(step);
        nuberOfAnimationInQueue += 1;
        if (_queue.length === 1)
            step(_stepDone);
    }
    function _stepDone() {
        _queue.shift();
        nuberOfAnimationInQueue -= 1;
        if (_queue.length > 0)
            _queue[0](_stepDone);
    }

    // ---- helpers -----------------------------------------------------------
    function _rowOf(itemId) {
        for (var i = 0; i < _listModel.count; ++i)
            if (_listModel.get(i).itemId === itemId)
                return i;
        return -1;
    }
    function _recordAt(row) {
        if (row < 0 || row >= _listModel.count)
            return null;
        return _records[_listModel.get(row).itemId] || null;
    }
    function _holder() { return (_tabContentHolder !== null && typeof _tabContentHolder === "object") ? _tabContentHolder : root; }
    function _backup(c) {
        return { "parent": c.parent, "x": c.x, "y": c.y, "z": c.z, "visible": c.visible, "opacity": c.opacity,
                 "scale": c.scale, "rotation": c.rotation, "clip": c.clip, "smooth": c.smooth };
    }
    function _restore(c, b) {
        if (!c || !b) return;
        c.parent = b.parent; c.x = b.x; c.y = b.y; c.z = b.z; c.opacity = b.opacity; c.scale = b.scale;
        c.rotation = b.rotation; c.clip = b.clip; c.smooth = b.smooth;
        c.visible = b.visible;
    }
    function _show(record, on) { if (record && record.container) record.container.visible = on; }
    function _setCurrentItem(record) { _currentItem = record && record.container ? record.container.item : undefined; }
    function _makeRecord(itemId, context, container) {
        var record = { "itemId": itemId, "context": context, "container": container, "tabView": root };
        record.select = function () { record.tabView.setCurrentTab(record.itemId); };
        record.activeFocusOnContent = function () { if (record.container) record.container.forceActiveFocus(); };
        record.nextTab = function () { return record.tabView.nextTab(); };
        record.previousTab = function () { return record.tabView.previousTab(); };
        record.gotoBeginTab = function () { return record.tabView.gotoBeginTab(); };
        record.gotoEndTab = function () { return record.tabView.gotoEndTab(); };
        return record;
    }
    function _deleteTab(record) {
        if (!record) return;
        delete _records[record.itemId];
        if (record.container) {
            record.container.visible = false;
            record.container.sourceComponent = null;
            record.container.destroy();
            record.container = null;
        }
    }

    // ---- creation ----------------------------------------------------------
    function _create(index, context, itemComponent, externalId, onAddingDone) {
        var done = typeof onAddingDone === "function" ? onAddingDone : function () {};
        var itemId = typeof externalId === "string" ? externalId : _guid();
        var props = { "sourceComponent": itemComponent, "context": context, "itemId": itemId,
                      "additionals": { "defaultIndex": -1 }, "tabView": root };
        var incubator = QmlIncubator.instance(containerComponent, _holder(), props, Qt.Synchronous);
        var withRecord = function (container) {
            if (!container) {
                console.error("[ERROR] Can't create tab data container for item ID: " + itemId);
                done(undefined);
                return;
            }
            var record = _makeRecord(itemId, context, container);
            _records[itemId] = record;
            _placeNewTab(record, index, done);
        };
        if (incubator.status === Component.Ready) {
            withRecord(incubator.object);
        } else if (incubator.status === Component.Loading) {
            incubator.onStatusChanged = function (status) {
                withRecord(status === Component.Ready ? incubator.object : null);
            };
        } else {
            console.error("[ERROR] Can't create tab data container for item ID: " + itemId);
            done(undefined);
            return undefined;
        }
        return itemId;
    }

    // The row of a new tab, taken when it is inserted: tabs queued behind an
    // animation would otherwise all get the count of the moment they came.
    function _rowForNewTab(index) {
        return (typeof index === "number" && index >= 0 && index <= _listModel.count) ? index : _listModel.count;
    }

    function _placeNewTab(record, index, done) {
        var listIndex = _listView ? _listView.currentIndex : _currentIndex;
        if (autoSwitchToNewTab || _listModel.count === 0 || listIndex === index) {
            _enqueue(function (stepDone) {
                var displaced = _shown;
                var bIn = _backup(record.container), bOut = displaced ? _backup(displaced.container) : null;
                var start = function () {
                    var at = _rowForNewTab(index);
                    _listModel.insert(at, { "itemId": record.itemId });
                    _shown = record;
                    _currentIndex = at;
                    if (_listView) _listView.currentIndex = at;
                    _setCurrentItem(record);
                    record.container.visible = true;
                    itemAdded(record.itemId);
                    activeItemSwitched(displaced ? displaced.itemId : "", record.itemId);
                };
                var end = function () {
                    _restore(record.container, bIn);
                    if (displaced) _restore(displaced.container, bOut);
                    _show(record, true);
                    if (displaced && displaced !== record) _show(displaced, false);
                    done(record.itemId);
                    stepDone();
                };
                if (root.visible)
                    onIinsertAnimation(root, record.container, displaced ? displaced.container : null, start, end);
                else { start(); end(); }
            });
        } else {
            var at = _rowForNewTab(index);
            _listModel.insert(at, { "itemId": record.itemId });
            if (_listView && _listView.currentIndex >= at && _shown) _listView.currentIndex = _rowOf(_shown.itemId);
            if (!_shown) { _shown = record; _show(record, true); }
            itemAdded(record.itemId);
            done(record.itemId);
        }
    }

    _addTab: function (context, itemComponent, externalId, onAddingDone) {
        return _create(undefined, context, itemComponent, externalId, onAddingDone);
    }
    _insertTab: function (index, context, itemComponent, externalId, onAddingDone) {
        return _create(index, context, itemComponent, externalId, onAddingDone);
    }

    // ---- removal, moves ----------------------------------------------------
    _removeTab: function (itemId) {
        var row = _rowOf(itemId);
        if (_listModel.count === 0 || row < 0)
            return false;
        var record = _records[itemId];
        var current = _listView ? _listView.currentIndex : _currentIndex;
        _enqueue(function (stepDone) {
            var isCurrent = row === current && root.visible;
            var placeHolder = null;
            if (isCurrent)
                placeHolder = row + 1 < _listModel.count ? _recordAt(row + 1) : _recordAt(row - 1);
            var start = function () {
                var newIndex = current > row ? current - 1 : current;
                if (newIndex >= _listModel.count - 1) newIndex = _listModel.count - 2;
                _listModel.remove(row);
                if (isCurrent) _shown = placeHolder;
                _currentIndex = newIndex;
                if (_listView) _listView.currentIndex = newIndex;
                if (!isCurrent) {
                    _shown = _recordAt(newIndex);
                    _show(_shown, true);
                }
                _setCurrentItem(_shown);
                _show(placeHolder, true);
                itemRemoved(itemId);
                if (isCurrent)
                    activeItemSwitched(itemId, placeHolder ? placeHolder.itemId : "");
            };
            var end = function () {
                _deleteTab(record);
                stepDone();
            };
            if (isCurrent)
                onRemoveAnimation(root, record.container, placeHolder ? placeHolder.container : null, start, end);
            else { start(); end(); }
        });
        return true;
    }

    _moveTab: function (indexFrom, indexTo) {
        if (indexFrom < 0 || indexFrom >= _listModel.count || indexTo < 0 || indexTo >= _listModel.count)
            return false;
        _enqueue(function (stepDone) {
            var moved = _recordAt(indexFrom), displaced = _recordAt(indexTo);
            var start = function () {};
            var end = function () {
                _listModel.move(indexFrom, indexTo, 1);
                if (_listView) _currentIndex = _listView.currentIndex;
                if (_shown) _show(_shown, true);
                _setCurrentItem(_shown);
                stepDone();
            };
            onMoveAnimation(root, moved ? moved.container : null, displaced ? displaced.container : null, start, end);
        });
        return true;
    }

    _getTab: function (itemId) {
        var record = _records[itemId];
        if (!record)
            return undefined;
        return { "context": record.context, "item": record.container ? record.container.item : undefined, "itemId": itemId };
    }

    _silentClean: function () {
        _enqueue(function (stepDone) {
            var current = _shown ? _shown.itemId : "";
            _currentIndex = -1;
            _shown = null;
            for (var id in _records)
                _deleteTab(_records[id]);
            _records = {};
            _listModel.clear();
            _setCurrentItem(null);
            if (current !== "")
                activeItemSwitched(current, "");
            stepDone();
        });
    }

    // ---- navigation --------------------------------------------------------
    _getIndexByItemId: function (itemId) {
        if (typeof itemId === "string") return _rowOf(itemId);
        if (typeof itemId === "number") return itemId;
        return -1;
    }
    _setCurrentTab: function (itemId) {
        if (!_listModel || _listModel.count === 0) return;
        var row = _rowOf(itemId);
        if (row >= 0 && _listView && _listView.currentIndex !== row) _listView.currentIndex = row;
        else if (row >= 0 && !_listView) _onListIndexChanged(row);
    }
    function _go(row) {
        if (_listModel.count === 0) return false;
        if (_listView) _listView.currentIndex = row; else _onListIndexChanged(row);
        return true;
    }
    _nextTab: function () { var c = _listView ? _listView.currentIndex : _currentIndex; return c + 1 < _listModel.count ? _go(c + 1) : false; }
    _previousTab: function () { var c = _listView ? _listView.currentIndex : _currentIndex; return c > 0 ? _go(c - 1) : false; }
    _gotoBeginTab: function () { return _listModel.count > 0 ? _go(0) : false; }
    _gotoEndTab: function () { return _listModel.count > 0 ? _go(_listModel.count - 1) : false; }
    _forceActiveFocusOnTab: function (itemId) {
        var record = _records[itemId];
        if (!record || !record.container) return false;
        record.container.forceActiveFocus();
        return true;
    }
    _forceActiveFocusOnCurrentTab: function () {
        var record = _recordAt(_listView ? _listView.currentIndex : _currentIndex);
        return record ? _forceActiveFocusOnTab(record.itemId) : false;
    }

    function _onListIndexChanged(index) {
        if (index === _currentIndex)
            return;
        var next = index >= 0 ? _recordAt(index) : null;
        if (next !== _shown) {
            var previous = _shown;
            _enqueue(function (stepDone) {
                if (!next || !previous || !next.container || !previous.container) {
                    _show(next, true);
                    if (previous && previous !== next) _show(previous, false);
                    _shown = next;
                    _setCurrentItem(next);
                    stepDone();
                    return;
                }
                var bIn = _backup(next.container), bOut = _backup(previous.container);
                var start = function () {
                    next.container.visible = true;
                    previous.container.visible = true;
                    activeItemSwitched(previous.itemId, next.itemId);
                };
                var end = function () {
                    _restore(next.container, bIn);
                    _restore(previous.container, bOut);
                    _show(next, true);
                    _show(previous, false);
                    _shown = next;
                    _setCurrentItem(next);
                    stepDone();
                };
                if (root.visible)
                    onChangePageAnimation(root, previous.container, next.container, start, end);
                else { start(); end(); }
            });
        }
        _currentIndex = index;
    }

    Connections {
        target: root._listView
        function onCurrentIndexChanged() { root._onListIndexChanged(root._listView.currentIndex); }
    }

    // ---- hand-over between views -------------------------------------------
    _swapTab: function (itemId, otherTabView, otherItemId) {
        if (!otherTabView || !otherTabView._listModel || !_listModel)
            return false;
        var mine = _records[itemId], theirs = otherTabView._records[otherItemId];
        if (mine && theirs) {
            var c = mine.container, ctx = mine.context;
            mine.container = theirs.container; mine.context = theirs.context;
            theirs.container = c; theirs.context = ctx;
            mine.container.tabView = root; theirs.container.tabView = otherTabView;
            mine.container.parent = _holder(); theirs.container.parent = otherTabView._holder();
            return true;
        }
        var from = mine ? root : (theirs ? otherTabView : null);
        var to = mine ? otherTabView : root;
        var record = mine || theirs;
        if (!from)
            return false;
        var row = from._rowOf(record.itemId);
        if (from._shown === record) from._shown = null;
        delete from._records[record.itemId];
        from._listModel.remove(row);
        record.tabView = to;
        record.container.tabView = to;
        to._records[record.itemId] = record;
        to._listModel.append({ "itemId": record.itemId });
        record.container.parent = to._holder();
        record.container.visible = false;
        var show = from._recordAt(from._listView ? from._listView.currentIndex : Math.min(row, from._listModel.count - 1));
        if (show) { from._shown = show; from._show(show, true); from._setCurrentItem(show); }
        return true;
    }
}
