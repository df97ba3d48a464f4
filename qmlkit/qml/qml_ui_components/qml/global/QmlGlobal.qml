pragma Singleton
import QtQuick 2.12

QtObject {
    property var _window: null
    readonly property var window: _window
    signal mainWindowLoaded(var window)
    function init(window) {
        _window = window;
        mainWindowLoaded(window);
    }
}
