import QtQuick 2.12
import QtQuick.Controls 1.4 as C1

// A tab list whose current tab's content is pushed onto a stack view.
Item {
    id: root
    property Component contentDelegate
    property ListView tabs
    property C1.StackView content
    property string contentDataKey: "model"
    property string tabViewKey: "tabView"
    property var model
    property int currentIndex: -1
    property int _lastIndex: -1

    function getData(model, index) {
        if (Array.isArray(model) && model.length > 0)
            return model[index];
        if (model && typeof model.get === "function")
            return model.get(index);
        return undefined;
    }

    function updateContent() {
        if (!tabs || !content)
            return;
        var index = tabs.currentIndex;
        if (index === _lastIndex)
            return;
        if (_lastIndex >= 0)
            content.pop();
        if (index >= 0 && contentDelegate) {
            var props = {};
            props[contentDataKey] = getData(tabs.model, index);
            props[tabViewKey] = root;
            content.push({ "item": contentDelegate, "properties": props });
        }
        _lastIndex = index;
    }

    onCurrentIndexChanged: if (tabs && tabs.currentIndex !== currentIndex) tabs.currentIndex = currentIndex
    Connections {
        target: root.tabs
        function onCurrentIndexChanged() {
            if (root.currentIndex !== root.tabs.currentIndex)
                root.currentIndex = root.tabs.currentIndex;
            root.updateContent();
        }
        function onModelChanged() { root.updateContent(); }
    }
    Component.onCompleted: {
        if (content)
            content.initialItem = emptyItem;
        if (tabs)
            tabs.model = Qt.binding(function () { return root.model; });
        updateContent();
    }
    Component { id: emptyItem; Item {} }
}
