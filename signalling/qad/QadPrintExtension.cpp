/*
 * Two independent exchanges run here, each with its own map of unfinished work. An activation
 * request waits in m_activations, keyed by JID, until the host application reports back and the
 * stored command can be answered. A file waits in m_files under a generated task id, which travels
 * in the print_file request, comes back in the console's answer, and then serves as the
 * description of the file offer so that the finished transfer can be matched. Entries are removed
 * before the outcome is passed on, so each is reported once.
 */
#include "signalling/qad/QadPrintExtension.h"

#include "signalling/qad/QadSession.h"
#include "signalling/qad/QadSessionManager.h"
#include "signalling/stanzas/QadCommandNames.h"

namespace remote::qad {

using N = QadCommandNames;

namespace {

QJsonObject withResult(QJsonObject body, const QString& result)
{
    // The body is a copy, so the answer repeats the request's fields and the caller's object stays
    // as it was.
    body.insert(N::QAD_ACTION_RESULT_FIELD, result);
    return body;
}

} // namespace

void QadPrintExtension::init(std::shared_ptr<QadSessionManager> manager)
{
    // Printing goes from a managed computer to the technician: host side only.
    m_enabled = manager && manager->role() == proto::SessionManager::ROLE_HOST;
    m_manager = manager;
}

bool QadPrintExtension::onQadActionRequest(const std::shared_ptr<QadSession>& session, const QadCommandIq& iq,
                                           const QJsonObject& body)
{
    // False leaves other actions to the next extension. Once the action matches, the method
    // returns true even when it refuses, because the refusal is itself the answer.
    if (body.value(N::QAD_ACTION_FIELD).toString().trimmed() != N::QAD_ACTION_PRINT_ACTIVATE)
        return false;
    // An empty result at the end means that the activation was handed on and
    // onPrintActivateFinished will answer later; a filled one is sent straight away.
    QString result;
    if (!m_enabled) {
        result = N::QAD_ACTION_RESULT_ERROR;
    } else if (!QadSession::hasConfigPrintingSupport(session->config())) {
        result = N::QAD_ACTION_RESULT_DENIED;
    } else {
        const QString printerType = body.value(N::QAD_PRINTER_TYPE_FIELD).toString().trimmed();
        if (printerType.compare(N::QAD_PRINTER_TYPE_PDF, Qt::CaseInsensitive) == 0
            || printerType.compare(N::QAD_PRINTER_TYPE_XPS, Qt::CaseInsensitive) == 0) {
            // The type is passed on in the console's own spelling, as only the comparison ignores
            // case.
            if (!activateRemotePrinting(session->peerJid(), session->user(), printerType, iq, body))
                result = N::QAD_ACTION_RESULT_INPROGRESS;
        } else {
            result = N::QAD_ACTION_RESULT_NOT_SUPPORTED;
        }
    }
    if (!result.isEmpty())
        session->sendQadActionResponse(iq, withResult(body, result));
    return true;
}

bool QadPrintExtension::activateRemotePrinting(const QString& jid, const QString& user, const QString& printerType,
                                               const QadCommandIq& iq, const QJsonObject& body)
{
    // One activation per JID may be pending. A second request would overwrite the stored command,
    // and the first would then get no answer.
    if (m_activations.contains(jid))
        return false;
    // Stored before the signal, because a directly connected slot may call onPrintActivateFinished
    // before emit returns.
    m_activations.insert(jid, qMakePair(iq, body));
    emit sigPrintActivate(jid, user, printerType);
    return true;
}

void QadPrintExtension::onPrintActivateFinished(QString jid, bool status)
{
    const auto it = m_activations.find(jid);
    if (it == m_activations.end())
        return;
    // Command and body are copied out, since erasing the entry destroys the originals. Erasing
    // comes before the manager and session checks, so the JID can activate again even if nobody is
    // left to answer.
    const auto [iq, body] = it.value();
    m_activations.erase(it);
    auto manager = m_manager.lock();
    if (!manager)
        return;
    if (auto session = manager->getSessionByJid(jid))
        session->sendQadActionResponse(iq, withResult(body, status ? N::QAD_ACTION_RESULT_OK : N::QAD_ACTION_RESULT_ERROR));
}

void QadPrintExtension::onStartTransferFile(QString jid, QString pathName, QString description)
{
    // The counter makes the id unique within this object: the first file gets the prefix followed
    // by 0, the next by 1.
    const QString taskId = N::QAD_PRINT_FILEID__FIELD + QString::number(m_taskCounter++);
    const QJsonObject body{{N::QAD_ACTION_FIELD, N::QAD_ACTION_PRINT_FILE},
                           {N::QAD_DESCRIPTION_FIELD, description},
                           {N::QAD_TASKID_FIELD, taskId}};
    auto manager = m_manager.lock();
    auto session = manager ? manager->getSessionByJid(jid) : nullptr;
    // With no session the host application hears of the failure at once, and no task is stored.
    if (!session) {
        emit sigTransferFileFinished(jid, pathName, description, false);
        return;
    }
    session->sendQadActionRequest(body);
    m_files.insert(taskId, {taskId, jid, pathName, description});
}

bool QadPrintExtension::onQadActionResponse(const std::shared_ptr<QadSession>& session, const QadCommandIq&,
                                            const QJsonObject& body)
{
    if (body.value(N::QAD_ACTION_FIELD).toString().trimmed() != N::QAD_ACTION_PRINT_FILE)
        return false;
    // A missing or unknown result counts as a refusal.
    const bool ok = body.value(N::QAD_ACTION_RESULT_FIELD).toString() == N::QAD_ACTION_RESULT_OK;
    proceedTransferFile(session->peerJid(), body.value(N::QAD_TASKID_FIELD).toString(), ok);
    return true;
}

void QadPrintExtension::proceedTransferFile(const QString& jid, const QString& taskId, bool ok)
{
    const auto it = m_files.constFind(taskId);
    if (it == m_files.constEnd())
        return;
    auto manager = m_manager.lock();
    // The offer is started last in the chain, so none goes out if an earlier check fails. On
    // success the task stays in m_files until onQadFileTransfer closes it.
    if (it->jid == jid && ok && manager && manager->startTransferFile(jid, taskId, it->pathName))
        return;
    finishTransferFile(jid, taskId, false);
}

bool QadPrintExtension::onQadFileTransfer(const std::shared_ptr<QadSession>& session, const QString& taskId,
                                          const QString&, bool status)
{
    // The task id arrives here as the description of the finished file offer, the way
    // proceedTransferFile passed it to startTransferFile.
    finishTransferFile(session->peerJid(), taskId, status);
    return true;
}

void QadPrintExtension::finishTransferFile(const QString& jid, const QString& taskId, bool status)
{
    const auto it = m_files.find(taskId);
    if (it == m_files.end())
        return;
    // The copy keeps path and description alive past the erase, and a slot that hands in another
    // file finds this task already gone.
    const FileTransferTask task = it.value();
    m_files.erase(it);
    emit sigTransferFileFinished(jid, task.pathName, task.description, status);
}

} // namespace remote::qad
