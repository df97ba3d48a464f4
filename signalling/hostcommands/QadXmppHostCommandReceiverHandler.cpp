/*
 * Carries out host commands and sends their results back over the client. handleCommand filters by
 * command name, then by sender, and passes the IQ and its JSON body to one slot per command.
 * Settings and host info are answered within that call, and check_turn when QadStun emits a
 * result. log_event is acknowledged at once, and its outcome follows as a file transfer or a
 * failure notice after the pool task has finished.
 */
#include "signalling/hostcommands/QadXmppHostCommandReceiverHandler.h"

#include "foundation/common/Version.h"
#include "foundation/settings/HuxSettings.h"
#include "signalling/client/QadXmppClientBase.h"
#include "signalling/hostcommands/HostCommandFields.h"
#include "signalling/hostcommands/LogCollectTask.h"
#include "signalling/hostcommands/QadStun.h"
#include "signalling/jid/QadXmppConnectionInfo.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QFile>
#include <QJsonDocument>
#include <QThreadPool>
#include <QUrl>
#include <QXmppTransferManager.h>
#include <QtDebug>

namespace {
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
} // namespace

// The parent argument is ignored, so no QObject parent deletes the handler and its owner has to.
// The QadStun is a child and goes with it.
QadXmppHostCommandReceiverHandler::QadXmppHostCommandReceiverHandler(QadXmppClientBase* client, QObject*)
    : QObject(nullptr)
    , m_client(client)
    , m_stun(new QadStun(this))
{
    connect(m_stun, &QadStun::sigAllocateResult, this, &QadXmppHostCommandReceiverHandler::onAllocateResult);
    connect(m_stun, &QadStun::sigStunResolveResult, this, &QadXmppHostCommandReceiverHandler::onStunResolveResult);
}

QadXmppHostCommandReceiverHandler::~QadXmppHostCommandReceiverHandler() = default;

// Needs both the company and the server domain to match. An empty own company or domain matches
// nobody, so as long as the client's connection info lacks either, every sender counts as foreign.
// The domain is compared without regard to case, the company exactly.
bool QadXmppHostCommandReceiverHandler::isSenderOfOwnCompany(const QString& from) const
{
    if (!m_client)
        return false;
    const QadXmppClientPointInfo own = m_client->getConnectionState().point;
    const QadXmppClientPointInfo sender = QadXmppConnectionInfo::parseJid(from);
    // The company label alone is not enough: another server may use the same labels.
    return !own.company.isEmpty() && sender.company == own.company && !own.domain.isEmpty() &&
           sender.domain.compare(own.domain, Qt::CaseInsensitive) == 0;
}

// Returns false only for commands outside these four, which leaves them to another handler. A
// foreign sender's command returns true: it counts as handled, but nothing is carried out and no
// answer goes out.
bool QadXmppHostCommandReceiverHandler::handleCommand(const QadCommandIq& iq)
{
    const QString& command = iq.command();
    if (command != QadCommandIq::CMD_SETTINGS_EVENT && command != QadCommandIq::CMD_LOG_EVENT &&
        command != QadCommandIq::CMD_HOST_INFO && command != QadCommandIq::CMD_CHECK_TURN)
        return false;
    // Has to stay ahead of the dispatch, because the slots below do not check the sender
    // themselves and one of them writes settings.
    if (!isSenderOfOwnCompany(iq.from())) {
        qDebug().noquote() << QStringLiteral("Host command of a foreign sender ignored: ") + command +
                                  QStringLiteral(" from ") + iq.from();
        return true;
    }
    const QJsonObject json = commandBodyToJson(iq);
    if (command == QadCommandIq::CMD_SETTINGS_EVENT) {
        // Only a get reads without writing; any other IQ type takes the writing path.
        if (iq.type() == QXmppIq::Get)
            onGetSettingsCommandReceived(iq, json);
        else
            onSetSettingsCommandReceived(iq, json);
    } else if (command == QadCommandIq::CMD_LOG_EVENT) {
        onGetHostLogsCommandReceived(iq, json);
    } else if (command == QadCommandIq::CMD_HOST_INFO) {
        onGetHostInfoCommandReceived(iq, json);
    } else {
        onCheckTurnCommandReceived(iq, json);
    }
    return true;
}

