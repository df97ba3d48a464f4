import QtQuick 2.12
import QtTest 1.2
import QmlExtentions 1.0

Item {
    QmlListModel { id: jsModel }
    QmlSimpleListModel { id: mapModel }

    Repeater { id: view; model: mapModel; Item { property var a: model.a } }

    TestCase {
        name: "ListModels"

        function test_sessionsFromQml() {
            var s = mapModel.appendSession()
            compare(s.append({a: 1}), 0)
            compare(s.append({a: 2}), 1)
            compare(view.count, 0)
            s.done()
            compare(view.count, 2)
            compare(view.itemAt(1).a, 2)

            jsModel.clear()
            var j = jsModel.appendSession()
            compare(j.append({b: 1}), 0)
            j.done()
            compare(jsModel.count, 1)
        }

        function test_fillMakesObjects() {
            jsModel.clear()
            jsModel.fill(4)
            compare(jsModel.count, 5)
            jsModel.get(4).x = 1
            jsModel.update(4)
            compare(jsModel.get(4).x, 1)
        }
    }
}
