import QtQuick 2.12

ListSynchronizer {
    id: root
    property var model
    onPrimaryListChanged: if (primaryList) primaryList.model = Qt.binding(function () { return root.model; })
    Component.onCompleted: if (primaryList) primaryList.model = Qt.binding(function () { return root.model; })
}
