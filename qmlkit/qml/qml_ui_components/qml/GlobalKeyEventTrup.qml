import QtQuick 2.12
import "global"

// Listens to the key presses of whatever item has the window's active focus.
Item {
    id: root

    property bool active: false
    property var mainWindow: QmlGlobal.window
    readonly property var activeFocusItem: mainWindow ? mainWindow.activeFocusItem : null
    property var _subscribed: null
    property var _signal: null
    signal keyPressedHandler(var event, var object)

    function defaultHandler(event) { event.accepted = false; }

    function _onKey(event) { keyPressedHandler(event, _subscribed); }

    function subscribeKeyEventGraber() {
        var item = activeFocusItem;
        if (!item || item === _subscribed || !item.Keys)
            return;
        _subscribed = item;
        _signal = item.Keys.pressed;
        _signal.connect(_onKey);
    }

    function unsubscribeKeyEventGraber() {
        if (_subscribed && _signal && typeof _signal.disconnect === "function")
            _signal.disconnect(_onKey);
        _subscribed = null;
        _signal = null;
    }

    onActiveFocusItemChanged: {
        console.log("Current focused object: ", activeFocusItem, " :", activeFocusItem ? activeFocusItem.objectName : "");
        if (activeFocusItem !== _subscribed) {
            unsubscribeKeyEventGraber();
            if (active)
                subscribeKeyEventGraber();
        }
    }
    onActiveChanged: active ? subscribeKeyEventGraber() : unsubscribeKeyEventGraber()
    Connections {
        target: QmlGlobal
        function onMainWindowLoaded(window) { if (root.active) root.subscribeKeyEventGraber(); }
    }
}
