import QtQuick 2.12
import "qrc:/qml_js_tools/js/misc.js" as Misc
import "qrc:/qml_styles/Styles"

// An edit box with a drop-down list of values.
EditBox {
    id: root

    property string fillTextKey: textKey
    property bool dropDownMenuEnabled: true
    property var textFieldMenu: null
    property alias selectByMouse: root._fieldSelectByMouse
    property bool _fieldSelectByMouse: true
    property alias menuButtonSource: arrow.source
    property alias model: menu.model
    property alias textKey: menu.textKey
    property alias dropdownMenuStyles: menu.styles
    readonly property alias isDropDownMenuOpened: menu.visible
    property alias ddmMaxHeight: menu.maxHeight
    property alias ddmItemHeight: menu.itemHeight
    readonly property alias isMenuOpened: menu.isOpened
    readonly property alias currentItem: menu.currentItem
    property alias currentIndex: menu.currentIndex
    readonly property alias count: menu.count
    readonly property alias highlightItem: menu.highlightItem
    property bool _pointingCursor: true
    property alias _menu: menu
    signal onDropDownMenuButtonClicked()
    signal itemSelected(int index, var item)

    styles: Styles.featchStyle("default_edit_boxes.combo_box")

    function _modelCount(m) {
        if (!m) return 0;
        if (typeof m.count === "number") return m.count;
        if (typeof m.length === "number") return m.length;
        if (typeof m.rowCount === "function") return m.rowCount();
        return 0;
    }
    function findItem(criteria) { return menu.find(criteria); }
    function updateWithModel() {
        var item = menu.currentItem;
        if (item === undefined || item === null)
            return;
        error = "";
        var v = Misc.fetchFromObject(item, fillTextKey);
        if (v !== undefined)
            text = v;
    }
    function onItemSelectedHandler(index, item) {
        error = "";
        var v = Misc.fetchFromObject(item, fillTextKey);
        if (v !== undefined)
            text = v;
        itemSelected(index, item);
    }

    Image {
        id: arrow
        parent: root._group
        source: "qrc:/qml_ui_components/img/brander/dropdown-arrow_2x.png"
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(16, root.height)
        height: width
        fillMode: Image.PreserveAspectFit
        opacity: arrowArea.containsMouse ? 0.9 : 0.5
        visible: root.dropDownMenuEnabled && root.enabled
        z: 2
        MouseArea {
            id: arrowArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: root._pointingCursor ? Qt.PointingHandCursor : Qt.ArrowCursor
            onPressed: {
                root.onDropDownMenuButtonClicked();
                if (root._modelCount(menu.model) > 0) {
                    if (menu.visible)
                        menu.close();
                    else
                        menu.open();
                }
            }
        }
    }

    DropDownMenu {
        id: menu
        y: root.height + Math.max(root.textSize / 2.5, 2) + 2
        width: root.width
        styles: root.styles ? root.styles.dropDownMenu : undefined
        textKey: "m_text"
        visible: false
        onVisibleChanged: if (!visible) root._field.forceActiveFocus()
        onItemSelected: root.onItemSelectedHandler(index, item)
    }
}
