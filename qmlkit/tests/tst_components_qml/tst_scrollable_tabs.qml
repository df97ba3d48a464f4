import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_ui_components/qml"

Item {
    id: page
    width: 500
    height: 300

    Component { id: pageContent; Rectangle { color: "lightblue" } }

    ScrollableTabView { id: tabs; width: 400; height: 250 }
    ScrollableTabView { id: other; y: 260; width: 400; height: 40; visible: false }

    SignalSpy { id: switched; target: tabs; signalName: "activeItemSwitched" }

    TestCase {
        name: "ScrollableTabs"
        when: windowShown

        function test_addSwitchRemove() {
            var ids = [];
            var done = 0;
            for (var i = 0; i < 3; ++i)
                ids.push(tabs.addTab({ "title": "T" + i }, pageContent, "tab" + i, function (id) { if (id) done++; }));
            // The first tab has nothing to displace and is placed at once; the
            // other two animate one after another, faster while both wait.
            compare(tabs.nuberOfAnimationInQueue, 2);
            compare(Math.round(tabs.animationDuration), 76);
            tryCompare(tabs, "nuberOfAnimationInQueue", 0, 3000);
            compare(done, 3);
            compare(tabs.count, 3);
            compare(tabs.currentIndex, 2);
            compare(tabs.getIndexByItemId("tab1"), 1);
            verify(tabs.getTab("tab2").item);

            verify(tabs.removeTab("tab2"));
            tryCompare(tabs, "nuberOfAnimationInQueue", 0, 3000);
            compare(tabs.count, 2);
            compare(tabs.currentIndex, 1);
            verify(!tabs.removeTab("unknown"));
            verify(!tabs.moveTab(0, 5));
        }

        function test_handOverToOtherView() {
            tabs.addTab({ "title": "Moved" }, pageContent, "moved");
            tryCompare(tabs, "nuberOfAnimationInQueue", 0, 3000);
            var before = tabs.count;
            verify(tabs.swapTab("moved", other, "nothing"));
            compare(other.count, 1);
            compare(other.getIndexByItemId("moved"), 0);
            compare(tabs.count, before - 1);
            compare(tabs.getIndexByItemId("moved"), -1);
        }

        function test_cleanLeavesNoCurrentTab() {
            switched.clear();
            tabs.silentClean();
            tryCompare(tabs, "count", 0);
            compare(tabs.currentIndex, -1);
            compare(switched.count, 1);
            compare(switched.signalArguments[0][1], "");
        }

        function test_tabsQueuedBehindAnimationsKeepTheirOrder() {
            tabs.silentClean();
            tryCompare(tabs, "count", 0);
            for (var i = 0; i < 6; ++i)
                tabs.addTab({ "title": "Q" + i }, pageContent, "queued" + i);
            tryCompare(tabs, "nuberOfAnimationInQueue", 0, 5000);
            compare(tabs.count, 6);
            for (var j = 0; j < 6; ++j)
                compare(tabs.getIndexByItemId("queued" + j), j);
            compare(tabs.currentIndex, 5);
        }
    }
}
