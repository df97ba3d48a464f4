import QtQuick 2.12
import QtTest 1.12
import QmlExtentions 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"

Item {
    id: page
    width: 400
    height: 300

    StyleLoader { id: loader; active: true }

    CommonButton { id: button; x: 10; y: 10; width: 100; text: "Press" }
    CommonButton { id: stretching; x: 10; y: 70; width: 40; stretchMode: QmlButtonEnums.HorizontalStretchByText; text: "x" }
    CloseIconButton { id: close; x: 200; y: 10; width: 31; height: 31 }
    IconButton { id: plainIcon; x: 250; y: 10; width: 31; height: 31; normalIcon: close.normalIcon }
    OrvaneCheckBox { id: check; x: 10; y: 130; width: 150; text: "Check" }
    property bool wantChecked: false
    OrvaneCheckBox { id: boundCheck; x: 200; y: 130; width: 150; text: "Bound"; selcted: page.wantChecked }
    CommonSwitch { id: toggle; x: 10; y: 170 }

    TestCase {
        name: "Buttons"
        when: windowShown

        function initTestCase() { tryCompare(loader, "isLoaded", true); }

        function test_disabledBeatsHovered() {
            mouseMove(button, 20, 20);
            tryCompare(button, "hovered", true);
            compare(button.state, "mouseHoveredState");
            button.enabled = false;
            compare(button.state, "disabledState");
            compare(button.currentStyle, Styles.featchStyle("default_buttons.common_button").disabledState);
            button.enabled = true;
            mouseMove(page, 390, 290);
        }

        function test_pressedStyle() {
            mousePress(button, 20, 20);
            compare(button.state, "pressedState");
            compare(button.scale, 0.97);
            mouseRelease(button, 20, 20);
        }

        function test_stretchGrowsNeverShrinks() {
            stretching.text = "A much longer caption than before";
            verify(stretching.width > 40);
            var wide = stretching.width;
            stretching.text = "x";
            compare(stretching.width, wide);
        }

        function test_iconButtons() {
            compare(close.normalIcon, "qrc:/qml_ui_components/img/brander/close_btn/close-31@2x.png");
            verify(!close.brightensOnHover);
            verify(plainIcon.brightensOnHover);
        }

        function test_checkAndSwitch() {
            check.selcted = true;
            verify(check.checked);
            compare(toggle.checked, false);
            var label = findChild(toggle, "CommonSwitch_label");
            compare(label.text, "Off");
            toggle.checked = true;
            compare(label.text, "On");
        }

        // A click changes the box; the owner's binding on selcted still steers it.
        function test_checkBoxKeepsSelectedBinding() {
            verify(!boundCheck.checked);
            mouseClick(boundCheck, 5, boundCheck.height / 2);
            verify(boundCheck.checked);
            page.wantChecked = true;
            page.wantChecked = false;
            verify(!boundCheck.checked);
            page.wantChecked = true;
            verify(boundCheck.checked);
        }
    }
}
