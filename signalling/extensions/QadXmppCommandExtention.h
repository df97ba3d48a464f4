#pragma once

#include "signalling/stanzas/QadCommandIq.h"

#include <QHash>
#include <QXmppClientExtension.h>

// Sends command IQs over its client and pairs the answers with the requests
// that wait for them; a missing answer becomes a locally made one after the
// timeout, a request that cannot be sent one at once. Incoming command
// requests leave as sigQadCommand. Lives on the thread of its client.
class QadXmppCommandExtention : public QXmppClientExtension
{
    Q_OBJECT

public:
    QadXmppCommandExtention();
    ~QadXmppCommandExtention() override;

    bool handleStanza(const QDomElement& element) override;

    // Forgets every waiting request; their timers then find nothing.
    void clearPendings();
    int pendingCount() const { return m_pending.size(); }

signals:
    void sigQadCommand(QadCommandIq iq);
    void sigQadCommandResponse(QadCommandIq iq);

public slots:
    void sendQadCommand(QadCommandIq commandIq, int timeout = 0);

private:
    struct Pending
    {
        QString to;
        quint64 serial = 0;
    };

    bool takeAwaitedAnswer(const QString& id, const QString& from);
    void onTimeout(const QString& id, quint64 serial, const QadCommandIq& request);
    void answerLocally(const QadCommandIq& request, int internalError);

    QHash<QString, Pending> m_pending;
    quint64 m_serial = 0;
};
