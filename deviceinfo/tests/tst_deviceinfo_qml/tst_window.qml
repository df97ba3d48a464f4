import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_styles/Styles"

// The window and its tab strip, with tabs stored in the tab manager.
Item {
    id: page
    width: 200
    height: 100

    StyleLoader { active: true }

    TestCase {
        id: testCase
        name: "DeviceInfoWindow"
        when: windowShown

        function cleanup() {
            nativeTabs.reset();
        }

        function makeWindow() {
            var component = Qt.createComponent("qrc:/device_info_window/DeviceInfoWindow.qml");
            compare(component.status, Component.Ready, component.errorString());
            var window = createTemporaryObject(component, null);
            verify(window);
            return window;
        }

        function find(item, name) {
            if (!item)
                return null;
            if (item.objectName === name)
                return item;
            var kids = item.children || [];
            for (var i = 0; i < kids.length; ++i) {
                var found = find(kids[i], name);
                if (found)
                    return found;
            }
            if (item.contentItem && item.contentItem !== item) {
                var inContent = find(item.contentItem, name);
                if (inContent)
                    return inContent;
            }
            return null;
        }

        function tabView(window) { return find(window.contentItem, "DeviceInfoWindow_tabView"); }

        function shown(window) {
            window.show();
            window.requestActivate();
            tryVerify(function () { return window.active; }, 5000);
            var view = tabView(window);
            tryCompare(view, "nuberOfAnimationInQueue", 0, 5000);
            view.forceActiveFocus();
            return view;
        }

        function test_aHiddenWindowOfItsSize() {
            var window = makeWindow();
            verify(!window.visible);
            compare(window.width, 800);
            compare(window.height, 510);
            compare(window.minimumWidth, 800);
            compare(window.minimumHeight, 510);
            compare(window.title, "Device Details");
        }

        function test_aNewTabBecomesCurrentAndDeactivatesThePrevious() {
            var first = nativeTabs.addTab("1", "first");
            var second = nativeTabs.addTab("2", "second");
            var window = makeWindow();
            var view = shown(window);
            compare(view.count, 2);
            compare(view.currentIndex, 1);
            verify(!first.active);
            verify(second.active);

            // A click on the first tab makes it current again.
            mouseClick(find(view, "DeviceInfoTab_1"));
            tryCompare(view, "currentIndex", 0);
            tryVerify(function () { return first.active && !second.active; });
        }

        function test_closingATabEndsIt() {
            nativeTabs.addTab("1", "first");
            nativeTabs.addTab("2", "second");
            nativeTabs.addTab("3", "third");
            var view = shown(makeWindow());
            compare(view.count, 3);

            mouseClick(find(find(view, "DeviceInfoTab_2"), "DeviceInfoTab_closeButton"));
            tryCompare(view, "count", 2);
            compare(nativeTabs.removals("2"), 1);
            compare(nativeTabs.tabIds(), ["1", "3"]);

            mouseClick(find(view, "DeviceInfoTab_1"), 10, 10, Qt.MiddleButton);
            tryCompare(view, "count", 1);
            compare(nativeTabs.removals("1"), 1);
            compare(nativeTabs.tabIds(), ["3"]);
        }

        function test_keysWrapAround() {
            nativeTabs.addTab("1", "first");
            nativeTabs.addTab("2", "second");
            nativeTabs.addTab("3", "third");
            var view = shown(makeWindow());
            compare(view.currentIndex, 2);
            keyClick(Qt.Key_Tab, Qt.ControlModifier);
            tryCompare(view, "currentIndex", 0);
            keyClick(Qt.Key_Tab, Qt.ControlModifier);
            tryCompare(view, "currentIndex", 1);
            keyClick(Qt.Key_Backtab, Qt.ControlModifier | Qt.ShiftModifier);
            tryCompare(view, "currentIndex", 0);
            keyClick(Qt.Key_Backtab, Qt.ControlModifier | Qt.ShiftModifier);
            tryCompare(view, "currentIndex", 2);
        }

        function test_anOverWideTitleFadesOut() {
            nativeTabs.addTab("1", "short");
            nativeTabs.addTab("2", "a-device-token-far-too-long-to-fit-into-one-tab-of-the-strip-0123456789");
            var view = shown(makeWindow());
            var shortTab = find(view, "DeviceInfoTab_1");
            var longTab = find(view, "DeviceInfoTab_2");
            verify(!find(shortTab, "DeviceInfoTab_fade").visible);
            verify(find(longTab, "DeviceInfoTab_fade").visible);
            compare(find(longTab, "DeviceInfoTab_fade").width, 20);
            compare(longTab.width, 300);
            compare(shortTab.width, 135);
            compare(find(longTab, "DeviceInfoTab_title").text.indexOf("a-device-token"), 0);
        }

        function test_moreTabsThanFitShowTheScrollButtons() {
            for (var i = 1; i <= 8; ++i)
                nativeTabs.addTab(String(i), "a-device-token-of-a-length-" + i);
            var view = shown(makeWindow());
            var left = find(view, "DeviceInfoTabView_leftButton");
            var right = find(view, "DeviceInfoTabView_rightButton");
            // The last tab is current and brought into view: only the left
            // side has more.
            tryVerify(function () { return left.show && !right.show; }, 5000);
            view.setCurrentTab("1");
            tryVerify(function () { return !left.show && right.show; }, 5000);
        }

        function test_aClosedStripStopsItsTimers() {
            for (var i = 1; i <= 8; ++i)
                nativeTabs.addTab(String(i), "a-device-token-of-a-length-" + i);
            var component = Qt.createComponent("qrc:/device_info_window/DeviceInfoWindow.qml");
            var window = component.createObject(null);
            var view = shown(window);
            var timers = [view._alignTimer, view._switchTimer];
            view.setCurrentTab("1");
            // The switch brings the tab into view, then the strip's
            // alignment repeats while the window is there.
            tryVerify(function () { return timers[0].active && !timers[1].active; }, 5000);
            window.destroy();
            tryVerify(function () { return !timers[0].active && !timers[1].active; }, 5000);
        }
    }
}
