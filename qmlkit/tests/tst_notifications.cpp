/*
 * Tests the notification queue together with the list model that shows its entries. Most cases
 * push notifications into the global queue, run the event loop so that the model pulls them in,
 * then compare rows, the waiting count and the reasons that a notification's actions were
 * activated with. Queue and model are shared by the whole run, so clearModel resets both around
 * such cases. Setting the item limit to 0 keeps entries waiting, which lets a case look at the
 * queue alone.
 */
#include "qmlkit/notifications/NotificationListModel.h"
#include "qmlkit/notifications/NotificationLogText.h"
#include "testsupport/TestMain.h"

#include <QQmlComponent>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>

using namespace ui;

namespace {

using Reason = NotificationAction::ActivationReason;

// Records the reasons an action is activated with.
// The connection ends with the log, even while the action lives on.
struct ReasonLog
{
    NotificationAction::sptr action;
    QList<int> reasons;
    QObject context;
    explicit ReasonLog(const char* name = "a")
        : action(NotificationAction::instance(QString::fromLatin1(name), NotificationAction::BUTTON1, false))
    {
        // The lambda keeps a pointer to this log, so the log must stay where it was built; its
        // QObject member already rules out copying.
        QObject::connect(action.get(), &NotificationAction::activated, &context,
                         [this](NotificationId, ActionId, Reason r) { reasons << int(r); });
    }
};

Notification::sptr makeNotification(Notification::Type type, Notification::Capabilities caps,
                                    const QString& category, ReasonLog* log = nullptr)
{
    Notification::sptr n = Notification::instance(type, QStringLiteral("m"), QString(), caps, category);
    if (log)
        n->addAction(log->action);
    return n;
}

// Repeats the call so that work queued while handling earlier events runs too, such as a removal
// that then lets the model pull a waiting entry.
void drainEvents()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Has to stay the first case: it expects ids to start at 0, and a notification or action made
    // earlier would use them up.
    void idsStartAtZeroPerClass();
    void actionsKeepIdOrder();
    void logTexts();
    void pushShortForms();
    void sameCategoryReplacesWaiting();
    void precedence_data();
    void precedence();
    void deferredRemoval();
    void fourDefaultsShowThree();
    void higherPriorityDisplacesLastRow();
    void notDisplaceableRowsKeepTheirPlace();
    void categoryReplacesShownRowInPlace();
    void updateNotificationNeverTimesOut();
    void timeoutClosesAndPullsNext();
    void removalOfShownRowPullsWaiting();
    void maxItemsShrinkDisplaces();
    void actionAutoClose();
    void qmlPushAndRoles();
    void objectPassedBackSharesItsHolder();

private:
    void clearModel();
    // Lives across all cases and takes entries from the global queue whenever it has room, so
    // limits or rows left by one case would reach the next.
    std::unique_ptr<NotificationListModel> m_model;
};

void TestNotifications::initTestCase()
{
    // Must run before any other notification or action is made.
    notificationQueue.init();
    m_model = std::make_unique<NotificationListModel>();
}

// Brings the queue and the model back to a known state: both empty, three rows allowed, and a
// timeout of a minute so that no row closes by itself during a case. The leading drain lets
// pending pushes and removals finish first.
void TestNotifications::clearModel()
{
    drainEvents();
    // Removing rows makes room and pulls waiting entries in, so one pass may not be enough.
    while (m_model->rowCount() > 0)
        m_model->removeRows(0, m_model->rowCount());
    while (notificationQueue->count() > 0)
        notificationQueue->exetractHighPriorOne();
    drainEvents();
    // Raised only after the queue is empty; earlier, the new room would draw leftover entries back
    // into the model.
    m_model->setMaxItems(3);
    m_model->setTimeout(60000);
}

void TestNotifications::idsStartAtZeroPerClass()
{
    Notification first;
    NotificationAction firstAction;
    // Made after the action on purpose: it still gets id 1, which shows that notifications and
    // actions count separately.
    Notification second;
    QCOMPARE(first.notificationId(), NotificationId(0));
    QCOMPARE(firstAction.actionId(), ActionId(0));
    QCOMPARE(second.notificationId(), NotificationId(1));
    QCOMPARE(first.type(), Notification::Success);
    QCOMPARE(first.capabilities(), Notification::Capabilities(Notification::NONE));
}

