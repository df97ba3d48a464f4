import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// A chooser built from four replaceable parts: background, field, button
// and drop-down menu, each wired in by an initializer hook.
MouseArea {
    id: root
    objectName: "BaseComboBox_root"

    property var model: []
    // Keeps the menu's currentItemIndex and currentIndex equal once a menu
    // with that property is wired in; the combo box's side wins at the start.
    property QmlPropertyBridge _indexBridge: QmlPropertyBridge {
        property1: "currentIndex"
        property2: "currentItemIndex"
    }
    property string textKey: "text"
    property string fillTextKey: textKey
    readonly property var currentItem: _currentItem
    property var _currentItem
    property int currentIndex: -1
    readonly property int count: _getCount(model)
    readonly property bool hovered: _partHovered(_backgroundItem) || _partHovered(_customFieldItem) || _partHovered(_buttonItem)
    property var styles: Styles.featchStyle("default_combo_box.combo_box")
    property var currentStyle: styles ? styles.normalState : undefined
    property int contentLeftMargin: styles && styles.contentMargin ? styles.contentMargin.left : 0
    property int contentRightMargin: styles && styles.contentMargin ? styles.contentMargin.right : 0
    property int contentTopMargin: styles && styles.contentMargin ? styles.contentMargin.top : 0
    property int contentBottomMargin: styles && styles.contentMargin ? styles.contentMargin.bottom : 0
    property int menuMaxHeight: 0
    property int menuItemHeight: 0
    readonly property bool isMenuOpened: _menuOpened
    property bool _menuOpened: false

    property Component background: Rectangle {
        objectName: "BaseComboBox__background"
        readonly property var _b: root.currentStyle ? root.currentStyle.background : undefined
        color: _b ? _b.color : "white"
        opacity: _b ? _b.opacity : 1
        border.color: _b && _b.borders ? _b.borders.color : "grey"
        border.width: _b && _b.borders ? _b.borders.width : 1
        radius: {
            var r = root.styles ? root.styles.radius : (_b ? _b.radius : 0);
            if (typeof r === "number")
                return r;
            if (typeof r === "string") {
                try { return (new Function("background", "return (" + r + ");"))(this); } catch (e) { return 0; }
            }
            return 0;
        }
    }
    property Component customField: Text {
        objectName: "BaseComboBox_customField"
        readonly property var _t: root.currentStyle ? root.currentStyle.text : undefined
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        clip: true
        focus: true
        activeFocusOnTab: true
        color: _t ? _t.color : "black"
        font.family: _t ? _t.fontFamily : ""
        font.weight: _t ? _t.fontWeight : Font.Normal
        font.pixelSize: _t ? _t.textSize : 13
        readonly property bool hovered: fieldArea.containsMouse
        MouseArea {
            id: fieldArea
            objectName: "BaseComboBox_customField_ma"
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            onClicked: root.toggeleDropDownMenu()
        }
        Keys.onReturnPressed: event.accepted = root.toggeleDropDownMenu() !== false
        Keys.onEnterPressed: event.accepted = root.toggeleDropDownMenu() !== false
    }
    property Component dropDownMenu: BaseDropDownMenu {
        objectName: "BaseComboBox_dropDownMenu"
        styles: root.styles ? root.styles.dropDownMenu : undefined
        textKey: "m_text"
        closePolicy: 0x1 | 0x10 // Escape, press outside the parent
        maxHeight: root.menuMaxHeight
        itemHeight: root.menuItemHeight
        onClosed: root.forceActiveFocus()
    }
    property Component button: ChevronIconButton {
        objectName: "BaseComboBox_button"
        state: root.isMenuOpened ? "up" : "down"
        width: parent ? parent.height : 32
        height: parent ? parent.height : 32
        contentWidth: 32
        contentHeight: 32
        activeFocusOnTab: true
    }
    readonly property alias _backgroundItem: backgroundLoader.item
    readonly property alias _customFieldItem: fieldLoader.item
    readonly property alias _buttonItem: buttonLoader.item
    readonly property alias _dropDownMenuItem: menuLoader.item

    function _warn(name) { console.warn("[WARNING] " + name + "() virtual method is not initialized!!!"); }
    property var _backgroundInitializer: function (combo, item) {}
    property var _customFieldInitializer: function (combo, item) {
        var setter = typeof item.setText === "function" ? item.setText : undefined;
        var getter = typeof item.getText === "function" ? item.getText : undefined;
        if (typeof item.text === "string") {
            if (!setter) setter = function (t) { item.text = t; };
            if (!getter) getter = function () { return typeof item.text === "string" ? item.text : ""; };
        }
        if (setter) combo._setText = setter;
        if (getter) combo._getText = getter;
        combo._setTextByCurrentItem(combo.currentItem);
    }
    property var _buttonInitializer: function (combo, item) {
        if (item.clicked !== undefined && Misc.isSignal(item.clicked))
            item.clicked.connect(combo._buttonClickedHandler);
        else
            console.warn("[WARNING] Button have no signal property \"clicked\"!!!");
    }
    property var _dropDownMenuInitializer: function (combo, menu) {
        if (typeof menu.width === "number") menu.width = Qt.binding(function () { return combo.width; });
        if (typeof menu.y === "number") menu.y = Qt.binding(function () { return combo.height; });
        if (typeof menu.textKey === "string") menu.textKey = Qt.binding(function () { return combo.textKey; });
        if (menu.currentItem !== undefined || "currentItem" in menu)
            combo._currentItem = Qt.binding(function () { return menu.currentItem; });
        if (typeof menu.currentItemIndex === "number") {
            combo._indexBridge.target1 = combo;
            combo._indexBridge.target2 = menu;
        }
        if (typeof menu.isOpened === "boolean")
            combo._menuOpened = Qt.binding(function () { return menu.isOpened; });
        if (typeof menu.setCurrentIndex === "function")
            combo._setCurrentIndex = function (i) { menu.setCurrentIndex(i); };
        else if (typeof menu.currentIndex === "number")
            combo._setCurrentIndex = function (i) { menu.currentIndex = i; };
        else if (typeof menu.currentItemIndex === "number")
            combo._setCurrentIndex = function (i) { menu.currentItemIndex = i; };
        if (typeof menu.open === "function") {
            combo._openDropDownMenu = function () { menu.open(); };
            if (typeof menu.close === "function")
                combo._toggleDropdownMenu = function () { if (menu.opened) menu.close(); else menu.open(); return true; };
        }
        if (typeof menu.itemSelected === "function")
            menu.itemSelected.connect(combo._itemSelectedHandler);
        if (menu.model !== undefined || "model" in menu) {
            var m = combo.model;
            if (Array.isArray(m) || (m && typeof m.get === "function" && typeof m.count === "number"))
                menu.model = Qt.binding(function () { return combo.model; });
            else {
                console.warn("[WARNING] model property has inconsitant type!!!");
                menu.model = [];
            }
        }
    }
    property var _buttonClickedHandler: function () { root.toggeleDropDownMenu(); }
    property var _openDropDownMenu: function () { root._warn("_openDropDownMenu"); }
    property var _toggleDropdownMenu: function () { root._warn("_toggleDropdownMenu"); }
    property var _setText: function (text) { root._warn("_setText"); }
    property var _getText: function () { root._warn("_getText"); return ""; }
    property var _itemSelectedHandler: function (index, item) { root.itemSelected(index, item); }
    property var _setCurrentIndex: function (index) { root._warn("_setCurrentIndex"); return ""; }
    property var _setTextByCurrentItem: function (item) {
        var v = Misc.fetchFromObject(item, root.fillTextKey);
        if (typeof v === "string" && root._customFieldItem)
            root._setText(v);
    }
    property var _getCount: function (model) {
        if (Array.isArray(model)) return model.length;
        if (model && typeof model.count === "number") return model.count;
        return 0;
    }
    property var _findItem: function (criteria) {
        var menu = root._dropDownMenuItem;
        if (menu && typeof menu.find === "function")
            return menu.find(criteria);
        if (typeof criteria !== "function")
            return -1;
        var m = root.model;
        if (m && typeof m.get === "function" && typeof m.count === "number") {
            for (var i = 0; i < m.count; ++i)
                if (criteria(m.get(i))) return i;
        } else if (Array.isArray(m)) {
            for (var j = 0; j < m.length; ++j)
                if (criteria(m[j])) return j;
        }
        return -1;
    }
    property var _openDropDownMenuFunc: function () {
        if (typeof root._openDropDownMenu !== "function") return false;
        root._openDropDownMenu();
        return true;
    }
    property var _setFocus: function () {
        if (root._customFieldItem && typeof root._customFieldItem.forceActiveFocus === "function")
            root._customFieldItem.forceActiveFocus();
    }
    signal itemSelected(int index, var item)

    function setCurrentIndex(index) { return _setCurrentIndex(index); }
    function setFocus() { return _setFocus(); }
    function isFocused() { return _customFieldItem ? _customFieldItem.activeFocus === true : false; }
    function findItem(criteria) { return _findItem(criteria); }
    function openDropDownMenu() { return _openDropDownMenuFunc(); }
    function toggeleDropDownMenu() { return _toggleDropdownMenu(); }

    function _partHovered(part) {
        if (!part) return false;
        if (typeof part.hovered === "boolean") return part.hovered;
        if (typeof part.containsMouse === "boolean") return part.containsMouse;
        if (typeof part.containsMouse === "function") return part.containsMouse();
        return false;
    }

    implicitWidth: 160
    implicitHeight: 32
    hoverEnabled: true
    acceptedButtons: Qt.NoButton

    state: !enabled ? "disabled"
         : hovered ? "hovered"
         : (scope.activeFocus || isMenuOpened) ? "active" : "normal"
    states: [
        State { name: "normal"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.normalState : undefined } },
        State { name: "hovered"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.hoveredState : undefined } },
        State { name: "pressed"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.pressedState : undefined } },
        State { name: "active"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.activeState : undefined } },
        State { name: "disabled"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.disabledState : undefined } }
    ]

    onCurrentItemChanged: _setTextByCurrentItem(currentItem)
    onActiveFocusChanged: if (activeFocus) _setFocus()
    Keys.onReturnPressed: toggeleDropDownMenu()
    Keys.onEnterPressed: toggeleDropDownMenu()

    FocusScope {
        id: scope
        objectName: "BaseComboBox_focusScope"
        anchors.fill: parent
        Loader {
            id: backgroundLoader
            objectName: "BaseComboBox_backgroundLoader"
            anchors.fill: parent
            sourceComponent: root.background
            onLoaded: root._backgroundInitializer(root, item)
        }
        FocusScope {
            objectName: "BaseComboBoxContentFocusScope"
            anchors.fill: parent
            anchors.leftMargin: root.contentLeftMargin
            anchors.rightMargin: root.contentRightMargin
            anchors.topMargin: root.contentTopMargin
            anchors.bottomMargin: root.contentBottomMargin
            focus: true
            Loader {
                id: fieldLoader
                objectName: "BaseComboBox_customFieldLoader"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: buttonLoader.left
                focus: true
                sourceComponent: root.customField
                onLoaded: root._customFieldInitializer(root, item)
            }
            Loader {
                id: buttonLoader
                objectName: "BaseComboBox_buttonLoader"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: height
                sourceComponent: root.button
                onLoaded: root._buttonInitializer(root, item)
            }
        }
        Loader {
            id: menuLoader
            anchors.fill: parent
            sourceComponent: root.dropDownMenu
            onLoaded: root._dropDownMenuInitializer(root, item)
        }
    }
}
