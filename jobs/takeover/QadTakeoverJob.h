#pragma once

#include "jobs/takeover/TakeoverJob.h"

#include <QJsonObject>
#include <QMetaObject>
#include <QString>

#include <memory>

class QadCommandIq;

namespace jobs {
class RemotePrinting;
}

// A takeover over the signalling path (variants 1 and 2). With a "lumov"
// link the viewer connects by itself and starts at once. With a "hux" link
// the job sends the device start_qad {session_key, qad_protocol_ver,
// vesk_user, host, timeout, settings} and follows its answer and its
// qad_status commands:
//
//   answer "ok"                remote printing is activated; wait
//   answer "approving"         wait for the user on the device
//   answer "restart_with_lumov" the job ends quietly and a viewer-link
//                              takeover (variant 2) starts
//   answer "denied" / "busy" / "error", qad_status "denied" / "error" /
//   "finish"                   the job ends (after the viewer, if linked)
//   qad_status "ready"         the link gets the qad_token; the viewer starts
//   qad_status "restart"       the job starts over with a new session key
//
// Commands count only from the bare JID start_qad went to and with the
// job's session key. Ending before the device finished the session sends
// action_qad "approval_cancel".
class QadTakeoverJob : public TakeoverJob
{
    Q_OBJECT

public:
    static constexpr int kCommandTimeoutMs = 30000;
    // The approval time asked of the device, in seconds.
    static constexpr int kApprovalTimeoutSeconds = 60;

    QadTakeoverJob();
    ~QadTakeoverJob() override;

    // Empty until start_qad goes out.
    const QString& sessionKey() const { return m_sessionKey; }
    const jobs::RemotePrinting* printing() const { return m_printing.get(); }

protected:
    void proceed() override;
    void doStop(remote::proto::SessionError error) override;
    void doRestart() override;

private:
    void sendStart();
    void onCommand(const QadCommandIq& iq);
    void onResponse(const QadCommandIq& iq);
    void onStartAnswer(const QadCommandIq& iq, const QJsonObject& body);
    void onStatus(const QadCommandIq& iq, const QJsonObject& body);
    bool fromDevice(const QString& jid) const;
    // The device ended its session.
    void endSession(remote::proto::SessionError error);
    void cancelApproval();

    QString m_sessionKey;
    QString m_startId;
    // The device may hold a session under the key: it has not ended it.
    bool m_deviceSession = false;
    std::unique_ptr<jobs::RemotePrinting> m_printing;
    QMetaObject::Connection m_commands;
    QMetaObject::Connection m_responses;
};