// Adds two actions in reverse order of their creation and expects id order both by index and when
// all are activated. The older one was made first and so has the lower id.
void TestNotifications::actionsKeepIdOrder()
{
    Notification n;
    NotificationAction::sptr older = NotificationAction::instance("older", NotificationAction::OK, false);
    NotificationAction::sptr newer = NotificationAction::instance("newer", NotificationAction::CANCEL, false);
    QSignalSpy countSpy(&n, &Notification::actionCountChanged);
    QVERIFY(n.addAction(newer));
    QVERIFY(!n.addAction(newer));
    QVERIFY(n.addAction(older));
    // Three calls, but the repeated one was refused and must not signal, hence 2.
    QCOMPARE(countSpy.count(), 2);
    QCOMPARE(n.getActionByIndex(0), older.get());
    // An index below the first or past the last gives null instead of failing.
    QCOMPARE(n.getActionByIndex(-1), nullptr);
    QCOMPARE(n.getActionByIndex(n.actionCount()), nullptr);
    QCOMPARE(n.getActionBySpecialization(NotificationAction::CANCEL), newer.get());

    QList<ActionId> order;
    // Declared after the list that the lambdas fill, so the connections end before that list goes.
    QObject context;
    for (const auto& a : {older, newer})
        connect(a.get(), &NotificationAction::activated, &context,
                [&order](NotificationId, ActionId id, Reason) { order << id; });
    n.activateAllActions(NotificationAction::ON_TIMEOUT);
    QCOMPARE(order, (QList<ActionId>{older->actionId(), newer->actionId()}));

    QSignalSpy spy(older.get(), &NotificationAction::activated);
    older->activate(42);
    // The reason is the third signal argument; activate with only a notification id falls back to
    // ON_ACTION.
    QCOMPARE(spy.at(0).at(2).value<Reason>(), NotificationAction::ON_ACTION);
}

// Flag values are printed in hexadecimal, so DEFAULT shows as b, which is 11. NONE is 0 and
// appears in each of the expected flag texts.
void TestNotifications::logTexts()
{
    QCOMPARE(flagsToString(Notification::Capabilities(Notification::DEFAULT)), QStringLiteral("DEFAULT (b) | NONE (0)"));
    QCOMPARE(flagsToString(Notification::Capabilities()), QStringLiteral("NONE (0)"));
    QCOMPARE(flagsToString(Notification::Capabilities(Notification::UPDATE)),
             QStringLiteral("IS_CLOSEABLE_BY_CLOSE_BT (8) | NONE (0)"));
    // 0x31 is 0x01 plus 0x30: the first bit has a name, and the rest is reported as undefined with
    // its hexadecimal value 30.
    QCOMPARE(flagsToString(Notification::Capabilities(0x31)),
             QStringLiteral("IS_CLOSEABLE_BY_TIMEOUT (1) | NONE (0) | UndefinedFlags! (30)"));
    QCOMPARE(enumToString(Notification::Error), QStringLiteral("Error (3)"));
}

void TestNotifications::pushShortForms()
{
    clearModel();
    // With no rows allowed, the pushed entries stay in the queue and the model cannot interfere.
    m_model->setMaxItems(0);
    Notification::sptr plain = notificationQueue->push(Notification::Info, QStringLiteral("x"));
    QVERIFY(plain);
    QCOMPARE(int(plain->capabilities()), 11);
    Notification::sptr categorised = notificationQueue->push(Notification::Info, "x", "sub", "cat");
    // The form with a category leaves out bit 2: 11 is 8 + 2 + 1, while 9 is 8 + 1.
    QCOMPARE(int(categorised->capabilities()), 9);
    QCOMPARE(categorised->detailedMessage(), QStringLiteral("sub"));

    Notification::sptr twice = makeNotification(Notification::Info, Notification::DEFAULT, QString());
    QVERIFY(notificationQueue->push(twice));
    // The queue refuses a notification it already holds, and a null holder as well.
    QVERIFY(!notificationQueue->push(twice));
    QVERIFY(!notificationQueue->push(Notification::sptr()));
    clearModel();
}

