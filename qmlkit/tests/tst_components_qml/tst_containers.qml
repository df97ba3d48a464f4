import QtQuick 2.12
import QtTest 1.12
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_ui_components/qml/QmlIncubator"

Item {
    id: page
    width: 400
    height: 300

    Component { id: box; Rectangle { width: 20; height: 20; property string tag: "made" } }

    QmlContainer { id: first; width: 100; height: 100 }
    QmlContainer { id: second; x: 150; width: 100; height: 100 }
    Item { id: elsewhere }

    SignalSpy { id: loadedSpy; target: first; signalName: "loaded" }

    TestCase {
        name: "Containers"
        when: windowShown

        function test_incubatorAsynchronous() {
            var record = QmlIncubator.instance(box, page, { "tag": "async" });
            compare(record.status, Component.Loading);
            var seen = -1;
            record.onStatusChanged = function (status) { seen = status; };
            tryVerify(function () { return seen === Component.Ready; });
            compare(record.object.tag, "async");
            record.object.destroy();
        }

        function test_loadSwapReparent() {
            verify(first.load(box, { "tag": "one" }));
            tryCompare(loadedSpy, "count", 1);
            verify(first.isLoaded);
            compare(first.item.parent, first);
            verify(!first.load(box));
            first.swap(second);
            compare(second.item.tag, "one");
            verify(!first.item);
            var moved = second.reparent(elsewhere, 5, 6);
            compare(moved.parent, elsewhere);
            compare(moved.x, 5);
            verify(!second.item);
            verify(!first.load("not a component"));
            first.destroyContent();
            verify(!first.isLoading);
        }
    }
}
