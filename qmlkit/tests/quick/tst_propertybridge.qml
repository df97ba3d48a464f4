import QtQuick 2.12
import QtTest 1.2
import QmlExtentions 1.0

Item {
    id: root

    Item { id: a; property int x1: 1 }
    Item { id: b; property int y1: 2 }

    QmlPropertyBridge {
        id: bridge
        objectName: "bridge"
        target1: a
        property1: "x1"
        target2: b
        property2: "y1"
    }

    SignalSpy { id: ySpy; target: b; signalName: "y1Changed" }

    TestCase {
        name: "PropertyBridge"

        function test_copiesBothWaysWithoutEcho() {
            compare(b.y1, 1)
            ySpy.clear()
            a.x1 = 5
            compare(b.y1, 5)
            compare(ySpy.count, 1)
            b.y1 = 7
            compare(a.x1, 7)
            compare(ySpy.count, 2)
        }

        function test_disablingStopsCopying() {
            bridge.enabled = false
            a.x1 = 11
            compare(b.y1 === 11, false)
            bridge.enabled = true
            compare(b.y1, 11)
        }
    }
}