// A push with the category of a waiting entry takes that entry's place and tells the old one's
// actions why it went.
void TestNotifications::sameCategoryReplacesWaiting()
{
    clearModel();
    m_model->setMaxItems(0);
    ReasonLog firstLog;
    Notification::sptr first = makeNotification(Notification::Info, Notification::DEFAULT, "c", &firstLog);
    Notification::sptr second = makeNotification(Notification::Info, Notification::DEFAULT, "c");
    QVERIFY(notificationQueue->push(first));
    QVERIFY(notificationQueue->push(second));
    QVERIFY(!notificationQueue->contains(first->notificationId()));
    QVERIFY(notificationQueue->contains(second->notificationId()));
    QCOMPARE(firstLog.reasons, QList<int>{NotificationAction::ON_REPLACED_BY_THE_SAME_CATEGORY});

    Notification::sptr a = makeNotification(Notification::Info, Notification::DEFAULT, QString());
    Notification::sptr b = makeNotification(Notification::Info, Notification::DEFAULT, QString());
    notificationQueue->push(a);
    notificationQueue->push(b);
    // An empty category does not group entries: the surviving one of category "c" plus these two
    // make 3.
    QCOMPARE(notificationQueue->count(), 3);
    clearModel();
}

// Each row gives type and priority of an older and a newer entry. Priority decides first: an Info
// of priority 1 beats an Error of priority 0. With equal priorities the type decides, Error before
// Info, and with both equal the older entry wins.
void TestNotifications::precedence_data()
{
    QTest::addColumn<int>("typeA");
    QTest::addColumn<int>("priorityA");
    QTest::addColumn<int>("typeB");
    QTest::addColumn<int>("priorityB");
    QTest::addColumn<bool>("olderWins");
    QTest::newRow("priority beats type") << int(Notification::Error) << 0 << int(Notification::Info) << 1 << false;
    QTest::newRow("error before info") << int(Notification::Info) << 0 << int(Notification::Error) << 0 << false;
    QTest::newRow("older of equals") << int(Notification::Info) << 0 << int(Notification::Info) << 0 << true;
}

void TestNotifications::precedence()
{
    QFETCH(int, typeA);
    QFETCH(int, priorityA);
    QFETCH(int, typeB);
    QFETCH(int, priorityB);
    QFETCH(bool, olderWins);
    clearModel();
    m_model->setMaxItems(0);
    Notification::sptr older = makeNotification(Notification::Type(typeA), Notification::DEFAULT, QString());
    Notification::sptr newer = makeNotification(Notification::Type(typeB), Notification::DEFAULT, QString());
    // The order of the pushes matches the order of creation, so the first is the older by either
    // measure.
    notificationQueue->push(older, priorityA);
    notificationQueue->push(newer, priorityB);
    QCOMPARE(notificationQueue->getHighPriorNotification().second, olderWins ? older : newer);
    clearModel();
}

// Removing a waiting entry only schedules the work. The entry is still there, with no count
// signal, until the event loop runs.
void TestNotifications::deferredRemoval()
{
    clearModel();
    m_model->setMaxItems(0);
    // Lets events from the reset finish before the spies start counting.
    drainEvents();
    ReasonLog log;
    Notification::sptr n = makeNotification(Notification::Info, Notification::DEFAULT, "k", &log);
    notificationQueue->push(n);
    QSignalSpy count(notificationQueue.get(), &NotificationQueue::countChanged);
    QSignalSpy removed(notificationQueue.get(), &NotificationQueue::onNotificationRemoved);
    QSignalSpy categoryRemoved(notificationQueue.get(), &NotificationQueue::onNotificationCategoryRemoved);
    notificationQueue->remove(n->notificationId());
    QVERIFY(notificationQueue->contains(n->notificationId()));
    QCOMPARE(count.count(), 0);
    drainEvents();
    QCOMPARE(count.count(), 1);
    // The queue dealt with its own entry and told its action, so the removal signal is not sent
    // on.
    QCOMPARE(removed.count(), 0);
    QCOMPARE(log.reasons, QList<int>{NotificationAction::ON_REMOVED});

    notificationQueue->remove(123456);
    notificationQueue->removeByCategory("nothing waits here");
    drainEvents();
    // Neither the id nor the category waits here, so both requests are passed on as signals for
    // whoever shows such an entry. The count signal stays at the 1 from before.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(categoryRemoved.count(), 1);
    QCOMPARE(count.count(), 1);
    clearModel();
}

