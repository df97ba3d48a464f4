import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"

Item {
    id: page
    width: 500
    height: 400

    StyleLoader { id: loader; active: true }

    SimpleTextField { id: field; x: 10; y: 10; width: 300; label: "Code"; text: "wrong" }
    SimpleTextField { id: hidden; x: 10; y: 70; width: 300; visible: false }
    BaseEditBox { id: edit; x: 10; y: 130; width: 300; placeHolderText: "type here" }

    FocusOrderedScope {
        id: ordered
        x: 10; y: 200; width: 200; height: 40
        Rectangle { id: d1; width: 10; height: 10; enabled: false; activeFocusOnTab: true }
        Rectangle { id: d2; x: 20; width: 10; height: 10; enabled: false }
        Component.onCompleted: { addFocusedObject(d1); addFocusedObject(d2); }
    }

    TestCase {
        name: "TextAndFocus"
        when: windowShown

        function initTestCase() { tryCompare(loader, "isLoaded", true); }

        function test_fieldStates() {
            compare(field.fieldState, "normal");
            compare(field.currentStyle.background, "#EFEFEF");
            field.hasError = true;
            compare(field.fieldState, "has_error");
            compare(field.currentStyle.background, "#FFDEDE");
            mouseMove(field, 50, 10);
            tryCompare(field, "fieldState", "has_error_hovered");
            field.forceActiveFocus();
            compare(field.fieldState, "focused");
            tryCompare(field, "selectedText", "wrong");
            keyClick(Qt.Key_X);
            verify(!field.hasError);
            mouseMove(page, 490, 390);
            compare(hidden.fieldState, "disabled");
        }

        function test_editBoxShowsErrorAsPlaceholder() {
            edit.error = "Required";
            compare(edit.mainState, "hasErrorState");
            compare(edit._field.placeholderText, "Required");
            edit._field.forceActiveFocus();
            keyClick(Qt.Key_A);
            compare(edit.error, "");
            compare(edit._field.placeholderText, "type here");
        }

        function test_orderedScopeWithNoTakers() {
            ordered.forceActiveFocus();
            compare(ordered.focusNext(), false);
            compare(ordered.focusOnObject(page), false);
            compare(ordered.currentFocusIndex, 0);
        }
    }
}
