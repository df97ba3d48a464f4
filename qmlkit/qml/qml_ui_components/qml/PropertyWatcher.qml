import QtQuick 2.12

QtObject {
    id: root
    property var target
    property var trigger: oldValue
    property var oldValue
    signal changed(var value)
    signal triggerd()

    property bool _completed: false
    onTargetChanged: {
        if (!_completed || target === oldValue)
            return;
        changed(target);
        if (target === trigger)
            triggerd();
        oldValue = target;
    }
    Component.onCompleted: {
        oldValue = target;
        _completed = true;
    }
}
