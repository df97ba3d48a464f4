/*
 * Exercises three item models: one with JavaScript rows, driven mostly by scripts run in a QML
 * engine, one with QVariantMap rows, driven straight from C++, and a page filter laid over the map
 * model. Signal spies check which row ranges are announced and how often, since a view relies on
 * those signals matching the data. In many tests a QAbstractItemModelTester also watches the model
 * and fails the test when Qt's model rules are broken. The script tests share one engine, so each
 * begins by replacing the global named model.
 */
#include "QmlTestEngine.h"
#include "testsupport/TestMain.h"

#include "qmlkit/models/QmlListModel.h"
#include "qmlkit/models/QmlListPageFilterModel.h"
#include "qmlkit/models/QmlSimpleListModel.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QSignalSpy>

#include <memory>

namespace {

// Both ends are inclusive, as in rowsInserted, so one row added at 4 has first and last equal to
// 4.
struct Insertion
{
    int first;
    int last;
};

// Argument 0 of rowsInserted is the parent index, so the range is taken from arguments 1 and 2.
QList<Insertion> insertions(const QSignalSpy& spy)
{
    QList<Insertion> result;
    for (const auto& args : spy)
        result.append({args.at(1).toInt(), args.at(2).toInt()});
    return result;
}

} // namespace

class TestQmlListModels : public QObject
{
    Q_OBJECT

private:
    // Declared before m_root so that it is destroyed after it: the model goes while its engine
    // still exists. Globals set by one test stay visible to the next.
    QmlTestEngine m_engine;

    // A JS-row model that lives in the engine, as QML makes it.
    std::unique_ptr<QObject> m_root;
    // Builds a fresh model from QML text and publishes it to scripts as the global model.
    // Resetting m_root destroys the previous model, so a pointer returned earlier dangles after
    // the next call.
    qml::QmlListModel* jsModel()
    {
        QQmlComponent component(&m_engine);
        component.setData("import QmlExtentions 1.0\nQmlListModel {}", QUrl("qrc:/model.qml"));
        m_root.reset(component.create());
        m_engine.globalObject().setProperty("model", m_engine.newQObject(m_root.get()));
        return qobject_cast<qml::QmlListModel*>(m_root.get());
    }

private slots:
    void jsRolesInFirstSeenOrder()
    {
        // Role numbers start at 0 and follow the order in which keys first appear: a comes with
        // the first row, b with the second.
        auto* model = jsModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_engine.run("model.append({a: 1}); model.append({a: 2, b: 3});");
        const QHash<int, QByteArray> expected{{0, "a"}, {1, "b"}};
        QCOMPARE(model->roleNames(), expected);
        // A cell comes back as a QJSValue inside the QVariant, so it has to be unwrapped before it
        // can be read as a number.
        QCOMPARE(model->data(model->index(1), 1).value<QJSValue>().toInt(), 3);
        // Clearing drops the rows but not the roles: a and b keep 0 and 1, so the new key c gets
        // 2.
        model->clear();
        m_engine.run("model.append({c: 1});");
        QCOMPARE(model->roleNames().value(2), QByteArray("c"));
    }

    void jsInsertPastEndIsOneInsertion()
    {
        auto* model = jsModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_engine.run("model.append({a: 0}); model.append({a: 1}); model.append({a: 2});");
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(model, &qml::QmlListModel::changed);
        // With three rows present, inserting at 5 also creates rows 3 and 4. The whole range 3 to
        // 5 must arrive as one insertion, not three.
        QVERIFY(m_engine.run("model.insert(5, {a: 5})").toBool());
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(insertions(inserted).first().first, 3);
        QCOMPARE(insertions(inserted).first().last, 5);
        QCOMPARE(changed.count(), 1);
        // The rows created as padding read as undefined, not as empty objects.
        QVERIFY(m_engine.run("model.get(3) === undefined && model.get(5).a === 5").toBool());
        changed.clear();
        // An insert exactly at the end emits changed twice, whereas the padded insert above
        // emitted it once.
        QVERIFY(m_engine.run("model.insert(model.count, {a: 6})").toBool());
        QCOMPARE(changed.count(), 2);
    }

    void jsIndexFarPastEndFails()
    {
        auto* model = jsModel();
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        // The index fits in an int but lies far beyond the empty model. It must be refused,
        // because padding up to it would create two billion rows.
        QVERIFY(!m_engine.run("model.insert(2000000000, {a: 1})").toBool());
        QVERIFY(!m_engine.run("model.set(2000000000, {a: 1})").toBool());
        QVERIFY(!m_engine.run("model.setProperty(2000000000, 'a', 1)").toBool());
        // The last move aims at the largest 32-bit int, where adding the count of 2 would
        // overflow. All three calls must leave the model empty and emit no insertion.
        m_engine.run("model.fill(2000000000); model.move(2000000000, 0, 5); model.move(0, 2147483647, 2);");
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(model->count(), 0);
    }

