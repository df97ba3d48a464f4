import QtQuick 2.12

// The menu of the older drop-down edit boxes.
BaseDropDownMenu {
    id: root
    property alias currentIndex: root.currentItemIndex
    readonly property alias count: root.itemCount
    textKey: "m_text"
    disabledKey: "m_disabled"
    selectedKey: "m_selected"
    _anyDefinedFlags: true

    function selectItem(index) {
        console.debug("Selected index: " + index);
        currentItemIndex = index;
        itemSelected(index, getItemObject(index));
        close();
    }
}
