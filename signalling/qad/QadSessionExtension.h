#pragma once

#include "signalling/stanzas/QadCommandIq.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

namespace remote::qad {

class QadSession;
class QadSessionManager;

// An extension of brokered sessions: it is offered action requests, action
// results and finished file offers in turn; true means it took the event
// and later extensions are not asked.
class QadSessionExtension : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void init(std::shared_ptr<QadSessionManager> manager) = 0;
    virtual bool onQadActionRequest(const std::shared_ptr<QadSession>& session, const QadCommandIq& iq,
                                    const QJsonObject& body) = 0;
    virtual bool onQadActionResponse(const std::shared_ptr<QadSession>& session, const QadCommandIq& iq,
                                     const QJsonObject& body) = 0;
    virtual bool onQadFileTransfer(const std::shared_ptr<QadSession>& session, const QString& taskId,
                                   const QString& filePath, bool status) = 0;
};

} // namespace remote::qad
