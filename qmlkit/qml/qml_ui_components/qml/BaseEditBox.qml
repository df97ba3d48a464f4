import QtQuick 2.12

EditBoxBase {
    id: root
    readonly property bool hasActiveFocus: _field.activeFocus
    width: 100
    height: 24
    _group.height: Math.max(24, _field.implicitHeight)
    onChildrenRectChanged: if (childrenRect.height !== height) height = childrenRect.height

    // Item already owns the name activeFocus; focus given to the box is handed
    // to the field (see the body), and this gives it directly.
    function activateFocus() { _field.forceActiveFocus(); }
}