// Four equal entries meet three rows: the first three are shown in push order and the fourth
// waits.
void TestNotifications::fourDefaultsShowThree()
{
    clearModel();
    QList<Notification::sptr> pushed;
    for (int i = 0; i < 4; ++i)
        pushed << notificationQueue->push(Notification::Info, QStringLiteral("n%1").arg(i));
    drainEvents();
    QCOMPARE(m_model->rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(m_model->idAt(row), pushed[row]->notificationId());
    QCOMPARE(notificationQueue->count(), 1);

    QVERIFY(m_model->closeNotification(pushed[1]->notificationId()));
    QCOMPARE(m_model->rowCount(), 3);
    // Closing the middle row moves the third entry up to row 1, and the waiting fourth fills row 2
    // without another event loop run.
    QCOMPARE(m_model->idAt(2), pushed[3]->notificationId());
    QCOMPARE(notificationQueue->count(), 0);
    clearModel();
}

// Three rows of priority 0 fill the model, then an entry of priority 1 arrives. It goes to the top
// and the last row has to leave.
void TestNotifications::higherPriorityDisplacesLastRow()
{
    clearModel();
    ReasonLog last;
    QList<Notification::sptr> rows;
    for (int i = 0; i < 3; ++i) {
        rows << makeNotification(Notification::Info, Notification::DEFAULT, QString(), i == 2 ? &last : nullptr);
        notificationQueue->push(rows.last());
    }
    drainEvents();
    Notification::sptr urgent = makeNotification(Notification::Info, Notification::DEFAULT, QString());
    notificationQueue->push(urgent, 1);
    drainEvents();
    QCOMPARE(m_model->rowCount(), 3);
    QCOMPARE(m_model->idAt(0), urgent->notificationId());
    QCOMPARE(last.reasons, QList<int>{NotificationAction::ON_DISPLACED});
    // A displaced entry is dropped for good, not put back to wait.
    QVERIFY(!notificationQueue->contains(rows[2]->notificationId()));
    clearModel();
}

// Neither a higher priority nor a more serious type can push out these rows, so the urgent entry
// keeps waiting although it outranks them all.
void TestNotifications::notDisplaceableRowsKeepTheirPlace()
{
    clearModel();
    for (int i = 0; i < 3; ++i)
        notificationQueue->push(makeNotification(Notification::Info, Notification::NOT_DISPLACEABLE, QString()));
    drainEvents();
    Notification::sptr urgent = makeNotification(Notification::Error, Notification::DEFAULT, QString());
    notificationQueue->push(urgent, 5);
    drainEvents();
    QCOMPARE(m_model->rowCount(), 3);
    QVERIFY(notificationQueue->contains(urgent->notificationId()));
    clearModel();
}

// The replaced row stands between two others so that its position can be checked. The newcomer is
// an Info among Errors and would sort last, yet it takes row 1 because the category match keeps
// the place.
void TestNotifications::categoryReplacesShownRowInPlace()
{
    clearModel();
    ReasonLog replacedLog;
    notificationQueue->push(makeNotification(Notification::Error, Notification::DEFAULT, QString()));
    Notification::sptr shownOne = makeNotification(Notification::Error, Notification::DEFAULT, "cat", &replacedLog);
    notificationQueue->push(shownOne);
    notificationQueue->push(makeNotification(Notification::Error, Notification::DEFAULT, QString()));
    drainEvents();
    QCOMPARE(m_model->idAt(1), shownOne->notificationId());
    Notification::sptr newer = makeNotification(Notification::Info, Notification::DEFAULT, "cat");
    notificationQueue->push(newer);
    drainEvents();
    QCOMPARE(m_model->rowCount(), 3);
    QCOMPARE(m_model->idAt(1), newer->notificationId());
    QCOMPARE(replacedLog.reasons, QList<int>{NotificationAction::ON_REPLACED_BY_THE_SAME_CATEGORY});
    clearModel();
}

// Covers two opposite limits on closing: UPDATE lacks the timeout flag, so it gets no timer and
// refuses both timeout and displacement, while the second entry has only that flag and cannot be
// closed by hand.
void TestNotifications::updateNotificationNeverTimesOut()
{
    clearModel();
    Notification::sptr update = makeNotification(Notification::Error, Notification::UPDATE, "UpdateCategory");
    notificationQueue->push(update, 1);
    drainEvents();
    QCOMPARE(m_model->rowCount(), 1);
    QVERIFY(!m_model->hasCloseTimer(update->notificationId()));
    QVERIFY(!m_model->closeNotificationByTimeout(update->notificationId()));
    QCOMPARE(m_model->displaceLastItems(1), 0);

    Notification::sptr fixed = makeNotification(Notification::Info, Notification::IS_CLOSEABLE_BY_TIMEOUT, QString());
    notificationQueue->push(fixed);
    drainEvents();
    QVERIFY(!m_model->closeNotification(fixed->notificationId()));
    QCOMPARE(m_model->rowCount(), 2);
    clearModel();
}

void TestNotifications::timeoutClosesAndPullsNext()
{
    clearModel();
    m_model->setTimeout(500);
    // The tick follows a short timeout, 500 for 500, but for a timeout of 60000 it is 1000.
    QCOMPARE(m_model->tickInterval(), 500);
    m_model->setTimeout(60000);
    QCOMPARE(m_model->tickInterval(), 1000);
    m_model->setTimeout(40);
    m_model->setMaxItems(1);
    ReasonLog log;
    Notification::sptr first = makeNotification(Notification::Info, Notification::DEFAULT, QString(), &log);
    Notification::sptr second = makeNotification(Notification::Info, Notification::DEFAULT, QString());
    // Once the first one has timed out, the one pulled in must stay long
    // enough to be seen, however slow this machine is.
    QObject::connect(log.action.get(), &NotificationAction::activated, &log.context,
                     [this](NotificationId, ActionId, Reason) { m_model->setTimeout(60000); });
    notificationQueue->push(first);
    notificationQueue->push(second);
    drainEvents();
    QCOMPARE(m_model->idAt(0), first->notificationId());
    // Checked while a row with a timer is shown; once the model is empty at the end, ticking must
    // have stopped.
    QVERIFY(m_model->isTicking());
    // Keeps the event loop running until the log matches, for at most 3 seconds, since the 40 ms
    // timeout needs real time.
    QTRY_COMPARE_WITH_TIMEOUT(log.reasons, QList<int>{NotificationAction::ON_TIMEOUT}, 3000);
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->idAt(0), second->notificationId());
    clearModel();
    QVERIFY(!m_model->isTicking());
}

