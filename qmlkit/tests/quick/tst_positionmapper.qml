import QtQuick 2.12
import QtTest 1.2
import QmlExtentions 1.0

Item {
    Rectangle { id: box; width: 40; height: 20 }

    QmlPositionMapper { id: mapper; target: box }

    SignalSpy { id: widthSpy; target: mapper; signalName: "widthChanged" }

    TestCase {
        name: "PositionMapper"

        function test_alignments() {
            mapper.alignment = QmlPositionMapper.LeftTop
            mapper.xShift = -5
            mapper.yShift = -3
            compare(box.x, -5)
            compare(box.y, -3)
            compare(mapper.x, 0)

            mapper.xShift = 0
            mapper.yShift = 0
            mapper.x = 100
            mapper.y = 50
            mapper.alignment = QmlPositionMapper.HCenterVCenter
            compare(box.x, 80)
            compare(box.y, 40)
            box.width = 60
            compare(box.x, 70)
            compare(widthSpy.count, 1)

            box.width = 40
            mapper.xShift = 10
            mapper.yShift = 20
            mapper.alignment = QmlPositionMapper.RightBottom
            compare(box.x, 70)
            compare(box.y, 50)
            compare(mapper.y, 50)

            mapper.alignment = 9
            compare(box.x, 100)
            compare(box.y, 50)
        }

        function test_targetWithoutObject() {
            var m = Qt.createQmlObject('import QmlExtentions 1.0; QmlPositionMapper {}', box)
            m.target = 5
            compare(m.target, undefined)
            m.destroy()
        }
    }
}
