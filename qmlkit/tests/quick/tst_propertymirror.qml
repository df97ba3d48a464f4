import QtQuick 2.12
import QtTest 1.2
import QmlExtentions 1.0

Item {
    id: root
    width: 10; height: 10

    CheckBoxLike { id: box }

    Item {
        id: other
        height: 42
    }

    QmlPropertyMirror {
        id: heightMirror
        target: root
        property: "height"
        value: other.height
    }

    component CheckBoxLike: Item {
        property bool checked: true
        property alias mirror: innerMirror
        QmlPropertyMirror { id: innerMirror; property: "checked" }
    }

    SignalSpy { id: valueSpy; target: box.mirror; signalName: "valueChanged" }
    SignalSpy { id: roSpy; target: box.mirror; signalName: "roValueChanged" }

    TestCase {
        name: "PropertyMirror"

        function test_parentTarget() {
            box.checked = true
            valueSpy.clear()
            roSpy.clear()
            compare(box.mirror.value, true)
            verify(box.mirror.writeValue(false))
            compare(box.checked, false)
            compare(valueSpy.count, 1)
            compare(roSpy.count, 1)
        }

        function test_boundValueIsWritten() {
            compare(root.height, 42)
            other.height = 50
            compare(root.height, 50)
        }

        function test_disabledHoldsValue() {
            box.checked = true
            box.mirror.enabled = false
            box.mirror.value = false
            compare(box.checked, true)
            compare(box.mirror.value, false)
            box.mirror.enabled = true
            compare(box.checked, false)
        }

        function test_mapTargetNeverAddsKeys() {
            var mirror = Qt.createQmlObject('import QmlExtentions 1.0; QmlPropertyMirror {}', root)
            mirror.target = {"a": 1}
            mirror.property = "b"
            verify(!mirror.writeValue(2))
            mirror.property = "a"
            verify(mirror.writeValue(3))
            compare(mirror.readValue(), 3)
            mirror.destroy()
        }
    }
}