// Removal by message id goes through the queue and takes effect only after events run, whereas
// removeRows acts at once. Both must let the waiting entry move up.
void TestNotifications::removalOfShownRowPullsWaiting()
{
    clearModel();
    m_model->setMaxItems(1);
    ReasonLog log;
    Notification::sptr shownOne = makeNotification(Notification::Info, Notification::DEFAULT, "grp", &log);
    Notification::sptr waiting = makeNotification(Notification::Info, Notification::DEFAULT, QString());
    notificationQueue->push(shownOne);
    notificationQueue->push(waiting);
    drainEvents();
    m_model->removeMessage(int(shownOne->notificationId()));
    // The row is still the old one here because the request has only been queued.
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(m_model->idAt(0), shownOne->notificationId());
    drainEvents();
    QCOMPARE(log.reasons, QList<int>{NotificationAction::ON_REMOVED});
    QCOMPARE(m_model->idAt(0), waiting->notificationId());

    // category removal of a shown row pulls too
    Notification::sptr third = makeNotification(Notification::Info, Notification::DEFAULT, QString());
    notificationQueue->push(third);
    drainEvents();
    // The limit is 1, so this takes out row 0, and the next check finds the third entry there with
    // no event loop run between.
    QVERIFY(m_model->removeRows(m_model->rowCount() - 1, 1));
    QCOMPARE(m_model->idAt(0), third->notificationId());
    clearModel();
}

// Lowering the limit from 3 to 1 drops the rows past the first at once, without an event loop run,
// and tells each dropped entry's action that it was displaced.
void TestNotifications::maxItemsShrinkDisplaces()
{
    clearModel();
    QList<ReasonLog*> logs;
    for (int i = 0; i < 3; ++i) {
        // Kept by pointer because a log holds a QObject and cannot be copied into a list.
        logs << new ReasonLog;
        notificationQueue->push(makeNotification(Notification::Info, Notification::DEFAULT, QString(), logs.last()));
    }
    drainEvents();
    m_model->setMaxItems(1);
    QCOMPARE(m_model->rowCount(), 1);
    QCOMPARE(logs[0]->reasons, QList<int>());
    QCOMPARE(logs[1]->reasons, QList<int>{NotificationAction::ON_DISPLACED});
    QCOMPARE(logs[2]->reasons, QList<int>{NotificationAction::ON_DISPLACED});
    qDeleteAll(logs);
    clearModel();
}

// The third argument makes the action close its notification. The same action is then activated
// twice: first for the call itself, then because the row closes.
void TestNotifications::actionAutoClose()
{
    clearModel();
    NotificationAction::sptr closing = NotificationAction::instance("ok", NotificationAction::OK, true);
    Notification::sptr n = Notification::instance(Notification::Warning, "m", "", Notification::ALL, "", closing);
    QList<int> reasons;
    QObject context;
    connect(closing.get(), &NotificationAction::activated, &context,
            [&reasons](NotificationId, ActionId, Reason r) { reasons << int(r); });
    notificationQueue->push(n);
    drainEvents();
    m_model->callAction(n->notificationId(), closing->actionId());
    drainEvents();
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(reasons, (QList<int>{NotificationAction::ON_ACTION, NotificationAction::ON_CLOSED_BY_ACTION_BT}));
    clearModel();
}

