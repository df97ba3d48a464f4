import QtQuick 2.12

QtObject {
    id: root
    property var target
    property var trigger: oldValue
    property var oldValue
    signal changed(var value)
    signal triggerd()

    onTargetChanged: {
        if (target === oldValue)
            return;
        changed(target);
        if (target === trigger)
            triggerd();
        oldValue = target;
    }
    Component.onCompleted: oldValue = target
}
