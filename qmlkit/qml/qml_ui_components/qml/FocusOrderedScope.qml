import QtQuick 2.12

// A focus scope whose Tab walks its own ordered list of objects.
FocusScope {
    id: root

    property var focusedObjects: [root]
    property int currentFocusIndex: 0
    property bool active: false
    property var _forceActiveObject: __forceActiveObject
    property var _forceActiveFocus: __forceActiveFocus
    property var _focusOnObject: __focusOnObject
    property var _focusNext: __focusNext
    property var _addFocusedObject: __addFocusedObject
    property var _setFocus: __setFocus
    property var _isFocused: __isFocused
    signal focusArived()

    function addFocusedObject(object) { return _addFocusedObject(object); }
    function focusNext() { return _focusNext(); }
    function forceActiveFocus_(index) { return _forceActiveFocus(index); }
    function focusOnObject(object) { return _focusOnObject(object); }
    function setFocus() { return _setFocus(); }
    function isFocused() { return _isFocused(); }

    function _isEnabledObject(object) {
        return object && object.enabled === true && object.visible === true;
    }

    function __forceActiveObject(object) {
        if (object && typeof object.__setFocus === "function") {
            object.__setFocus();
            return true;
        }
        if (object && typeof object.forceActiveFocus === "function") {
            object.forceActiveFocus();
            return true;
        }
        return false;
    }

    function __forceActiveFocus(index) {
        console.log("__forceActiveFocus(" + index + ")");
        if (!(index > 0 && index < focusedObjects.length))
            return false;
        var done = _forceActiveObject(focusedObjects[index]);
        if (done)
            currentFocusIndex = index;
        return done;
    }

    function __focusOnObject(object) {
        var index = focusedObjects.indexOf(object);
        if (index < 0)
            return false;
        _forceActiveObject(object);
        currentFocusIndex = index;
        return true;
    }

    function __addFocusedObject(object) {
        if (object === null || typeof object !== "object" || !Array.isArray(focusedObjects))
            return;
        var list = focusedObjects.slice();
        list.push(object);
        focusedObjects = list;
    }

    function __stepToNext(index) {
        var next = index + 1;
        return next >= focusedObjects.length ? 0 : next;
    }

    // One round at most: back at the scope (or at the start) means no taker.
    function __focusNext() {
        if (!focusedObjects || focusedObjects.length === 0)
            return false;
        var index = currentFocusIndex;
        for (var steps = 0; steps < focusedObjects.length; ++steps) {
            index = __stepToNext(index);
            var object = focusedObjects[index];
            if (object === root)
                return false;
            if (_isEnabledObject(object)) {
                var done = _forceActiveObject(object);
                if (done)
                    currentFocusIndex = index;
                return done;
            }
        }
        return false;
    }

    function __setFocus() { root.forceActiveFocus(); }
    function __isFocused() { return focus; }

    Keys.onTabPressed: {
        console.log("Next focus");
        event.accepted = focusNext();
    }
    onActiveFocusChanged: {
        if (activeFocus) {
            console.log("Focus come in to " + objectName);
            focusArived();
            var object = focusedObjects[currentFocusIndex];
            if (object && object !== root)
                _forceActiveObject(object);
        }
    }
    onFocusChanged: console.log("focus state = " + focus)
    Component.onCompleted: focus = true
}
