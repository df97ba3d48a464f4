import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import QmlExtentions 1.0

Item {
    id: root
    width: 100; height: 100

    Item {
        Item { objectName: "deepChild" }
    }

    Popup { id: popup }

    QmlTimer { id: declared }

    TestCase {
        name: "Helpers"
        when: windowShown

        function test_typeTests() {
            verify(QmlHelpers.isQmlQuickPopup(popup))
            verify(!QmlHelpers.isQmlQuickPopup(root))
            verify(QmlHelpers.isQmlItem(root))
            verify(!QmlHelpers.isQObject(42))
            verify(QmlHelpers.isQObject(root))
        }

        function test_jsonAndGuid() {
            compare(QmlHelpers.parseJson("[1,2]"), [1, 2])
            compare(QmlHelpers.parseJson("{"), undefined)
            verify(/^\{[0-9a-f-]{36}\}$/.test(QmlHelpers.generateGUID()))
        }

        function test_updateWithoutBinding() {
            verify(!QmlHelpers.updateWithoutBinding(root, "width", root.width))
            verify(QmlHelpers.updateWithoutBinding(root, "height", 120))
            compare(root.height, 120)
        }

        function test_images() {
            var missing = QmlHelpers.openImage("/no/such/file.png")
            verify(!missing.isValid())
            verify(QmlHelpers.isQmlQmlImage(missing))
            var shot = QmlHelpers.grabQmlItem(root)
            verify(shot.isValid())
            var part = shot.copy(10, 10, 20, 20)
            compare(part.width(), 20)
            compare(part.height(), 20)
        }

        function test_findsObjectsOfGlobalsOnly() {
            compare(QmlHelpers.findJsObject("nowhere"), undefined)
        }

        function test_declaredTimerCallsBack() {
            var calls = 0
            declared.cb = function() { calls++ }
            declared.interval = 5
            declared.singleShot = true
            declared.start()
            compare(declared.active, true)
            tryCompare(declared, "active", false)
            compare(calls, 1)
        }

        function test_renderWaiterNeedsApplicationEngine() {
            verify(!SyncTools.createRenderWaiter().wait())
        }
    }
}
