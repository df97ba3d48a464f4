import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"

Item {
    id: page
    width: 500
    height: 400

    StyleLoader { id: loader; active: true }

    BaseComboBox {
        id: combo
        x: 10; y: 10; width: 200; height: 32
        model: [{ "text": "One" }, { "text": "Two" }, { "text": "Three", "disabled": true }]
    }

    BaseComboBox { id: emptyCombo; x: 10; y: 60; width: 200; height: 32; model: [] }

    DropDownEditBox {
        id: dropDown
        x: 250; y: 10; width: 200
        model: []
    }

    OrvaneComboBox {
        id: chooser
        x: 250; y: 80; width: 200
        model: [{ "itemName": "English", "code": "en" }, { "itemName": "Deutsch", "code": "de" }]
        apropriateValueKey: "code"
    }

    SignalSpy { id: selectedSpy; target: combo; signalName: "itemSelected" }
    SignalSpy { id: arrowSpy; target: dropDown; signalName: "onDropDownMenuButtonClicked" }

    TestCase {
        name: "ComboBoxes"
        when: windowShown

        function initTestCase() { tryCompare(loader, "isLoaded", true); }

        function test_findItem() {
            compare(combo.findItem("not a function"), -1);
            compare(emptyCombo.findItem(function () { return true; }), -1);
            compare(combo.findItem(function (item) { return item.text === "Two"; }), 1);
            compare(combo.count, 3);
        }

        function test_selectionWritesField() {
            combo.openDropDownMenu();
            tryCompare(combo, "isMenuOpened", true);
            var menu = combo._dropDownMenuItem;
            menu.selectItem(1);
            compare(selectedSpy.count, 1);
            compare(combo.currentIndex, 1);
            compare(combo._customFieldItem.text, "Two");
            tryCompare(combo, "isMenuOpened", false);
        }

        function test_rowHeightFromFont() {
            var menu = combo._dropDownMenuItem;
            menu.open();
            tryCompare(menu, "isOpened", true);
            var row = findChild(menu.contentItem, "BaseDropDownMenu_delegate_0");
            verify(row);
            compare(row.height, 13 * 2.68);
            menu.close();
        }

        function test_keyboardStopsAtEnds() {
            var menu = combo._dropDownMenuItem;
            menu.open();
            tryCompare(menu, "isOpened", true);
            menu.selectedIndex = 2;
            keyClick(Qt.Key_Down);
            compare(menu.selectedIndex, 2);
            menu.selectedIndex = 0;
            keyClick(Qt.Key_Up);
            compare(menu.selectedIndex, 0);
            menu.close();
        }

        function test_arrowOverEmptyModelOpensNothing() {
            var arrow = null;
            mousePress(dropDown, dropDown.width - 10, 12);
            mouseRelease(dropDown, dropDown.width - 10, 12);
            compare(arrowSpy.count, 1);
            verify(!dropDown.isDropDownMenuOpened);
        }

        function test_indexBridgedToMenu() {
            var menu = combo._dropDownMenuItem;
            var before = combo.currentIndex;
            combo.currentIndex = 0;
            compare(menu.currentItemIndex, 0);
            menu.currentItemIndex = 1;
            compare(combo.currentIndex, 1);
            combo.currentIndex = before;
            compare(menu.currentItemIndex, before);
        }

        function test_valueSurvivesModelChange() {
            chooser.setCurrentValue("de");
            compare(chooser.currentValue, "de");
            compare(chooser.text, "Deutsch");
            chooser.model = [{ "itemName": "Français", "code": "fr" }, { "itemName": "Deutsch", "code": "de" }];
            compare(chooser.currentValue, "de");
            compare(chooser.currentIndex, 1);
        }
    }
}