// Declines every response, including one to the failure notice that onLogCollectTaskFinished
// sends.
bool QadXmppHostCommandReceiverHandler::handleResponse(const QadCommandIq&)
{
    return false;
}

// Only swaps the client pointer and connects no signal; commands have to be passed in through
// handleCommand.
void QadXmppHostCommandReceiverHandler::connectCommandHandler(QadXmppClientBase* client)
{
    if (client != m_client)
        m_client = client;
}

void QadXmppHostCommandReceiverHandler::disconnectCommandHandler()
{
    if (m_client)
        disconnect(m_client);
}

void QadXmppHostCommandReceiverHandler::connectResponseHandler(QadXmppClientBase*) {}

void QadXmppHostCommandReceiverHandler::disconnectResponseHandler()
{
    if (m_client)
        disconnect(m_client);
}

// Drops the answer when the client is already gone, which can happen for results that arrive late.
void QadXmppHostCommandReceiverHandler::answer(const QadCommandIq& iq, const QJsonObject& body)
{
    if (m_client)
        m_client->sendQadCommandResponse(iq, compact(body));
}

// Reads the settings from the store on each call, so the answer to a set shows what is stored
// after the write and not an echo of the request.
void QadXmppHostCommandReceiverHandler::sendSettings(const QadCommandIq& iq, const char* debugPrefix)
{
    const QJsonObject settings = QJsonObject::fromVariantMap(
        HuxSettings::readSettingsAsVariantMap(common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT));
    qDebug().noquote() << QLatin1String(debugPrefix) + compact(settings);
    answer(iq, settings);
}

void QadXmppHostCommandReceiverHandler::onGetSettingsCommandReceived(QadCommandIq iq, QJsonObject)
{
    sendSettings(iq, "onGetSettingsCommandReceived data:");
}

void QadXmppHostCommandReceiverHandler::onSetSettingsCommandReceived(QadCommandIq iq, QJsonObject json)
{
    // The write must come before sendSettings, or the answer would show the old values.
    HuxSettings::writeSettings(json, common::ver::COMPANY_NAME, common::ver::PRODUCT_NAME_SHORT);
    sendSettings(iq, "onSetSettingsCommandReceived data:");
}

void QadXmppHostCommandReceiverHandler::onGetHostInfoCommandReceived(QadCommandIq iq, QJsonObject)
{
    if (!m_client)
        return;
    const QJsonObject info = QJsonObject::fromVariantMap(m_client->getHostInfo());
    qDebug().noquote() << QStringLiteral("onGetHostInfoCommandReceived data:") + compact(info);
    answer(iq, info);
}

void QadXmppHostCommandReceiverHandler::onGetHostLogsCommandReceived(QadCommandIq iq, QJsonObject json)
{
    // This only confirms that the request arrived, before any collecting starts. The requester
    // learns the outcome separately, under the same log event id.
    answer(iq, QJsonObject{{hostcommands::LOG_EVENT_ID_FIELD, iq.id()},
                           {hostcommands::RESULT_FIELD, hostcommands::RESULT_OK}});
    // Arguments that are missing or not a string become an empty string.
    const QJsonValue args = json.value(hostcommands::ARGS_FIELD);
    auto* task = new LogCollectTask(iq.from(), LogCollectTask::TASK_NAME, iq.id(),
                                    args.isString() ? args.toString() : QString());
    // Connected before the start, since the task could otherwise finish unheard. The queued
    // connection moves the call from the pool thread to this object's thread, where m_client is
    // used, and copies the arguments, so they outlast the task.
    connect(task, &LogCollectTask::finished, this, &QadXmppHostCommandReceiverHandler::onLogCollectTaskFinished,
            Qt::QueuedConnection);
    // The pool deletes the task after run, as auto-deletion is QRunnable's default, so the pointer
    // must not be used after this line.
    QThreadPool::globalInstance()->start(task, 0);
}

