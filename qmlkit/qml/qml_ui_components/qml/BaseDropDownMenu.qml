import QtQuick 2.12
import QtQuick.Controls 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// The list that a combo box opens below its field.
Popup {
    id: root
    objectName: "BaseDropDownMenu_root"

    property var styles: Styles.featchStyle("default_menu.drop_down")
    readonly property bool isOpened: visible
    property int maxHeight: 0
    property int itemHeight: 0
    property string textKey: "text"
    property string disabledKey: "disabled"
    property string selectedKey: "selected"
    property var currentItem
    property alias verticalScrollBar: scrollBar
    property Component delegate: defaultDelegate
    readonly property alias _listView: list
    property alias model: list.model
    property alias currentItemIndex: list.currentIndex
    property int selectedIndex: -1
    readonly property alias itemCount: list.count
    property alias highlightItem: list.highlightItem
    readonly property real _bw: styles && styles.border ? styles.border.width : 1
    property string _iconKey: ""
    property string _buttonsIcon: ""
    property bool _anyDefinedFlags: false
    signal itemSelected(int index, var item)
    signal _iconClicked(int index, var item)

    modal: false
    focus: true
    clip: false
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    height: list.height > 0 ? list.height + 2 * _bw : 1

    function _count() {
        var m = list.model;
        if (Array.isArray(m))
            return m.length;
        if (m && typeof m.count === "number")
            return m.count;
        return 0;
    }

    function getItemObject(m_index) {
        if (m_index === -1) {
            console.log("The item is deleted");
            return undefined;
        }
        var m = list.model;
        if (m && typeof m.get === "function")
            return m.get(m_index);
        return m ? m[m_index] : undefined;
    }

    function find(criteria) {
        if (typeof criteria !== "function")
            return -1;
        var n = _count();
        for (var i = 0; i < n; ++i)
            if (criteria(getItemObject(i)))
                return i;
        return -1;
    }

    function setCurrentIndex(index) { currentItemIndex = index; }

    function selectItem(index) {
        list.currentIndex = index;
        selectedIndex = index;
        itemSelected(index, getItemObject(index));
        close();
    }

    background: Rectangle {
        objectName: "BaseDropDownMenu_borders"
        color: root.styles ? root.styles.bgColor : "white"
        border.width: root._bw
        border.color: root.styles && root.styles.border ? root.styles.border.color : "grey"
    }

    contentItem: Item {
        ListView {
            id: list
            objectName: "BaseDropDownMenu_listView"
            y: root._bw
            width: root.width - 2 * root._bw
            anchors.horizontalCenter: parent.horizontalCenter
            clip: true
            height: root.maxHeight > 0 ? Math.min(contentHeight, root.maxHeight) : contentHeight
            delegate: root.delegate
            ScrollBar.vertical: CommonScrollBar {
                id: scrollBar
                styles: root.styles ? root.styles.scroll_bar : undefined
            }
            onCurrentIndexChanged: root.currentItem = root.getItemObject(currentIndex)
            Keys.onDownPressed: {
                if (root.selectedIndex + 1 < count) {
                    root.selectedIndex += 1;
                    positionViewAtIndex(root.selectedIndex, ListView.Contain);
                }
            }
            Keys.onUpPressed: {
                if (root.selectedIndex > 0) {
                    root.selectedIndex -= 1;
                    positionViewAtIndex(root.selectedIndex, ListView.Contain);
                }
            }
            Keys.onReturnPressed: root.selectItem(root.selectedIndex)
            Keys.onEnterPressed: root.selectItem(root.selectedIndex)
        }
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            list.forceActiveFocus();
            selectedIndex = list.currentIndex;
            if (selectedIndex >= 0)
                list.positionViewAtIndex(selectedIndex, ListView.Contain);
        }
    }
    onOpened: {
        list.forceActiveFocus();
        selectedIndex = list.currentIndex;
    }

    Component {
        id: defaultDelegate
        Rectangle {
            id: row
            objectName: "BaseDropDownMenu_delegate_" + index
            readonly property var item: {
                var it = root.getItemObject(index);
                if (it === undefined || it === null)
                    console.error("Key", "\"" + root.textKey + "\"", "not found");
                else if (Misc.fetchFromObject(it, root.textKey) === undefined)
                    console.error("Key", "\"" + root.textKey + "\"", "consists incorect value");
                return it;
            }
            readonly property bool disabled: {
                var v = Misc.fetchFromObject(item, root.disabledKey);
                if (root._anyDefinedFlags)
                    return v !== undefined && v !== null ? Boolean(v) : false;
                return typeof v === "boolean" ? v : false;
            }
            readonly property bool selected: root.selectedIndex === index
            readonly property var rowStyle: !root.styles ? undefined
                                          : disabled ? root.styles.item.disabledState
                                          : mouse.containsMouse ? root.styles.item.mouseHoveredState
                                          : selected ? root.styles.item.selected : root.styles.item.normalState
            width: list.width
            height: root.itemHeight > 0 ? root.itemHeight : text.font.pixelSize * 2.68
            color: rowStyle ? rowStyle.bgColor : "white"
            Text {
                id: text
                objectName: row.objectName + "_itemText"
                readonly property var _t: root.styles ? root.styles.text : undefined
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: _t ? _t.marnings : 8
                anchors.rightMargin: _t ? _t.marnings : 8
                anchors.verticalCenter: parent.verticalCenter
                text: row.item ? String(Misc.fetchFromObject(row.item, root.textKey)) : ""
                color: row.rowStyle ? row.rowStyle.fgColor : "black"
                font.pixelSize: _t ? _t.textSize : 13
                font.family: _t ? _t.fontFamily : ""
                font.weight: _t ? _t.fontWeight : Font.Normal
                elide: Text.ElideRight
            }
            Image {
                id: rowIcon
                readonly property var _source: Misc.fetchFromObject(row.item, root._iconKey)
                visible: root._iconKey !== "" && mouse.containsMouse
                z: 1
                anchors.right: parent.right
                anchors.rightMargin: row.height * 0.2
                anchors.verticalCenter: parent.verticalCenter
                width: row.height * 0.7
                height: width
                source: typeof _source === "string" ? _source : root._buttonsIcon
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.visible
                    acceptedButtons: Qt.LeftButton
                    onClicked: {
                        root._iconClicked(index, row.item);
                        if (root._count() === 0)
                            root.close();
                    }
                }
            }
            MouseArea {
                id: mouse
                objectName: row.objectName + "ma"
                anchors.fill: parent
                hoverEnabled: true
                enabled: !row.disabled
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onReleased: if (containsMouse) root.selectItem(index)
            }
        }
    }
}
