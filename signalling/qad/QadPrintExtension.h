#pragma once

#include "signalling/qad/QadSessionExtension.h"

#include <QMap>
#include <QPair>

namespace remote::qad {

// Remote printing in a brokered takeover: a console's "print_activate" is
// checked and handed to the host application (sigPrintActivate), which
// reports back (onPrintActivateFinished); files the host application hands
// in (onStartTransferFile) are offered to the console with "print_file" and,
// once it accepts, sent as an XMPP file offer. Prints nothing itself.
class QadPrintExtension : public QadSessionExtension
{
    Q_OBJECT

public:
    struct FileTransferTask
    {
        QString taskId;
        QString jid;
        QString pathName;
        QString description;
    };

    using QadSessionExtension::QadSessionExtension;

    void init(std::shared_ptr<QadSessionManager> manager) override;
    bool onQadActionRequest(const std::shared_ptr<QadSession>& session, const QadCommandIq& iq,
                            const QJsonObject& body) override;
    bool onQadActionResponse(const std::shared_ptr<QadSession>& session, const QadCommandIq& iq,
                             const QJsonObject& body) override;
    bool onQadFileTransfer(const std::shared_ptr<QadSession>& session, const QString& taskId,
                           const QString& filePath, bool status) override;

signals:
    void sigPrintActivate(QString jid, QString user, QString printerType);
    // The first argument carries the session's JID.
    void sigTransferFileFinished(QString sid, QString pathName, QString description, bool status);

public slots:
    void onPrintActivateFinished(QString jid, bool status);
    void onStartTransferFile(QString jid, QString pathName, QString description);

private:
    bool activateRemotePrinting(const QString& jid, const QString& user, const QString& printerType,
                                const QadCommandIq& iq, const QJsonObject& body);
    void proceedTransferFile(const QString& jid, const QString& taskId, bool ok);
    void finishTransferFile(const QString& jid, const QString& taskId, bool status);

    qint64 m_taskCounter = 0;
    std::weak_ptr<QadSessionManager> m_manager;
    bool m_enabled = true;
    QMap<QString, FileTransferTask> m_files;
    QMap<QString, QPair<QadCommandIq, QJsonObject>> m_activations;
};

} // namespace remote::qad