// Offers the file when the result is 0 and the file exists; otherwise tells the requester why
// there is none.
void QadXmppHostCommandReceiverHandler::onLogCollectTaskFinished(QString jid, QString logEventId, int result,
                                                                 QString resultFile)
{
    qDebug().noquote() << QStringLiteral("Log collected for ") + jid + QStringLiteral(" id:") + logEventId +
                              QStringLiteral("result: ") + QString::number(result);
    if (!m_client)
        return;
    if (!resultFile.isEmpty() && QFile::exists(resultFile) && result == 0) {
        // The file has to stay on disk during the transfer, so its removal waits for the job's
        // finished signal.
        if (QXmppTransferJob* job = m_client->sendFile(jid, resultFile, logEventId))
            connect(job, &QXmppTransferJob::finished, this, &QadXmppHostCommandReceiverHandler::onTransferJobFinished,
                    Qt::DirectConnection);
        return;
    }
    // Keeps the reported code above zero: result 3 stays 3, -1 becomes 2, and 0 without an
    // existing file becomes 4.
    const int code = result == 0 ? 4 : (result < 0 ? 2 : result);
    QadCommandIq notice;
    notice.setType(QXmppIq::Set);
    notice.setTo(jid);
    notice.setCommand(QadCommandIq::CMD_LOG_EVENT);
    notice.setData(QJsonObject{{hostcommands::TYPE_FIELD, hostcommands::TYPE_ERROR},
                               {hostcommands::INFO_FIELD, hostcommands::INFO_FILE_OFFER},
                               {hostcommands::LOG_EVENT_ID_FIELD, logEventId},
                               {hostcommands::RET_CODE_FIELD, code}});
    m_client->sendQadCommand(notice, 0);
}

// Removes the collected file however the transfer ended, since the job's outcome is not looked at.
void QadXmppHostCommandReceiverHandler::onTransferJobFinished()
{
    auto* job = qobject_cast<QXmppTransferJob*>(sender());
    if (!job)
        return;
    const QUrl url = job->localFileUrl();
    // A URL that is not a local file gives an empty path, and nothing is removed.
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    // The job is still emitting the signal that led here, so it may only be deleted later.
    job->deleteLater();
}

// Missing text fields become empty strings and are passed on as such.
void QadXmppHostCommandReceiverHandler::onCheckTurnCommandReceived(QadCommandIq iq, QJsonObject data)
{
    const QString ip = data.value(QadCommandNames::QAD_CHECK_TURN_CHECK_IP_FIELD).toString().trimmed();
    // The port passes through quint16 to keep its 16 bits in a signed short: 40000 becomes -25536,
    // and a cast back to quint16 gives 40000 again. A missing port or one sent as a string gives
    // 0.
    const auto port = short(quint16(data.value(QadCommandNames::QAD_CHECK_TURN_CHECK_PORT_FIELD).toInt()));
    const QString user = data.value(QadCommandNames::QAD_CHECK_TURN_CHECK_USER_FIELD).toString().trimmed();
    const QString password = data.value(QadCommandNames::QAD_CHECK_TURN_CHECK_PWD_FIELD).toString().trimmed();
    const QString type = data.value(QadCommandNames::QAD_CHECK_TURN_CHECK_TYPE_FIELD).toString().trimmed();
    // Every type other than STUN, a missing one included, runs the TURN check.
    if (type == QadCommandNames::QAD_CHECK_TURN_CHECK_TYPE_STUN)
        m_stun->checkStun(ip, port, user, password, iq);
    else
        m_stun->checkTurn(ip, port, user, password, iq);
}

void QadXmppHostCommandReceiverHandler::onAllocateResult(QJsonObject result, QadCommandIq iq)
{
    // Neither a session result nor a busy answer relies on naming its kind itself; the type is set
    // here, replacing any value already under that key.
    result.insert(QadCommandNames::QAD_CHECK_TURN_CHECK_TYPE_FIELD, QadCommandNames::QAD_CHECK_TURN_CHECK_TYPE_TURN);
    answer(iq, result);
}

void QadXmppHostCommandReceiverHandler::onStunResolveResult(QJsonObject result, QadCommandIq iq)
{
    result.insert(QadCommandNames::QAD_CHECK_TURN_CHECK_TYPE_FIELD, QadCommandNames::QAD_CHECK_TURN_CHECK_TYPE_STUN);
    answer(iq, result);
}