    void jsAppendSession()
    {
        auto* model = jsModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_engine.run("for (var i = 0; i < 4; ++i) model.append({v: i});");
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        QSignalSpy counted(model, &qml::QmlListModel::countChanged);
        // The session hands out the indexes the rows will have, 4 to 6 after the four existing
        // rows, while the model itself announces nothing yet.
        QCOMPARE(m_engine.json(m_engine.run(
                     "var s = model.appendSession(); [s.append({v: 4}), s.append({v: 5}), s.append({w: 6})]")),
                 QString("[4,5,6]"));
        QCOMPARE(inserted.count(), 0);
        // Finishing publishes the buffered rows as one insertion with one countChanged, which
        // spares views an update per row.
        m_engine.run("s.done();");
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(insertions(inserted).first().first, 4);
        QCOMPARE(insertions(inserted).first().last, 6);
        QCOMPARE(counted.count(), 1);
        // A finished session is closed for good: append answers -1 and a second done adds nothing.
        QCOMPARE(m_engine.run("s.append({v: 7})").toInt(), -1);
        m_engine.run("s.done();");
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model->roleNames().value(1), QByteArray("w"));
    }

    void jsSessionOutlivingModel()
    {
        jsModel();
        m_engine.run("var orphan = model.appendSession();");
        // Destroys the C++ model while the script still holds its session. From here the session
        // must answer -1 and finish quietly instead of reaching for the dead model.
        m_root.reset();
        QCOMPARE(m_engine.run("orphan.append({a: 1})").toInt(), -1);
        m_engine.run("orphan.done();");
    }

    void jsMoveFillUpdate()
    {
        auto* model = jsModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // names() prints a row without n as a dash. It reads get(i).n directly, which would throw
        // on an undefined row, so rows padded by move must be objects, unlike those padded by
        // insert.
        m_engine.run("['A', 'B', 'C'].forEach(function(n) { model.append({n: n}); });"
                     "function names() { var r = []; for (var i = 0; i < model.count; ++i)"
                     " r.push(model.get(i).n === undefined ? '-' : model.get(i).n); return r.join(''); }");
        m_engine.run("model.move(0, 2, 1);");
        QCOMPARE(m_engine.run("names()").toString(), QString("BCA"));
        m_engine.run("model.move(2, 0, 1);");
        QCOMPARE(m_engine.run("names()").toString(), QString("ABC"));
        // Moving two rows to 4 needs rows up to 5, so three are added to ABC. B and C then land on
        // 4 and 5, leaving three blank rows after A.
        m_engine.run("model.move(1, 4, 2);");
        QCOMPARE(m_engine.run("names()").toString(), QString("A---BC"));
        QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
        // Writing to the row object bypasses the model and emits no signal; update is what
        // announces a change. Its range of 20 rows from 2 is cut to the last row, 5.
        m_engine.run("model.get(0).extra = 1; model.update(2, 20);");
        QCOMPARE(dataChanged.count(), 1);
        QCOMPARE(dataChanged.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(dataChanged.first().at(1).toModelIndex().row(), 5);
        // The key written behind the model's back is among the roles once row 0 has been updated.
        m_engine.run("model.update(0);");
        QVERIFY(model->roleNames().values().contains("extra"));
        // Setting a property at index count, here 6, appends a row instead of failing.
        QVERIFY(m_engine.run("model.setProperty(model.count, 'x', 1) && model.get(6).x === 1").toBool());
        QSignalSpy counted(model, &qml::QmlListModel::countChanged);
        // A removal with 0 as its second argument still returns true and emits countChanged once.
        QVERIFY(m_engine.run("model.remove(1, 0)").toBool());
        QCOMPARE(counted.count(), 1);
        QVERIFY(!m_engine.run("model.remove(7)").toBool());
    }

    void jsSetDataConverts()
    {
        auto* model = jsModel();
        m_engine.run("model.append({a: 1});");
        // The map is converted to a JavaScript object, so a script can read its key k. A list
        // value is refused, and so is role 5, because only role 0 exists.
        QVERIFY(model->setData(model->index(0), QVariantMap{{"k", "v"}}, 0));
        QCOMPARE(m_engine.run("model.get(0).a.k").toString(), QString("v"));
        QVERIFY(!model->setData(model->index(0), QVariantList{1}, 0));
        QVERIFY(!model->setData(model->index(0), 1, 5));
    }

    void mapRolesInKeyOrder()
    {
        qml::QmlSimpleListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // QVariantMap iterates in key order, so a gets role 0 and b role 1 although b is written
        // first.
        model.append({{"b", 1}, {"a", 2}});
        const QHash<int, QByteArray> expected{{0, "a"}, {1, "b"}};
        QCOMPARE(model.roleNames(), expected);
        model.append({{"b", 1}});
        // The second row has no a, so its cell is invalid, yet get() still lists a key for both
        // known roles.
        QVERIFY(!model.data(model.index(1), 0).isValid());
        QCOMPARE(model.get(1).keys(), (QStringList{"a", "b"}));
        QVERIFY(model.get(7).isEmpty());
        QVERIFY(!model.getProperty(7, "a").isValid());
        // get() returns a copy; changing it must not reach the stored row.
        QVariantMap copy = model.get(0);
        copy["a"] = 99;
        QCOMPARE(model.get(0).value("a").toInt(), 2);
    }

    void mapRemoveLogsRefusedIndex()
    {
        qml::QmlSimpleListModel model;
        // fill(2) leaves three rows, rows 0 to 2, which is why the expected message gives a count
        // of 3.
        model.fill(2);
        QTest::ignoreMessage(QtWarningMsg, "QmlSimpleListModel::remove(): Incorrect index 5 count =  3");
        QVERIFY(!model.remove(5));
    }

    void mapPaddingAndSessions()
    {
        qml::QmlSimpleListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.fill(2);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // Rows 0 to 2 exist, so writing to row 5 adds 3 to 5 in a single insertion and only then
        // holds x.
        QVERIFY(model.setProperty(5, "x", 1));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(insertions(inserted).first().first, 3);
        QCOMPARE(insertions(inserted).first().last, 5);
        QCOMPARE(model.get(5), (QVariantMap{{"x", 1}}));
        QVERIFY(!model.insert(5000000, {{"x", 1}}));
        QCOMPARE(model.count(), 6);

        inserted.clear();
        // The test deletes this session itself after done(); its rows stay in the model and can be
        // found.
        auto* session = model.appendSession();
        QCOMPARE(session->append({{"s", 1}}), 6);
        QCOMPARE(session->append({{"s", 2}}), 7);
        session->done();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(session->append({{"s", 3}}), -1);
        delete session;
        QCOMPARE(model.find("s", 2).value("s").toInt(), 2);
        QVERIFY(model.find("s", 9).isEmpty());
    }

    void mapRemoveIfAndModifyIf()
    {
        qml::QmlSimpleListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int i = 0; i < 5; ++i)
            model.append({{"v", i}});
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Rows 1, 2 and 4 match, forming two runs, and the result counts runs rather than rows.
        // Runs go from front to back: once 1 to 2 are gone, old row 4 sits at 2, which is what the
        // second signal reports.
        const int runs = model.remove_if([](int, QVariantMap& row) {
            const int v = row.value("v").toInt();
            return v == 1 || v == 2 || v == 4;
        });
        QCOMPARE(runs, 2);
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(removed.at(0).at(2).toInt(), 2);
        QCOMPARE(removed.at(1).at(1).toInt(), 2);
        QCOMPARE(model.count(), 2);

        model.append({{"v", 5}});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The callback returns true for a row it changed. Rows 0 and 1 are neighbours, so they
        // give one run and one dataChanged ending at row 1, and the new key seen becomes a role.
        const int modified = model.modify_if([](int index, QVariantMap& row) {
            if (index > 1)
                return false;
            row.insert("seen", true);
            return true;
        });
        QCOMPARE(modified, 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QVERIFY(model.roleNames().values().contains("seen"));
        QCOMPARE(model.find_if([](int, const QVariantMap& row) { return row.value("v") == 5; }).value("v").toInt(), 5);
    }

    void pageFilter()
    {
        qml::QmlSimpleListModel source;
        for (int i = 0; i < 10; ++i)
            source.append({{"v", i}});
        qml::QmlListPageFilterModel page;
        QAbstractItemModelTester tester(&page, QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setSourceModel(&source);
        // Without an item count the page is empty, even with ten source rows.
        QCOMPARE(page.count(), 0);
        page.setStartIndex(3);
        page.setItemCount(4);
        QCOMPARE(page.count(), 4);
        QCOMPARE(page.data(page.index(0, 0), 0).toInt(), 3);
        // The page is bound to source positions, not to particular rows. After an insert at the
        // front, source row 3 holds value 2, so the page now starts with 2.
        source.insert(0, {{"v", -1}});
        QCOMPARE(page.data(page.index(0, 0), 0).toInt(), 2);
        QSignalSpy startChanged(&page, &qml::QmlListPageFilterModel::startIndexChanged);
        page.setStartIndex(3);
        QCOMPARE(startChanged.count(), 0);
        // Sorting only logs this message; the order of the page stays as it was.
        QTest::ignoreMessage(QtDebugMsg, "QmlListPageFilterModel::sort() 0");
        page.sort(0);
        QCOMPARE(page.data(page.index(0, 0), 0).toInt(), 2);

        qml::QmlSimpleListModel small;
        for (int i = 0; i < 5; ++i)
            small.append({{"v", i}});
        // Start 3 and count 4 carry over to the new source. With five rows only 3 and 4 fall
        // inside the page, hence a count of 2.
        page.setSourceModel(&small);
        QCOMPARE(page.count(), 2);
        // The page must have let go of its former source, so a change there no longer shifts it.
        source.insert(0, {{"v", -2}});
        QCOMPARE(page.data(page.index(0, 0), 0).toInt(), 3);
    }
};

// The moc output is included below because a class with Q_OBJECT is declared in this source file
// itself.
KV_TEST_MAIN_GUI(TestQmlListModels)
#include "tst_qmllistmodels.moc"
