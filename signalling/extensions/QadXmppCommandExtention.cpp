/*
 * Keeps each outgoing get or set in m_pending, keyed by its id, until something ends the wait. The
 * addressee's answer, the timeout and clearPendings all remove the entry, and whichever comes
 * first makes the others find nothing. Received and locally made answers leave through the same
 * signal, told apart by internalError.
 */
#include "signalling/extensions/QadXmppCommandExtention.h"

#include "remote/signaling/AnswerAddressee.h"
#include "signalling/stanzas/QadResponseIq.h"

#include <QDomElement>
#include <QTimer>
#include <QXmppClient.h>
#include <QtDebug>

namespace {
bool isRequest(QXmppIq::Type type)
{
    return type == QXmppIq::Get || type == QXmppIq::Set;
}
} // namespace

QadXmppCommandExtention::QadXmppCommandExtention()
{
    qRegisterMetaType<QadCommandIq>("QadCommandIq");
}

QadXmppCommandExtention::~QadXmppCommandExtention()
{
    clearPendings();
}

void QadXmppCommandExtention::clearPendings()
{
    m_pending.clear();
}

void QadXmppCommandExtention::sendQadCommand(QadCommandIq commandIq, int timeout)
{
    // Without a connection a request is answered with internalError 2 before this call returns; it
    // gets no entry and no timer.
    if (!client() || !client()->isConnected()) {
        // Only a request waits for an answer; our own answers are just dropped.
        if (isRequest(commandIq.type()))
            answerLocally(commandIq, 2);
        else
            qDebug("Answer %s to %s not sent: not connected", qPrintable(commandIq.id()),
                   qPrintable(commandIq.command()));
        return;
    }
    if (isRequest(commandIq.type())) {
        // The serial tells apart two requests that use the same id, since the later insert
        // replaces the earlier entry.
        const quint64 serial = ++m_serial;
        m_pending.insert(commandIq.id(), Pending{commandIq.to(), serial});
        // A positive argument wins over the IQ's own timeout: 0 with commandIq.timeout 5000 waits
        // 5000 ms. If neither is positive, no timer runs and the entry stays until an answer or
        // clearPendings.
        const int wait = timeout > 0 ? timeout : commandIq.timeout;
        if (wait > 0) {
            const QString id = commandIq.id();
            QTimer::singleShot(wait, this, [this, id, serial, commandIq] { onTimeout(id, serial, commandIq); });
        }
    }
    client()->sendPacket(commandIq);
}

bool QadXmppCommandExtention::handleStanza(const QDomElement& element)
{
    if (element.tagName() != QLatin1String("iq"))
        return false;
    const QString id = element.attribute(QStringLiteral("id"));
    const QString type = element.attribute(QStringLiteral("type"));
    const bool isAnswer = type == QLatin1String("result") || type == QLatin1String("error");
    if (isAnswer) {
        // A request of ours with this id may still wait: an incoming request
        // or an answer from anyone but the addressee does not end it.
        if (!takeAwaitedAnswer(id, element.attribute(QStringLiteral("from"))))
            return false;
        QadCommandIq answer;
        answer.parse(element);
        emit sigQadCommandResponse(answer);
        return true;
    }
    if (!QadCommandIq::isQadCommandIq(element))
        return false;
    QadCommandIq command;
    command.parse(element);
    emit sigQadCommand(command);
    return true;
}

// Erases the entry only after the sender check, so an answer from the wrong entity leaves both the
// request and its timer running.
bool QadXmppCommandExtention::takeAwaitedAnswer(const QString& id, const QString& from)
{
    const auto pending = m_pending.find(id);
    if (pending == m_pending.end())
        return false;
    const QString ownBare = client() ? client()->configuration().jidBare() : QString();
    if (!remote::signaling::isAnswerFromAddressee(pending->to, from, ownBare)) {
        qWarning("Answer %s comes from another entity than the request went to; ignored", qPrintable(id));
        return false;
    }
    m_pending.erase(pending);
    return true;
}

void QadXmppCommandExtention::onTimeout(const QString& id, quint64 serial, const QadCommandIq& request)
{
    const auto pending = m_pending.find(id);
    // If one id was sent with serial 1 and again with serial 2, the first timer finds serial 2
    // here and leaves the newer request alone.
    if (pending == m_pending.end() || pending->serial != serial)
        return;
    // Erased before the signal goes out, so a slot that sends the same id again does not lose its
    // new entry.
    m_pending.erase(pending);
    qDebug("Command %s %s timed out", qPrintable(id), qPrintable(request.command()));
    answerLocally(request, 1);
}

void QadXmppCommandExtention::answerLocally(const QadCommandIq& request, int internalError)
{
    // Code 1 stands for a timeout and 2 for a request that could not be sent.
    QadResponseIq answer(request, request.body());
    answer.internalError = internalError;
    emit sigQadCommandResponse(answer);
}
