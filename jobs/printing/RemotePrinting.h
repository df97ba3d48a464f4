#pragma once

#include "jobs/host/JobHost.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class QadCommandIq;
class QXmppTransferJob;
class QXmppTransferManager;
class XmppClientManager;

namespace jobs {

// Remote printing of one signalling takeover: documents printed on the
// device come out on this console's printer. GUI thread.
//
//  1. activate(): action_qad "print_activate" with the printer type of the
//     print settings ("pdf", or "xps"), read once for the job;
//  2. the device's action_qad "print_file" {description, task_id} is
//     answered "ok" (only when it comes from the device);
//  3. the device then offers the file over XMPP, with the task id as its
//     description; it is accepted only for a task answered "ok", saved
//     under a name of our own with the type's extension in a private
//     folder, and handed to the print spooler only when it is a document
//     of that type ("%PDF-", or a ZIP package for xps). Anything else is
//     deleted unopened.
class RemotePrinting : public QObject
{
    Q_OBJECT

public:
    static inline const QString kJobName = QStringLiteral("Remote Printer Job");

    explicit RemotePrinting(JobHost* host, QObject* parent = nullptr);
    ~RemotePrinting() override;

    void activate(const std::shared_ptr<XmppClientManager>& xmpp, const QString& deviceJid, const QString& sessionKey);
    // An action of the job's session from the device; false for one that
    // is not about printing.
    bool handleAction(const QadCommandIq& iq, const QJsonObject& body);
    // The same from another sender: a print file is refused.
    void refuse(const QadCommandIq& iq, const QJsonObject& body);
    // An answer to one of our requests; false when it is not one.
    bool handleResponse(const QadCommandIq& iq);

    bool isActivated() const { return !m_sessionKey.isEmpty(); }
    JobHost::PrintFormat format() const { return m_format; }
    // The private folder of the received files; empty before the first.
    QString folder() const { return m_folder; }

private:
    void answerPrintFile(const QadCommandIq& iq, const QJsonObject& body, const QString& result);
    void onOffer(QXmppTransferJob* transfer);
    bool ensureFolder();
    void onReceived(QXmppTransferJob* transfer, const QString& path);
    bool isDocument(const QString& path) const;
    QString extension() const;

    JobHost* m_host;
    std::weak_ptr<XmppClientManager> m_xmpp;
    QPointer<QXmppTransferManager> m_transfers;
    QString m_deviceJid;
    QString m_sessionKey;
    QString m_activateId;
    JobHost::PrintFormat m_format = JobHost::PrintFormat::Pdf;
    QString m_printer;
    bool m_keepFiles = false;
    // Print files answered "ok" whose offer has not come.
    QSet<QString> m_acceptedTasks;
    QString m_folder;
};

} // namespace jobs
