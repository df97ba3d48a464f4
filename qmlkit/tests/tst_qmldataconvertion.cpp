/*
 * Checks the conversion of Qt values to QJSValue, mostly by comparing the JSON text of the result.
 * The data-driven tests feed one QVariant per row to the converter, which reports success as its
 * return value and delivers the value through an output argument. Other tests pin down what that
 * argument holds after a failure, what works without an engine, and who owns a wrapped QObject.
 */
#include "qmlkit/core/QmlDataConvertion.h"
#include "testsupport/TestMain.h"

#include <QColor>
#include <QJSEngine>
#include <QQmlEngine>
#include <QJsonArray>
#include <QStringList>

using qml::QmlDataConvertion;

class TestQmlDataConvertion : public QObject
{
    Q_OBJECT

private:
    QJSEngine m_engine;

    // Uses the engine's own JSON.stringify. A JavaScript undefined would come out as "undefined",
    // so the rows that expect "null" do tell the two apart.
    QString json(const QJSValue& value)
    {
        return m_engine.globalObject().property("JSON").property("stringify").call({value}).toString();
    }

private slots:
    void variants_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("invalid") << QVariant() << "null";
        // A null QString and an empty one differ: the first becomes null, the second an empty
        // string.
        QTest::newRow("null string") << QVariant(QString()) << "null";
        QTest::newRow("empty string") << QVariant(QString("")) << "\"\"";
        QTest::newRow("bool") << QVariant(true) << "true";
        QTest::newRow("int") << QVariant(-7) << "-7";
        QTest::newRow("uint") << QVariant(7u) << "7";
        QTest::newRow("double") << QVariant(1.5) << "1.5";
        // Bytes become signed numbers, so 0xff is -1 and not 255. The explicit length 2 sets the
        // array's size.
        QTest::newRow("bytes") << QVariant(QByteArray("\x01\xff", 2)) << "[1,-1]";
        QTest::newRow("string list") << QVariant(QStringList{"a", "b"}) << "[\"a\",\"b\"]";
        QTest::newRow("colour") << QVariant(QColor(Qt::red)) << "\"#ff0000\"";
        // QVariantMap is ordered by key, so a precedes b in the text although b is inserted first.
        QTest::newRow("map") << QVariant(QVariantMap{{"b", 2}, {"a", QVariantMap{{"c", "x"}}}})
                             << "{\"a\":{\"c\":\"x\"},\"b\":2}";
        QTest::newRow("json object") << QVariant(QJsonObject{{"k", QJsonArray{1, true, QJsonValue()}}})
                                     << "{\"k\":[1,true,null]}";
        QTest::newRow("object document") << QVariant::fromValue(QJsonDocument::fromJson("{}")) << "{}";
    }

    void variants()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QJSValue result;
        QVERIFY(QmlDataConvertion::qVariantToQJSValue(&m_engine, value, result));
        QCOMPARE(json(result), expected);
    }

    void emptyDocumentGivesUndefined()
    {
        // Starting from 1 shows that undefined was written by the call and was not there before.
        QJSValue result(1);
        QVERIFY(QmlDataConvertion::qJsonDocumentToQJSValue(&m_engine, QJsonDocument(), result));
        QVERIFY(result.isUndefined());
    }

    void unsupportedTypesFail_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("list") << QVariant(QVariantList{1, 2});
        QTest::newRow("hash") << QVariant(QVariantHash{{"a", 1}});
        QTest::newRow("point") << QVariant(QPoint(1, 2));
        // A float has its own meta type in QVariant, so the support for double does not cover it.
        QTest::newRow("float") << QVariant(1.5f);
    }

    void unsupportedTypesFail()
    {
        QFETCH(QVariant, value);
        // The 42 must survive: an unsupported type leaves the output argument untouched.
        QJSValue result(42);
        QVERIFY(!QmlDataConvertion::qVariantToQJSValue(&m_engine, value, result));
        QCOMPARE(result.toInt(), 42);
    }

    void failingMapMemberKeepsEarlierMembers()
    {
        QJSValue result;
        // Members convert in key order, so a is already stored when the list under b fails. The
        // partial object is handed out despite the false result.
        const QVariantMap map{{"a", 1}, {"b", QVariantList{1}}};
        QVERIFY(!QmlDataConvertion::qVariantMapToQJSValue(&m_engine, map, result));
        QCOMPARE(json(result), QString("{\"a\":1}"));
    }

    void withoutEngineObjectsFailAndScalarsConvert()
    {
        // Objects and arrays have to be created by an engine; numbers and strings fit in a bare
        // QJSValue.
        QJSValue result;
        QVERIFY(!QmlDataConvertion::qJsonObjectToQJSValue(nullptr, QJsonObject{{"a", 1}}, result));
        QVERIFY(!QmlDataConvertion::qVariantToQJSValue(nullptr, QStringList{"a"}, result));
        QVERIFY(!QmlDataConvertion::qVariantMapToQJSValue(nullptr, QVariantMap{{"a", 1}}, result));
        QVERIFY(!QmlDataConvertion::qVariantToQJSValue(nullptr, QVariant::fromValue<QObject*>(this), result));
        QVERIFY(QmlDataConvertion::qVariantToQJSValue(nullptr, 3.5, result));
        QCOMPARE(result.toNumber(), 3.5);
        QVERIFY(QmlDataConvertion::qVariantToQJSValue(nullptr, QString("s"), result));
        QCOMPARE(result.toString(), QString("s"));
    }

    void wrappedObjectKeepsNativeOwnership()
    {
        // The object lives on the stack, so the engine's garbage collector must not delete it. A
        // parentless object wrapped by newQObject would otherwise pass to JavaScript ownership.
        QObject object;
        QJSValue result;
        QVERIFY(QmlDataConvertion::qVariantToQJSValue(&m_engine, QVariant::fromValue(&object), result));
        QCOMPARE(result.toQObject(), &object);
        QCOMPARE(QQmlEngine::objectOwnership(&object), QQmlEngine::CppOwnership);
    }
};

KV_TEST_MAIN_GUI(TestQmlDataConvertion)
#include "tst_qmldataconvertion.moc"
