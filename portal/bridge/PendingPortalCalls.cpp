/*
 * Matches answers to callbacks by id and gives each waiting call its own timer. An answer, a
 * timeout and close() all end in finish(), which removes the entry before it runs the callback;
 * whichever comes second finds nothing, and so no callback runs twice.
 */
#include "portal/bridge/PendingPortalCalls.h"

#include "foundation/common/Identifiers.h"
#include "portal/bridge/PortalRequestWords.h"

#include <QTimerEvent>
#include <QtDebug>

namespace portal {

PendingPortalCalls::PendingPortalCalls(QObject* parent)
    : QObject(parent)
    , m_timeoutMs(request::DefaultTimeoutMs)
{
}

PendingPortalCalls::~PendingPortalCalls()
{
    close();
}

QString PendingPortalCalls::add(const QString& kind, Callback callback)
{
    if (m_closed) {
        callback(QJsonObject());
        return QString();
    }
    const QString id = common::createUniqueId();
    Call call{kind, std::move(callback), startTimer(m_timeoutMs)};
    // The reverse table lets timerEvent(), which knows only the timer, find the call.
    m_idByTimer.insert(call.timerId, id);
    m_calls.insert(id, std::move(call));
    return id;
}

bool PendingPortalCalls::answer(const QString& id, const QJsonObject& answer)
{
    if (finish(id, answer))
        return true;
    qDebug().noquote() << "portal answer for an unknown or finished request:" << id;
    return false;
}

bool PendingPortalCalls::finish(const QString& id, const QJsonObject& answer)
{
    auto it = m_calls.find(id);
    if (it == m_calls.end())
        return false;
    // Out of the table before the callback runs: it may call again.
    Call call = std::move(it.value());
    m_calls.erase(it);
    m_idByTimer.remove(call.timerId);
    killTimer(call.timerId);
    call.callback(answer);
    return true;
}

void PendingPortalCalls::close()
{
    // Set before the loop, so a callback that adds a call is answered at once and cannot prolong
    // it.
    m_closed = true;
    // Takes the first entry afresh each round, since a callback may change the table and
    // invalidate an iterator.
    while (!m_calls.isEmpty()) {
        // A copy, because finish() erases the entry that holds the key.
        const QString id = m_calls.constBegin().key();
        qDebug().noquote() << "portal request" << m_calls.constBegin()->kind << "ends unanswered";
        finish(id, QJsonObject());
    }
}

void PendingPortalCalls::timerEvent(QTimerEvent* event)
{
    const QString id = m_idByTimer.value(event->timerId());
    const auto it = m_calls.constFind(id);
    if (it == m_calls.constEnd()) {
        // QObject timers repeat, so one without a call has to be stopped here.
        killTimer(event->timerId());
        return;
    }
    qWarning().noquote() << "portal request" << it->kind << "got no answer within" << m_timeoutMs << "ms";
    finish(id, QJsonObject());
}

} // namespace portal
