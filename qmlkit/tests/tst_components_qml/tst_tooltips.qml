import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"

Item {
    id: page
    width: 400
    height: 300

    StyleLoader { id: loader; active: true }

    Rectangle {
        id: target
        x: 20; y: 20; width: 100; height: 40
        Tooltip { id: tip; text: "Hello" }
    }
    Rectangle {
        id: arrowTarget
        x: 150; y: 10; width: 80; height: 30
        TooltipWithArrow { id: arrowTip; text: "Pointer" }
    }
    Rectangle {
        id: silentTarget
        x: 20; y: 200; width: 100; height: 40
        Tooltip { id: silent; text: "" }
    }

    TestCase {
        name: "Tooltips"
        when: windowShown

        function initTestCase() { tryCompare(loader, "isLoaded", true); }
        function cleanup() { mouseMove(page, 399, 299); wait(150); }

        function test_opensAfterDelay() {
            mouseMove(target, 10, 10);
            wait(900);
            verify(!tip.isOpened);
            tryCompare(tip, "isOpened", true, 1000);
            mousePress(target, 10, 10);
            tryCompare(tip, "isOpened", false);
            mouseRelease(target, 10, 10);
        }

        function test_leavingEarlyOpensNothing() {
            mouseMove(target, 10, 10);
            wait(300);
            mouseMove(page, 399, 299);
            wait(1200);
            verify(!tip.isOpened);
        }

        function test_emptyTextNeverOpens() {
            mouseMove(silentTarget, 10, 10);
            wait(1300);
            verify(!silent.isOpened);
        }

        function test_arrowTooltipBelowTopItem() {
            mouseMove(arrowTarget, 10, 10);
            tryCompare(arrowTip, "isOpened", true, 2000);
            verify(arrowTip.popup.isBottomSide());
            verify(arrowTip.popup.y > 0);
        }

        function test_centre() {
            compare(arrowTip.centre(0, 100, 50, 20), 40);
            compare(arrowTip.centre(0, 100, 95, 20), 80);
            compare(arrowTip.centre(0, 100, 5, 20), 0);
        }
    }
}
