import QtQuick 2.12
import "qrc:/qml_js_tools/js/misc.js" as Misc

// A read-only chooser that keeps its value across model changes.
DropDownEditBox {
    id: root
    property string apropriateValueKey: fillTextKey
    readonly property var currentValue: Misc.fetchFromObject(currentItem, apropriateValueKey)
    property var _wantedValue

    width: 100
    textKey: "itemName"
    fillTextKey: "itemName"
    textFieldMenu: null
    readOnly: true
    dropDownMenuEnabled: true

    function findValue(value) {
        if (apropriateValueKey === undefined)
            return -1;
        return findItem(function (item) {
            var v = Misc.fetchFromObject(item, root.apropriateValueKey);
            return v !== undefined && v === value;
        });
    }
    function setCurrentValue(value) {
        if (value !== undefined) {
            _wantedValue = value;
            var index = findValue(value);
            if (index >= 0)
                currentIndex = index;
        }
        updateWithModel();
    }
    function _refresh() {
        // The list view moves its index on a model change before we hear of it,
        // so the value chosen last is kept aside.
        var keep = _wantedValue !== undefined ? _wantedValue : currentValue;
        var index = keep === undefined ? -1 : findValue(keep);
        if (index >= 0)
            currentIndex = index;
        updateWithModel();
    }
    onItemSelected: _wantedValue = Misc.fetchFromObject(item, apropriateValueKey)
    onModelChanged: _refresh()
    Component.onCompleted: _refresh()
}
