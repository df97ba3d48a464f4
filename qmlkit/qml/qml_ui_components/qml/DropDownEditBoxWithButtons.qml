import QtQuick 2.12

DropDownEditBox {
    id: root
    property alias iconKey: buttonsMenu.iconKey
    property alias buttonsIcon: buttonsMenu.buttonsIcon
    signal itemButtonClicked(int index, var item)
    _pointingCursor: false
    function onItemButtonClickedHandler(index, item) { itemButtonClicked(index, item); }
    function _modelCount(m) {
        if (!m) return 0;
        if (m.count !== undefined) return m.count;
        if (typeof m.rowCount === "function") return m.rowCount();
        return 0;
    }
    // The plain menu of the base stays hidden; this one carries the buttons.
    DropDownMenuWithButtons {
        id: buttonsMenu
        y: root._menu.y
        width: root.width
        styles: root._menu.styles
        model: root._menu.model
        textKey: root._menu.textKey
        onItemSelected: root.onItemSelectedHandler(index, item)
        onItemButtonClicked: root.onItemButtonClickedHandler(index, item)
    }
    Component.onCompleted: _menu.opened.connect(function () { _menu.close(); buttonsMenu.open(); })
}
