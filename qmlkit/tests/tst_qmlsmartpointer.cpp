/*
 * Checks what a shared holder does with its QObject when the last copy goes: delete it later,
 * leave it to its parent, pass it to JavaScript, or report that it is already gone. Each outcome
 * is recognised by its debug message, and often by a QPointer that turns null on deletion.
 * Expected messages are registered before the holder ends, because the destructor at the end of
 * the scope prints them. The last two tests use holders of tree models, inside a QVariant and as
 * values in another tree.
 */
#include "qmlkit/core/QmlSmartPointer.h"
#include "qmlkit/models/QmlTreeModel.h"
#include "testsupport/TestMain.h"

#include <QPointer>
#include <QQmlEngine>
#include <QRegularExpression>

using Holder = qml::QmlSmartPointer<QObject>;

namespace {
// The enable_shared_from_this base is what makes it possible to get from a raw pointer back to the
// holders that already share the object.
class SharedObject : public QObject, public std::enable_shared_from_this<SharedObject>
{
public:
    using QObject::QObject;
};
} // namespace

class TestQmlSmartPointer : public QObject
{
    Q_OBJECT

private slots:
    void lastHolderWithoutParentDeletesLater()
    {
        QPointer<QObject> watched;
        {
            Holder first(new QObject);
            watched = first.get();
            QCOMPARE(QQmlEngine::objectOwnership(watched), QQmlEngine::CppOwnership);
            Holder second = first;
            // Dropping one of two holders must not release the object; the message is expected
            // only when second ends with the block.
            first.reset();
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^The object QObject\\(0x[0-9a-f]+\\) was marked to be deleted later$"));
        }
        // deleteLater only posts an event, so the object is still alive here. Sending the
        // DeferredDelete events by hand destroys it without running an event loop.
        QVERIFY(watched);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watched);
    }

    void parentKeepsObject()
    {
        QObject parent;
        QPointer<QObject> watched = new QObject(&parent);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("has a parent$"));
        { Holder holder(watched.data()); }
        // Had the holder scheduled a deletion, this would carry it out. The object surviving shows
        // that it was left to its parent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched);
    }

    void wrappedObjectGoesToJavaScript()
    {
        QQmlEngine engine;
        QObject parent;
        QPointer<QObject> watched = new QObject(&parent);
        // Starting from JavaScript ownership makes the next check meaningful: it is the holder
        // that switches the object to C++ ownership.
        QQmlEngine::setObjectOwnership(watched, QQmlEngine::JavaScriptOwnership);
        {
            Holder holder(watched.data());
            QCOMPARE(QQmlEngine::objectOwnership(watched), QQmlEngine::CppOwnership);
            QJSValue wrapper = engine.newQObject(watched);
            // Sets C++ ownership again after wrapping, so the JavaScript ownership seen after the
            // block can only come from the holder's release.
            QQmlEngine::setObjectOwnership(watched, QQmlEngine::CppOwnership);
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^The ownership right of object QObject\\(.*\\) was passed to QML side$"));
        }
        QCOMPARE(QQmlEngine::objectOwnership(watched), QQmlEngine::JavaScriptOwnership);
        QVERIFY(watched);
        // Back to C++ ownership before the locals go. The parent is destroyed before the engine
        // and takes the object with it.
        QQmlEngine::setObjectOwnership(watched, QQmlEngine::CppOwnership);
    }

    void alreadyDeletedObjectIsReported()
    {
        auto* parent = new QObject;
        Holder holder(new QObject(parent));
        // The parent deletes the object while the holder still points at it. The reset must notice
        // this and only report it, not delete a second time.
        delete parent;
        QTest::ignoreMessage(QtDebugMsg, "The object was unexpectedly deleted");
        holder.reset();
    }

    void holdSharesAnExistingHolder()
    {
        using SharedHolder = qml::QmlSmartPointer<SharedObject>;
        QPointer<SharedObject> watched;
        {
            SharedHolder first(new SharedObject);
            watched = first.get();
            // hold() on a raw pointer joins the existing holders, giving a count of 2. A separate
            // count would let first delete the object while again still uses it.
            SharedHolder again = SharedHolder::hold(watched.data());
            QCOMPARE(again, first);
            QCOMPARE(first.use_count(), 2L);
            QVERIFY(again.isAlive());
            QCOMPARE(again.aliveObject(), watched.data());
            // again still holds the object, so no deletion may be pending at this point.
            first.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(watched);
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("was marked to be deleted later$"));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watched);

        // Once released, a new hold starts a new holder.
        auto* parent = new QObject;
        auto* object = new SharedObject(parent);
        {
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("has a parent$"));
            // The temporary holder ends with this statement, and the parent keeps the object. No
            // holder is left, so the next hold starts again at a count of 1.
            SharedHolder::hold(object);
        }
        SharedHolder renewed = SharedHolder::hold(object);
        QCOMPARE(renewed.use_count(), 1L);
        delete parent;
        QVERIFY(!renewed.isAlive());
        QCOMPARE(renewed.aliveObject(), nullptr);
        // Printed when renewed is destroyed at the end of the function, after its object has gone
        // with the parent.
        QTest::ignoreMessage(QtDebugMsg, "The object was unexpectedly deleted");
    }

    void variantReadsAsObject()
    {
        using ModelHolder = qml::QmlTreeModel::sptr;
        qRegisterMetaType<ModelHolder>("qml::QmlTreeModel::sptr");
        ModelHolder holder(new qml::QmlTreeModel);
        // The variant stores a copy of the holder and still reads as a plain QObject pointer. The
        // message appears once, after both copies are gone.
        const QVariant value = QVariant::fromValue(holder);
        QCOMPARE(value.value<QObject*>(), static_cast<QObject*>(holder.get()));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("marked to be deleted later$"));
    }

    void treeHoldsSubTrees()
    {
        qml::QmlTreeModel tree;
        qml::QmlTreeModel::sptr a(new qml::QmlTreeModel);
        qml::QmlTreeModel::sptr b(new qml::QmlTreeModel);
        tree.insert("k", a);
        // Storing the same subtree again under the same key must not add a reference: the count
        // stays at 2, for a and the tree.
        tree.insert("k", a);
        QCOMPARE(a.use_count(), 2L);
        const auto got1 = tree.getSubTree("k");
        const auto got2 = tree.getSubTree("k");
        QCOMPARE(got1.get(), a.get());
        QCOMPARE(got2.get(), a.get());
        // Replacing the value releases the tree's reference to a; if it were kept, the count would
        // be 4.
        tree.insert("k", b);
        QCOMPARE(a.use_count(), 3L); // a, got1, got2
        QCOMPARE(tree.getSubTree("k").get(), b.get());
        tree.insert("plain", QVariant(5));
        QVERIFY(!tree.getSubTree("plain"));
        QVERIFY(!tree.getSubTree("missing"));
        // One message for each subtree: a goes with its last local holder, b when the tree is
        // destroyed after the locals.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("marked to be deleted later$"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("marked to be deleted later$"));
    }
};

KV_TEST_MAIN_GUI(TestQmlSmartPointer)
#include "tst_qmlsmartpointer.moc"
