import QtQuick 2.12
import QtTest 1.2
import QmlExtentions 1.0

Item {
    width: 1300; height: 800

    QmlAutoColumnLayout {
        id: layout
        width: 1200
        minColumnWidth: 370
        maxColumnCount: 3
        horizontalSpacing: 16
        verticalSpacing: 16
        Rectangle { id: c0; height: 10 }
        Rectangle { id: c1; height: 20 }
        Rectangle { id: c2; height: 30 }
        Rectangle { id: c3; height: 40 }
    }

    TestCase {
        name: "AutoColumnLayout"
        when: windowShown

        function test_columns() {
            compare(layout.columnCount, 3)
            compare(layout.itemCount, 4)
            fuzzyCompare(layout.columnWidth, (1200 - 32) / 3, 0.001)
            verify(waitForItemPolished(layout))
            compare(c3.x, 0)
            compare(c3.y, 26)
            fuzzyCompare(c1.x, (1200 - 32) / 3 + 16, 0.001)
            compare(layout.height, 10 + 16 + 40)

            layout.width = 1120
            compare(layout.columnCount, 2)
            layout.width = 700
            compare(layout.columnCount, 1)
            compare(layout.columnWidth, 700)
            layout.width = 1200

            c1.visible = false
            compare(layout.itemCount, 3)
            verify(waitForItemPolished(layout))
            fuzzyCompare(c2.x, (1200 - 32) / 3 + 16, 0.001)
            c1.visible = true
        }

        function test_ignoredValues() {
            var before = layout.maxColumnCount
            layout.maxColumnCount = 0
            compare(layout.maxColumnCount, before)
            layout.horizontalSpacing = -1
            compare(layout.horizontalSpacing, 16)
        }
    }
}
