#pragma once

#include "signalling/stanzas/QadMessage.h"

#include <QXmppClientExtension.h>

// Sends signalling messages and takes the incoming ones off the client.
class QadMessageExtention : public QXmppClientExtension
{
    Q_OBJECT

public:
    QadMessageExtention();

    // Dropped when the client is not connected.
    void sendQadMessage(const QadMessage& message);
    bool handleStanza(const QDomElement& element) override;

signals:
    void sigQadMessage(QadMessage msg);
};
