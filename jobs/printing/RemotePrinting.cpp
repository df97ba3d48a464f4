/*
 * Lets a device print through this console during one takeover session. Activation fixes the
 * printer settings, the device's address and the session key, then tells the device which file
 * type to send. A print request that is answered "ok" leaves its task id in m_acceptedTasks, and a
 * later file offer must use up such an id before anything is written. The received file is closed,
 * checked for its signature and passed to the host's printing; failed or wrong files are removed.
 * An object serves a single session, so a restart needs a new one.
 */
#include "jobs/printing/RemotePrinting.h"

#include "foundation/common/BareJid.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/PrintSettings.h"
#include "jobs/takeover/QadRequests.h"
#include "signalling/manager/XmppClientManager.h"
#include "signalling/stanzas/QadCommandNames.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmppTransferManager.h>
#include <QtDebug>

namespace jobs {

using Names = QadCommandNames;

namespace {

constexpr int kActivateTimeoutMs = 30000;
const QByteArray kPdfMagic = QByteArrayLiteral("%PDF-");
// An XPS document is a ZIP package, so its first bytes show only the container, not what is packed
// inside.
const QByteArray kZipMagic = QByteArrayLiteral("PK\x03\x04");

// A missing or non-string action comes back as an empty string, which matches no print action.
QString actionOf(const QJsonObject& body)
{
    return body.value(Names::QAD_ACTION_FIELD).toString().trimmed();
}

} // namespace

RemotePrinting::RemotePrinting(JobHost* host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
}

// QDir::rmdir removes a directory only when it is empty, so the contents need no check here. An
// empty m_folder means that none was made.
RemotePrinting::~RemotePrinting()
{
    // Only an empty folder goes: kept print files stay.
    if (!m_folder.isEmpty())
        QDir().rmdir(m_folder);
}

// One string serves both as the printer type announced to the device and as the suffix of the
// saved file, so the two cannot differ.
QString RemotePrinting::extension() const
{
    return m_format == JobHost::PrintFormat::Xps ? Names::QAD_PRINTER_TYPE_XPS : Names::QAD_PRINTER_TYPE_PDF;
}

// --- activation ---

void RemotePrinting::activate(const std::shared_ptr<XmppClientManager>& xmpp, const QString& deviceJid,
                              const QString& sessionKey)
{
    // The session key doubles as the activation mark. A second call returns here and leaves the
    // first session's key, printer and format in place.
    if (!xmpp || isActivated())
        return;
    settings::PrintSettings print;
    settings::Configuration::instance()->getPrintSettings(print);
    m_format = print.isXpsFileType() ? JobHost::PrintFormat::Xps : JobHost::PrintFormat::Pdf;
    m_printer = print.defaultPrinterName;
    m_keepFiles = print.keepPrintFile;
    m_xmpp = xmpp;
    m_deviceJid = deviceJid;
    m_sessionKey = sessionKey;

    // The offer signal is connected before the request goes out, so an offer cannot arrive with
    // nobody listening. The pointer may be null, and activation then goes on without file
    // transfers.
    m_transfers = xmpp->getTransferManager(deviceJid);
    if (m_transfers)
        connect(m_transfers, &QXmppTransferManager::fileReceived, this, &RemotePrinting::onOffer);
    const QadCommandIq request = qadRequest(deviceJid, QadCommandIq::CMD_ACTION_QAD,
                                            {{Names::QAD_SESSION_KEY_FIELD, sessionKey},
                                             {Names::QAD_ACTION_FIELD, Names::QAD_ACTION_PRINT_ACTIVATE},
                                             {Names::QAD_PRINTER_TYPE_FIELD, extension()}});
    // Kept before sending, because handleResponse() recognises the answer by this id alone.
    m_activateId = request.id();
    qInfo("Remote printing: print_activate \"%s\"", qPrintable(extension()));
    xmpp->sendQadCommand(request, kActivateTimeoutMs);
}

bool RemotePrinting::handleResponse(const QadCommandIq& iq)
{
    // Without the empty test, a stanza with an empty id would match while no request is pending.
    if (m_activateId.isEmpty() || iq.id() != m_activateId)
        return false;
    // Cleared at once, so a repeated answer with the same id is no longer taken as ours.
    m_activateId.clear();
    const QJsonObject body = commandBodyToJson(iq);
    const QString result = body.value(Names::QAD_ACTION_RESULT_FIELD).toString();
    // The key is compared only when an answer came; a request without one falls through to the
    // second branch. The outcome is logged and changes no state.
    if (iq.internalError == 0 && body.value(Names::QAD_SESSION_KEY_FIELD).toString() != m_sessionKey)
        qWarning("Remote printing: the answer to print_activate names another session");
    else if (iq.internalError != 0 || result != Names::QAD_ACTION_RESULT_OK)
        qWarning("Remote printing is not active on the device (%s)",
                 iq.internalError != 0 ? "no answer" : qPrintable(result.left(32)));
    else
        qInfo("Remote printing is active on the device");
    return true;
}

// --- print files ---

bool RemotePrinting::handleAction(const QadCommandIq& iq, const QJsonObject& body)
{
    if (actionOf(body) != Names::QAD_ACTION_PRINT_FILE)
        return false;
    const QString task = body.value(Names::QAD_TASKID_FIELD).toString();
    // A denied request still returns true: the action was about printing and has been answered, so
    // the caller must not log it as unexpected.
    if (!isActivated() || task.isEmpty()) {
        answerPrintFile(iq, body, Names::QAD_ACTION_RESULT_DENIED);
        return true;
    }
    // Stored before the "ok" is sent, so the offer that follows finds its task. The set keeps an
    // id once: two requests for task "7" before an offer allow one file, not two.
    m_acceptedTasks.insert(task);
    qInfo("Remote printing: print file %s accepted", qPrintable(task.left(64)));
    answerPrintFile(iq, body, Names::QAD_ACTION_RESULT_OK);
    return true;
}

void RemotePrinting::refuse(const QadCommandIq& iq, const QJsonObject& body)
{
    if (actionOf(body) == Names::QAD_ACTION_PRINT_FILE)
        answerPrintFile(iq, body, Names::QAD_ACTION_RESULT_DENIED);
}

void RemotePrinting::answerPrintFile(const QadCommandIq& iq, const QJsonObject& body, const QString& result)
{
    // The client is held weakly, so an answer is dropped once the client is gone.
    const auto xmpp = m_xmpp.lock();
    if (!xmpp)
        return;
    // The device finds the session of an answer by its key.
    const QJsonObject answer{{Names::QAD_SESSION_KEY_FIELD, body.value(Names::QAD_SESSION_KEY_FIELD)},
                             {Names::QAD_ACTION_FIELD, Names::QAD_ACTION_PRINT_FILE},
                             {Names::QAD_TASKID_FIELD, body.value(Names::QAD_TASKID_FIELD)},
                             {Names::QAD_ACTION_RESULT_FIELD, result}};
    xmpp->sendQadCommandResponse(iq, QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
}

void RemotePrinting::onOffer(QXmppTransferJob* transfer)
{
    // Offers from other bare JIDs are left alone, neither accepted nor aborted. A different
    // resource of the same device passes.
    if (!transfer || !common::sameBareJid(transfer->jid(), m_deviceJid))
        return;
    // deleteLater waits for the event loop, so the second slot on this signal, connected below,
    // can still read the transfer's error.
    connect(transfer, &QXmppTransferJob::finished, transfer, &QObject::deleteLater);
    const QString task = transfer->fileInfo().description();
    // remove() tests and consumes the id in one step. A second offer with the same description is
    // therefore refused unless the device asks again.
    if (!m_acceptedTasks.remove(task)) {
        qWarning("Remote printing: a file offer for no accepted print file; refused");
        transfer->abort();
        return;
    }
    if (!ensureFolder()) {
        transfer->abort();
        return;
    }
    // The offered name is never a path here: the file gets a name of ours.
    const QString path =
        QDir(m_folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('.') + extension());
    // The transfer owns the file object, so it stays valid for as long as data can be written to
    // it.
    auto* file = new QFile(path, transfer);
    // NewOnly makes the open fail if the path already exists, so no existing file is overwritten.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning("Remote printing: cannot write a print file: %s", qPrintable(file->errorString()));
        transfer->abort();
        return;
    }
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Closing flushes the buffered data first, so the signature check and the printer see the
    // whole file.
    connect(transfer, &QXmppTransferJob::finished, this, [this, transfer, file, path] {
        file->close();
        onReceived(transfer, path);
    });
    transfer->accept(file);
}

bool RemotePrinting::ensureFolder()
{
    // A folder that was deleted in the meantime is made anew, and m_folder then names the new one.
    if (!m_folder.isEmpty() && QDir(m_folder).exists())
        return true;
    // Made owner-only (0700); kept when the job ends, as kept files are.
    QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("korvinal-print-XXXXXX")));
    if (!folder.isValid()) {
        qWarning("Remote printing: no folder for print files: %s", qPrintable(folder.errorString()));
        return false;
    }
    // Otherwise the destructor of the local QTemporaryDir would delete the folder on return.
    folder.setAutoRemove(false);
    m_folder = folder.path();
    return true;
}

void RemotePrinting::onReceived(QXmppTransferJob* transfer, const QString& path)
{
    // A broken transfer can leave a partial file, which is removed before its content is looked
    // at.
    if (transfer->error() != QXmppTransferJob::NoError) {
        qWarning("Remote printing: the print file did not arrive (error %d)", int(transfer->error()));
        QFile::remove(path);
        return;
    }
    if (!isDocument(path)) {
        qWarning("Remote printing: the print file is no %s document; deleted", qPrintable(extension()));
        QFile::remove(path);
        return;
    }
    qInfo("Remote printing: a %s file goes to the printer", qPrintable(extension()));
    // The last argument is the keep setting inverted: keepPrintFile true passes false.
    if (m_host)
        m_host->printFile(m_format, m_printer, kJobName, path, !m_keepFiles);
}

// Eight bytes cover both signatures, five for PDF and four for ZIP. An empty, shorter or
// unreadable file simply fails the test.
bool RemotePrinting::isDocument(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(8);
    return head.startsWith(m_format == JobHost::PrintFormat::Xps ? kZipMagic : kPdfMagic);
}

} // namespace jobs
