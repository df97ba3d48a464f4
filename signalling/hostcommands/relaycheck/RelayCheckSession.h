#pragma once

#include "signalling/hostcommands/relaycheck/QObjectQadDeleteLater.h"
#include "signalling/hostcommands/relaycheck/StunSocketClient.h"
#include "signalling/stanzas/QadCommandIq.h"

#include <QJsonObject>
#include <QTimer>

// One relay check at a time against one server: a worker that talks to the
// server, a limit of 5000 ms, the worker's log, and exactly one result per
// check, built while the worker still exists. Busy exactly while a worker
// exists; the worker leaves through deleteLater, since a check ends inside
// the worker's own signals. The subclass gives the words of its kind of
// check, makes and starts its worker and emits the result on its own signal.
//
// GUI thread.
class RelayCheckSession : public QObject
{
    Q_OBJECT

public:
    ~RelayCheckSession() override;

    bool isBusy() const { return bool(m_worker); }
    static void makeBusyResponse(QJsonObject& result);

    // The request that started the running check.
    void setPendingRequest(const QadCommandIq& iq) { m_pendingRequest = iq; }
    const QadCommandIq& pendingRequest() const { return m_pendingRequest; }

protected:
    struct Words
    {
        QString hostField;
        QString portField;
        const char* successDebugLine;
        QString failError;
        QString emptyWorkerError;
    };

    RelayCheckSession(const Words& words, QObject* parent);

    // Starts a check of the literal address ip (port 0: the standard port)
    // or answers at once: busy, or a bad address.
    void startCheck(const QString& ip, short port, const QString& user, const QString& password);
    StunSocketClient* worker() const { return m_worker.get(); }

    // A new worker with its success and failure signals connected to
    // onWorkerOk and onWorkerFail.
    virtual StunSocketClient* createWorker() = 0;
    virtual void startWorker() = 0;
    // The fields the worker found, added to the result while it exists.
    virtual void addWorkerFields(QJsonObject& result) const = 0;
    virtual void emitResult(const QJsonObject& result) = 0;

protected slots:
    void onWorkerOk();
    void onWorkerFail();

private slots:
    void onWorkerLogMessage(QXmppLogger::MessageType type, const QString& message);
    void onWorkerTimeout();

private:
    void makeBaseResponse(QJsonObject& result) const;
    // Ends the running check with the given error text, empty for success.
    void endCheck(const QString& error);
    void releaseWorker();

    const Words m_words;
    QString m_log;
    QTimer m_timer;
    QadDeleteLaterPtr<StunSocketClient> m_worker;
    QHostAddress m_serverAddress;
    quint16 m_serverPort = 0;
    QadCommandIq m_pendingRequest;
};
