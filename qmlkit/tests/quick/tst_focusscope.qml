import QtQuick 2.12
import QtTest 1.2

Item {
    id: root

    FocusScope {
        Item { id: a; focus: true; activeFocusOnTab: true }
    }
    FocusScope {
        Item { id: b; focus: true; activeFocusOnTab: false }
    }
    FocusScope {
        Item { id: c; focus: true; activeFocusOnTab: true }
    }

    TestCase {
        name: "FocusScope"

        function test_stepsOverItemsNotReady() {
            var scope = Qt.createQmlObject('import QtQuick 2.12; import QmlKitTest 1.0; QmlFocusScope {}', root)
            scope.focusOrder = [a, 42, {}, b, c]
            scope.currentFocusedIndex = 0
            compare(scope.currentFocusedItem, a)
            scope.focuseOnNext()
            compare(scope.currentFocusedItem, c)
            compare(scope.currentFocusedIndex, 2)
            scope.focuseOnNext()
            compare(scope.currentFocusedItem, a)
            compare(scope.currentFocusedIndex, 0)
            scope.currentFocusedIndex = 5
            compare(scope.currentFocusedItem, null)
            compare(scope.currentFocusedIndex, 5)
            scope.focusOrder = 7
            scope.focuseOnNext()
            compare(scope.currentFocusedIndex, -1)
            scope.destroy()
        }
    }
}
