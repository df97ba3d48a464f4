/*
 * Lets a script wait in place for data from triggers. Activations come in through queued
 * connections and pile up in m_results or, for terminators, m_reasons, also between waits.
 * waitFor() first answers from what is stored, then processes events until a terminator, the time
 * limit, data or the loss of the last trigger ends the wait. answer() turns the outcome into a JS
 * object and empties the results it hands over.
 */
#include "qmlkit/tools/QmlTriggerWaiter.h"

#include "qmlkit/tools/QmlTrigger.h"
#include "qmlkit/tools/QmlWaiter.h"
#include "qmlkit/tools/WaitFlags.h"

#include <QQmlEngine>
#include <QTimer>

namespace qml {

namespace {

const QString kStatus = QStringLiteral("status");
const QString kCode = QStringLiteral("code");
const QString kError = QStringLiteral("error");
const QString kDescription = QStringLiteral("description");
const QString kResult = QStringLiteral("result");
const QString kReasons = QStringLiteral("reasons");

// Null, undefined, plain values and objects of another class all give nullptr, which the connect
// methods report as false.
QmlTrigger* triggerOf(const QJSValue& value)
{
    if (!value.isQObject() || value.isNull())
        return nullptr;
    return qobject_cast<QmlTrigger*>(value.toQObject());
}

// Clears a flag on every way out of a scope.
struct BusyGuard
{
    explicit BusyGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~BusyGuard() { m_flag = false; }
    bool& m_flag;
};

} // namespace

QmlTriggerWaiter::QmlTriggerWaiter(QQmlEngine& engine, QObject* parent)
    : QmlEngineDependant(engine, parent)
{
    // Queued connections copy their arguments through the meta-type system, so QJSValue has to be
    // registered.
    qRegisterMetaType<QJSValue>();
}

QmlTriggerWaiter::~QmlTriggerWaiter()
{
    for (const Record& record : qAsConst(m_triggers)) {
        disconnect(record.destroyed);
        disconnect(record.activated);
    }
    for (const Record& record : qAsConst(m_terminators)) {
        disconnect(record.destroyed);
        disconnect(record.activated);
    }
}

bool QmlTriggerWaiter::connectTrigger(QJSValue trigger)
{
    QmlTrigger* native = triggerOf(trigger);
    return native && connectTrigger(native);
}

bool QmlTriggerWaiter::connectTrigger(QmlTrigger* trigger)
{
    if (!trigger)
        return false;
    Record record;
    record.trigger = trigger;
    record.destroyed = connect(trigger, &QObject::destroyed, this, &QmlTriggerWaiter::triggerDeleted);
    // Queued, so activate() returns before the data is stored; it reaches m_results once events
    // are processed. A trigger connected twice has two records and stores each activation twice.
    record.activated =
        connect(trigger, &QmlTrigger::activated, this, &QmlTriggerWaiter::triggerActivated, Qt::QueuedConnection);
    m_triggers.append(record);
    return true;
}

bool QmlTriggerWaiter::setTermitator(QJSValue trigger)
{
    QmlTrigger* native = triggerOf(trigger);
    if (!native)
        return false;
    Record record;
    record.trigger = native;
    record.destroyed = connect(native, &QObject::destroyed, this, &QmlTriggerWaiter::terminatorDeleted);
    record.activated = connect(native, &QmlTrigger::activated, this, &QmlTriggerWaiter::terminatorActivated,
                               Qt::QueuedConnection);
    m_terminators.append(record);
    return true;
}

void QmlTriggerWaiter::triggerActivated(QJSValue data)
{
    m_results.append(data);
}

void QmlTriggerWaiter::terminatorActivated(QJSValue data)
{
    m_reasons.append(data);
}

void QmlTriggerWaiter::dropRecords(QList<Record>& records, QObject* trigger)
{
    // Runs backwards so that removeAt() does not shift entries still to be checked.
    for (int i = records.size() - 1; i >= 0; --i) {
        // Only the address is compared: when destroyed is emitted, the QmlTrigger part of the
        // object is already gone.
        if (records.at(i).trigger != trigger)
            continue;
        disconnect(records.at(i).destroyed);
        disconnect(records.at(i).activated);
        records.removeAt(i);
    }
}

void QmlTriggerWaiter::triggerDeleted(QObject* trigger)
{
    dropRecords(m_triggers, trigger);
}

void QmlTriggerWaiter::terminatorDeleted(QObject* trigger)
{
    dropRecords(m_terminators, trigger);
}

QJSValue QmlTriggerWaiter::wait()
{
    return waitFor(-1);
}

QJSValue QmlTriggerWaiter::wait(int maxTime)
{
    return waitFor(maxTime);
}

QJSValue QmlTriggerWaiter::waitFor(int maxTime)
{
    // Processing events below can run script code that calls wait() on this object again; that
    // inner call gets BUSY and leaves the stored data alone.
    if (m_busy)
        return answer(Answer::Busy);
    // Nothing empties m_reasons, so once a terminator has fired, later waits end here too.
    if (!m_reasons.isEmpty())
        return answer(Answer::Terminated);
    BusyGuard busy(m_busy);
    if (!m_results.isEmpty())
        return answer(Answer::Ok);
    if (m_triggers.isEmpty())
        return answer(Answer::NoTriggers);
    QQmlEngine* engine = getEngine();
    if (!engine)
        return answer(Answer::NoTriggers);

    // A negative limit, as passed by wait(), means no limit; 0 still starts a timer, which fires
    // as soon as events are processed.
    const bool limited = maxTime >= 0;
    bool timedOut = false;
    QTimer timer(this);
    if (limited) {
        timer.setSingleShot(true);
        timer.setInterval(maxTime);
        connect(&timer, &QTimer::timeout, this, [&timedOut] { timedOut = true; });
    }
    QmlWaiter waiter(*engine);
    if (limited)
        timer.start();
    // Creating the waiter has already run queued work, so data may be stored by now; without this
    // check the loop could block although the answer is there.
    if (!m_results.isEmpty())
        return answer(Answer::Ok);

    for (;;) {
        if (!waiter.processEvents())
            continue;
        // The order settles what wins within one pass: terminator, then timeout, then data. With
        // wait(50), data handled in the same pass as the timeout gives TIMEOUT but stays in
        // m_results for the next wait.
        if (!m_reasons.isEmpty())
            return answer(Answer::Terminated);
        if (limited && timedOut)
            return answer(Answer::Timeout);
        if (!m_results.isEmpty())
            return answer(Answer::Ok);
        if (m_triggers.isEmpty())
            return answer(Answer::AllRemoved);
    }
}

// Keys are positions in order of arrival: values a and b become {"0": a, "1": b}, with no length
// property. The engine must exist, which answer() checks first.
QJSValue QmlTriggerWaiter::indexedObject(const QList<QJSValue>& values) const
{
    QJSValue object = getEngine()->newObject();
    for (int i = 0; i < values.size(); ++i)
        object.setProperty(QString::number(i), values.at(i));
    return object;
}

QJSValue QmlTriggerWaiter::answer(Answer kind)
{
    QQmlEngine* engine = getEngine();
    if (!engine)
        return QJSValue();
    QJSValue result = engine->newObject();
    auto fill = [&result](const char* status, int code, const char* error, const char* description) {
        result.setProperty(kStatus, QString::fromLatin1(status));
        result.setProperty(kCode, code);
        if (error) {
            result.setProperty(kError, QString::fromLatin1(error));
            result.setProperty(kDescription, QString::fromLatin1(description));
        }
    };
    switch (kind) {
    case Answer::Ok:
        fill("OK", 0, nullptr, nullptr);
        result.setProperty(kResult, indexedObject(m_results));
        m_results.clear();
        break;
    case Answer::Timeout:
        fill("ERROR", 1, "TIMEOUT", "Timeout");
        break;
    case Answer::NoTriggers:
        fill("ERROR", 2, "NO_TRIGERS_TO_WAIT", "There are no triggers to wait for");
        break;
    case Answer::AllRemoved:
        fill("ERROR", 3, "ALL_TRIGERS_REMOVED", "All triggers were unexpectedly removed during waiting for them");
        break;
    case Answer::Busy:
        fill("ERROR", 4, "BUSY", "This TriggerWaiter is already in use");
        break;
    case Answer::Terminated:
        fill("TERMINATED", 5, "TERMINATED", "Terminated");
        result.setProperty(kReasons, indexedObject(m_reasons));
        // Data that came in before the terminator is dropped undelivered.
        m_results.clear();
        break;
    }
    return result;
}

} // namespace qml
