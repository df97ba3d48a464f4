/*
 * Joins a session manager to the device's XMPP client and adds a screen host, run as a program,
 * and printing from a folder. attach() carries commands, responses and file offers between client
 * and manager by signals. offerPrinting() announces printing, a console's activation starts the
 * poll timer, and each tick hands new PDFs to the print extension. Activation and polling share
 * the set of names already seen and the JID of one console.
 */
#include "testsupport/hostpeer/HostPeerTakeover.h"

#include "remote/proto/RemoteConfig.h"
#include "signalling/client/QadXmppClientBase.h"

#include <QXmppTransferManager.h>

namespace testsupport::hostpeer {

using namespace remote;

namespace {
const QString kExpectedHostVersion = QStringLiteral("1.0");
} // namespace

HostPeerTakeover::HostPeerTakeover(const SenderRules& rules, signaling::AuthRemoteInterface* approval,
                                   const QString& printFolder, QObject* parent)
    : QObject(parent)
    , m_manager(std::make_shared<ConsoleGuardedQadManager>(rules, approval))
    , m_print(std::make_shared<qad::QadPrintExtension>())
    , m_printFolder(printFolder)
{
    m_print->init(m_manager);
    m_manager->addExtension(m_print);
    connect(m_print.get(), &qad::QadPrintExtension::sigPrintActivate, this,
            [this](const QString& jid, const QString&, const QString&) { onPrintActivate(jid); });
    m_printPoll.setInterval(kPrintPollMs);
    connect(&m_printPoll, &QTimer::timeout, this, &HostPeerTakeover::scanPrintFolder);
}

HostPeerTakeover::~HostPeerTakeover()
{
    // The screen-host program we started ends with us.
    if (m_screenHost)
        m_screenHost->stopHostSession(false);
}

void HostPeerTakeover::attach(QadXmppClientBase* client)
{
    connect(client, &QadXmppClientBase::sigQadCommand, m_manager.get(), &qad::QadSessionManager::onQadCommandReceived);
    connect(client, &QadXmppClientBase::sigQadCommandResponse, m_manager.get(),
            &qad::QadSessionManager::onQadResponseReceived);
    connect(m_manager.get(), &qad::QadSessionManager::sigSendQadCommand, client,
            [client](const QadCommandIq& iq) { client->sendQadCommand(iq, iq.timeout); });
    connect(m_manager.get(), &qad::QadSessionManager::sigSendQadResponse, client,
            [client](const QadResponseIq& iq) { client->sendQadCommand(iq, 0); });
    // The lambda below lives in a connection of the manager itself, so a shared pointer in it
    // would keep the manager alive. The weak one also lets a transfer that finishes after the
    // manager is gone be dropped quietly.
    const std::weak_ptr<qad::QadSessionManager> manager = m_manager;
    connect(m_manager.get(), &qad::QadSessionManager::sigStartQadFileTransferJob, client,
            [client, manager](const QString& jid, const QString& path, const QString& description) {
                QXmppTransferJob* job = client->sendFile(jid, path, description);
                // No job means finished will never come, so the failure is reported at once;
                // otherwise the manager would hear no outcome for this file.
                if (!job) {
                    if (auto owner = manager.lock())
                        owner->onQadFileTransferJobFinished(jid, path, description, false);
                    return;
                }
                QObject::connect(job, &QXmppTransferJob::finished, client, [job, manager, jid, path, description] {
                    if (auto owner = manager.lock())
                        owner->onQadFileTransferJobFinished(jid, path, description,
                                                            job->error() == QXmppTransferJob::NoError);
                });
            });
}

void HostPeerTakeover::startScreenHost(const QString& program, const QadXmppClientPointInfo& point,
                                       host::RemotingHost& host)
{
    m_screenHost = std::make_shared<host::RavuzeHostTransmitter>(kExpectedHostVersion, QString(),
                                                                  host::RavuzeHostTransmitter::kDefaultPort, program);
    // The connection point is set before the host gets the object, so it is not handed a screen
    // host without one. m_screenHost keeps a share for the destructor to stop.
    m_screenHost->onConfigureXmpp(point);
    host.setScreenHost(m_screenHost);
}

void HostPeerTakeover::offerPrinting()
{
    if (m_printFolder.isEmpty())
        return;
    proto::RemoteContent content(proto::REMOTE_TAKEOVER);
    content.description = proto::ContentDescription{
        {proto::DESCRIPTION_PRINT, {{proto::PROTO_QAD, proto::TRANSPORT_XMPP, 1}}}};
    m_manager->setConfig(proto::CLIENT_KORVINAL,
                         std::make_shared<proto::RemoteConfig>(std::initializer_list<proto::RemoteContent>{content}));
}

void HostPeerTakeover::onPrintActivate(const QString& jid)
{
    if (m_printFolder.isEmpty()) {
        m_print->onPrintActivateFinished(jid, false);
        return;
    }
    // Files already there belong to nobody's print job.
    m_printSeen.clear();
    // Names present now are marked as seen: with old.pdf here and new.pdf added later, only
    // new.pdf is offered.
    for (const QString& name : QDir(m_printFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        m_printSeen.insert(name);
    // One console at a time: a later activation replaces the JID, and files found from then on go
    // to it.
    m_printJid = jid;
    m_printPoll.start();
    // Answered after the folder was read, so a file placed once the console knows of the success
    // counts as new.
    m_print->onPrintActivateFinished(jid, true);
}

void HostPeerTakeover::scanPrintFolder()
{
    const QDir folder(m_printFolder);
    for (const QString& name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
        if (m_printSeen.contains(name))
            continue;
        // Marked before the transfer starts, so the next tick, 200 ms later, does not offer it
        // again, however the transfer ends. Files count by name: one overwritten under the same
        // name is not offered twice.
        m_printSeen.insert(name);
        m_print->onStartTransferFile(m_printJid, folder.filePath(name), name);
    }
}

} // namespace testsupport::hostpeer