void TestNotifications::qmlPushAndRoles()
{
    clearModel();
    QQmlEngine engine;
    // Registers the Notifications object and its types; without it the import in the snippet below
    // would fail.
    NotificationQueue::instanceAsJsExtention(engine);
    engine.globalObject().setProperty("globalNotificationsModel", engine.newQObject(m_model.get()));
    // The model has no parent, so the engine could otherwise collect an object that m_model still
    // owns.
    QQmlEngine::setObjectOwnership(m_model.get(), QQmlEngine::CppOwnership);
    QQmlComponent component(&engine);
    // The script covers three ways to push: an object made by a factory call with priority 2, one
    // declared in QML, and the short form that returns the new notification.
    component.setData(R"(
        import QtQml 2.12
        import Qml.Notifications 1.0
        QtObject {
            property Notification made: Notification {}
            function run() {
                var n = Notifications.createNotification(Notification.Error, "hello", "sub",
                                                         Notification.ALL, "");
                n.addAction(Notifications.createAction("Go", NotificationAction.OK, true, {}));
                return Notifications.push(n, 2) && Notifications.push(made)
                    && Notifications.push(Notification.Info, "short") !== null;
            }
        })", QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    QVariant ok;
    QMetaObject::invokeMethod(root.get(), "run", Q_RETURN_ARG(QVariant, ok));
    QVERIFY(ok.toBool());
    // The script's local reference to the first notification is gone by now; collecting here
    // proves that the queue keeps it alive natively.
    engine.collectGarbage();
    drainEvents();
    QCOMPARE(m_model->rowCount(), 3);
    // Row 0 is the factory-made entry, because its priority of 2 beats the others.
    const QVariantMap top = m_model->get(0);
    QCOMPARE(top.value("message").toString(), QStringLiteral("hello"));
    QCOMPARE(top.value("msg_type").toInt(), int(Notification::Error));
    QCOMPARE(top.value("priority").toInt(), 2);
    QCOMPARE(top.value("isCloseableByAction").toBool(), true);
    auto* object = top.value("notification").value<Notification*>();
    QVERIFY(object);
    QCOMPARE(object->actionCount(), 1);
    // 256 is Qt::UserRole, the first number free for a model's own roles.
    QCOMPARE(m_model->roleNames().value(256), QByteArray("notification_id"));
    clearModel();
}

// QML hands back raw objects; turning them into holders again must share the
// native holder, or the first holder to go would release an object still held.
void TestNotifications::objectPassedBackSharesItsHolder()
{
    clearModel();
    m_model->setMaxItems(0);
    // Turns null when the object is deleted, which makes the release visible without holding it.
    QPointer<Notification> watched;
    {
        Notification::sptr n = makeNotification(Notification::Info, Notification::DEFAULT, QString());
        watched = n.get();
        NotificationAction::sptr action = NotificationAction::instance("a", NotificationAction::OK, false);
        QVERIFY(n->addAction(action.get()));
        QCOMPARE(n->getAction(action->actionId()), action);
        // Two holders: the local variable and the one inside the notification. Had the raw pointer
        // started a holder of its own, the count would still be 1.
        QCOMPARE(action.use_count(), 2L);

        QVERIFY(notificationQueue->push(n.get()));
        QCOMPARE(notificationQueue->getNotification(n->notificationId()).second, n);
        // Again two, the local variable and the queue; the copy returned by getNotification ended
        // with its statement.
        QCOMPARE(n.use_count(), 2L);
        // Native ownership keeps the garbage collector from deleting an object that holders still
        // share.
        QCOMPARE(QQmlEngine::objectOwnership(n.get()), QQmlEngine::CppOwnership);
    }
    // The queue still holds it: nothing may have been released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watched);
    // The returned holder is the last one and ends with this statement. Deletion waits for a
    // deferred delete event, which the next line delivers.
    QVERIFY(notificationQueue->extract(watched->notificationId()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!watched);
    clearModel();
}

KV_TEST_MAIN_GUI(TestNotifications)
#include "tst_notifications.moc"
