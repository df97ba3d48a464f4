import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_ui_components/qml/QmlIncubator"
import "qrc:/qml_styles/Styles"

Item {
    id: page
    width: 600
    height: 500

    StyleLoader { id: loader; active: true }

    QmlCircleTimer { id: timer; width: 100; height: 100; ttl: 65 }

    PropertyWatcher { id: watcher; target: page.watched; trigger: 3 }
    property int watched: 0

    AutoColumnLayout {
        id: columns
        width: 1000
        minColumnWidth: 300
        spacing: 10
        visible: true
        Repeater { model: 5; Rectangle { height: 20 } }
    }

    Item {
        id: bordered
        width: 50; height: 40
        Borders { id: borders; cW: 1; lW: 0; color: "red" }
    }

    property bool wantExpanded: true
    RollView {
        id: boundRoll
        y: 100
        x: 320
        width: 200
        expandAnimationEnabled: false
        expanded: page.wantExpanded
        content: Rectangle { height: 30; color: "blue" }
    }

    RollView {
        id: roll
        y: 100
        width: 300
        maxContentHeight: 100
        expandAnimationEnabled: false
        content: Rectangle { height: 300; color: "green" }
    }

    HtmlText {
        id: html
        y: 300
        width: 300
        autoFollowLink: true
        text: "<a href='file:///etc/passwd'>local</a>"
    }

    Item {
        id: modalHost
        width: 400; height: 300
        ModalSubWindow {
            id: modal
            animation: false
            content: Rectangle {
                width: 100; height: 80
                property bool keepOpen: true
                function aboutToClose() { return keepOpen; }
            }
        }
    }

    SignalSpy { id: expiredSpy; target: timer; signalName: "expired" }
    SignalSpy { id: changedSpy; target: watcher; signalName: "changed" }
    SignalSpy { id: triggerSpy; target: watcher; signalName: "triggerd" }
    SignalSpy { id: linkSpy; target: html; signalName: "linkIsActivated" }
    SignalSpy { id: closedSpy; target: modal; signalName: "closed" }

    TestCase {
        name: "SmallComponents"
        when: windowShown

        function initTestCase() { tryCompare(loader, "isLoaded", true); }

        function test_circleTimerText() {
            compare(timer.timeText, "01:05");
            timer.timeLeft = 1;
            timer.start();
            tryCompare(expiredSpy, "count", 1, 3000);
            compare(timer.timeText, "00:00");
            timer.restart();
            compare(timer.timeText, "01:05");
            timer.stop();
            var shown = "";
            timer.show(function (s) { shown = s; });
            compare(shown, "visible");
        }

        // The face is the native ring: its filled part is the elapsed share
        // of the time, coloured from the style's stops.
        function test_circleTimerRing() {
            var ring = findChild(timer, "QmlCircleTimer_ring");
            verify(ring);
            timer.reset();
            compare(ring.percentage, 0);
            compare(ring.thickness, 10);
            compare(ring.startAngle, 270);
            compare(Qt.colorEqual(ring.color, "white"), true);
            timer.timeLeft = 13;
            compare(ring.percentage, 52 / 65);
            compare(Qt.colorEqual(ring.color, "white"), false);
            timer.reset();
        }

        function test_watcher() {
            page.watched = 3;
            compare(changedSpy.count, 1);
            compare(changedSpy.signalArguments[0][0], 3);
            compare(triggerSpy.count, 1);
        }

        function test_incubatorRejectsNonComponents() {
            var record = QmlIncubator.instance({}, page);
            compare(record.status, null);
        }

        function test_autoColumns() {
            compare(columns.columnsCount, 3);
            var c = columns._columns;
            compare(c[0].width, 326); compare(c[1].width, 327); compare(c[2].width, 327);
            compare(c[1].x, 336); compare(c[2].x, 673);
            columns.width = 200;
            compare(columns.columnsCount, 1);
            compare(columns._columns[0].width, 200);
        }

        function test_borders() {
            var left = findChild(bordered, "Borders_left");
            var top = findChild(bordered, "Borders_top");
            verify(!left.visible);
            compare(top.height, 1);
        }

        function test_rollView() {
            compare(roll.contentHolderHeight, 100);
            roll.rollUp();
            compare(roll.contentHolderHeight, 0);
            roll.expand();
        }

        // Rolling up from the title bar keeps the owner's binding on expanded.
        function test_rollViewKeepsBinding() {
            boundRoll.rollUp();
            verify(!boundRoll.expanded);
            page.wantExpanded = false;
            page.wantExpanded = true;
            verify(boundRoll.expanded);
        }

        function test_htmlTextFollowsOnlyWebLinks() {
            verify(html.isSafeToFollow("https://example.org"));
            verify(html.isSafeToFollow("mailto:a@b.c"));
            verify(!html.isSafeToFollow("file:///etc/passwd"));
            verify(!html.isSafeToFollow("javascript:alert(1)"));
            html.linkActivated("file:///etc/passwd");
            compare(linkSpy.count, 1);
            html.dataSource = { "name": "<a href='x'>y</a>" };
            compare(html.replace_regexp("Hi $(name)"), "Hi &lt;a href=&#39;x&#39;&gt;y&lt;/a&gt;");
        }

        function test_modalStaysOpenWhileContentRefuses() {
            modal.open();
            tryCompare(modal, "isOpened", true);
            tryVerify(function () { return modal.contentItem.activeFocus; });
            console.log("focus item", "?", modal.contentItem.activeFocus);
            keyClick(Qt.Key_Escape);
            verify(modal.isOpened);
            modal.contentItem.keepOpen = false;
            keyClick(Qt.Key_Escape);
            tryCompare(modal, "isOpened", false);
            compare(closedSpy.count, 1);
        }
    }
}
