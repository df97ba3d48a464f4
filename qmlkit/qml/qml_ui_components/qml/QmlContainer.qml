import QtQuick 2.12
import "QmlIncubator"

// Holds one item created through the incubator and can hand it over.
Item {
    id: root

    property bool isLoading: false
    property bool isLoaded: false
    property bool hasError: false
    property var _item: null
    readonly property var item: _item
    signal loaded(int status)

    function __isComponentContainer() { return true; }

    function load(component, properties, mode) {
        if (isLoading || !component || typeof component.status !== "number")
            return false;
        var m = mode === undefined ? Qt.Asynchronous : mode;
        var props = (properties !== null && typeof properties === "object") ? properties : null;
        isLoading = true;
        var incubator = QmlIncubator.instance(component, root, props, m);
        var ready = function (status) {
            if (status === Component.Ready) {
                var old = _item;
                _item = incubator.object;
                if (old && old !== _item && typeof old.destroy === "function")
                    old.destroy();
                isLoaded = true;
                loaded(status);
            } else if (status !== Component.Loading) {
                isLoaded = false;
                isLoading = false;
                hasError = true;
                loaded(status);
            }
        };
        if (incubator.status === Component.Ready) {
            ready(incubator.status);
        } else if (incubator.status === Component.Loading || incubator.status === null) {
            incubator.onStatusChanged = ready;
        } else {
            loaded(incubator.status);
            isLoading = false;
            hasError = true;
            return false;
        }
        return true;
    }

    function destroyContent() {
        var old = _item;
        _item = null;
        isLoading = false;
        isLoaded = false;
        hasError = false;
        if (old && typeof old.destroy === "function")
            old.destroy();
    }

    function _isContainer(other) {
        return other && typeof other.__isComponentContainer === "function" && typeof other.load === "function"
            && typeof other.swap === "function" && typeof other.isLoading === "boolean";
    }

    function swap(other) {
        if (!_isContainer(other))
            return;
        var mine = _item, theirs = other._item;
        if (mine) mine.parent = other;
        if (theirs) theirs.parent = root;
        _item = theirs;
        other._item = mine;
        var f = [isLoading, isLoaded, hasError];
        isLoading = other.isLoading; isLoaded = other.isLoaded; hasError = other.hasError;
        other.isLoading = f[0]; other.isLoaded = f[1]; other.hasError = f[2];
    }

    function reparent(otherParent, x, y) {
        if (!_item || _item.parent === undefined || otherParent === null || typeof otherParent !== "object")
            return undefined;
        if (_isContainer(otherParent)) {
            swap(otherParent);
            return otherParent.item;
        }
        var moved = _item;
        moved.parent = otherParent;
        moved.x = x === undefined ? 0 : x;
        moved.y = y === undefined ? 0 : y;
        _item = null;
        isLoading = false;
        isLoaded = false;
        hasError = false;
        return moved;
    }
}
