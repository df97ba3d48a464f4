/*
 * Times one takeover in a real viewer window, stage by stage, and first builds the link and
 * options it starts from out of the demo's fixture. The window, its transport and its RFB handler
 * emit signals as the takeover advances, and small handlers turn those into times in one Stamps
 * object held by shared pointer. The clock in it has to run before the window gets its link, since
 * each stamp reads it. The wait ends with the first paint that follows a decoded update, or at the
 * time limit.
 */
#include "bench/journeys/VistrelTakeover.h"

#include "bench/support/WaitFor.h"
#include "foundation/environment/CEnvironment.h"
#include "jobs/link/LumovLink.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/webrtc/WebRtcHelper.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/FenViewerWindow.h"
#include "viewer/xmpp/XmppClient.h"
#include "viewer/xmpp/XmppRfbTransport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <atomic>
#include <memory>

namespace bench::journeys {

namespace {

// The stages' times in nanoseconds of one clock, set from the GUI thread and
// from the RFB client's and the XMPP client's threads.
struct Stamps
{
    QElapsedTimer clock;
    // -1 means not reached. The values are atomic because signal threads write them while the GUI
    // thread polls painted.
    std::atomic<qint64> signedIn{-1}, checked{-1}, channelOpen{-1}, serverInit{-1}, firstUpdate{-1}, painted{-1};

    // The exchange succeeds only while the stage still holds -1, so a signal that comes again,
    // such as the second completed update, leaves the first time in place.
    void stamp(std::atomic<qint64>& stage) const
    {
        qint64 unset = -1;
        stage.compare_exchange_strong(unset, clock.nsecsElapsed());
    }
    // -1 is passed on undivided, so a missed stage stays recognisable; 2500000 ns becomes 2.5 ms.
    static double ms(const std::atomic<qint64>& stage) { return stage < 0 ? -1 : stage / 1e6; }
};

// The viewer's own transport, made as Vistrel makes it, with the plug-in
// found in `pluginFolder`; its client's signals time the stages.
FenViewer::RfbTransportFactory timedTransport(const QString& pluginFolder, std::shared_ptr<Stamps> stamps)
{
    // Captured by value, as the factory is called after this function has returned; each copy of
    // the pointer keeps the stamps alive.
    return [pluginFolder, stamps] {
        const QString here = QDir::currentPath();
        // The current directory belongs to the whole process, so it is switched only while the
        // helper and the client are constructed and then put back.
        QDir::setCurrent(pluginFolder);
        auto* client = new XmppClient(new WebRtcHelper);
        QDir::setCurrent(here);
        // A direct connection runs in the emitting thread, so the time is that of the signal and
        // not of a later turn of an event loop.
        QObject::connect(client, &XmppClient::xmppConnected, client, [stamps] { stamps->stamp(stamps->signedIn); },
                         Qt::DirectConnection);
        QObject::connect(client, &XmppClient::peerCheckSuccess, client, [stamps] { stamps->stamp(stamps->checked); },
                         Qt::DirectConnection);
        QObject::connect(client, &XmppClient::channelConnected, client,
                         [stamps] { stamps->stamp(stamps->channelOpen); }, Qt::DirectConnection);
        return new XmppRfbTransport(client);
    };
}

} // namespace

bool demoTakeoverStart(const QJsonObject& description, TakeoverStart& start, QString& error)
{
    const QString token = description.value("hostDevice").toObject().value("token").toString();
    const QString fixturePath = QDir(description.value("folder").toString()).filePath("portal/fixture.json");
    QFile file(fixturePath);
    // An empty token must stop here: a device without mdm_token also reads as an empty string and
    // would match it in the loop below.
    if (token.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("the demo has no host device or no portal fixture at %1").arg(fixturePath);
        return false;
    }
    // Text that is not valid JSON gives an empty object, so the loops find nothing and the call
    // ends with the "no device" error.
    const QJsonObject fixture = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject xmpp = fixture.value("xmpp").toObject();
    // The portal's link of the device, as its takeover answer has it.
    for (const QJsonValue& company : fixture.value("companies").toArray()) {
        for (const QJsonValue& value : company.toObject().value("devices").toArray()) {
            const QJsonObject device = value.toObject();
            if (device.value("mdm_token").toString() != token)
                continue;
            const QString subdomain = company.toObject().value("subdomain").toString();
            const QString domain = xmpp.value("domain").toString();
            const QString node = token + '.' + subdomain;
            // The URL alphabet without padding lets the value stand in the query unescaped: the 8
            // bytes of "token=ab" give 11 characters, without the closing "=".
            const QString tokenParam =
                QString::fromLatin1(("token=" + device.value("linkToken").toString().toLatin1())
                                        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
            LumovLink link(QStringLiteral("lumov://%1@%2.%3?params=%4").arg(node, subdomain, domain, tokenParam));
            if (!link.setAdditionalParam("turnParams", fixture.value("turnParams").toString())
                || !link.setAdditionalParam("jid", node + '@' + domain)) {
                error = QStringLiteral("the demo device's link is not valid");
                return false;
            }
            // Written only once both parameters were accepted, so a failed call leaves the
            // caller's start as it was.
            start.link = link.text();
            start.xmpp = settings::XmppOptions{};
            CEnvironment::readXmppOptionsJson(xmpp, start.xmpp);
            return true;
        }
    }
    error = QStringLiteral("the portal fixture has no device %1").arg(token);
    return false;
}

VistrelStages takeoverInVistrel(const TakeoverStart& start, const QString& pluginFolder, int limitMs)
{
    auto stamps = std::make_shared<Stamps>();
    auto window = std::make_unique<FenViewerWindow>();
    // The factory and the stage connections are set up before setData, so no stage can pass
    // unobserved.
    window->rfbHandler()->setTransportFactory(timedTransport(pluginFolder, stamps));
    FenViewer::RfbHandler* handler = window->rfbHandler().data();
    QObject::connect(handler, &FenViewer::RfbHandler::signalSendRfbInitData, handler,
                     [stamps] { stamps->stamp(stamps->serverInit); }, Qt::DirectConnection);
    QObject::connect(handler, &FenViewer::RfbHandler::signalUpdateCompleted, handler,
                     [stamps] { stamps->stamp(stamps->firstUpdate); }, Qt::DirectConnection);
    // The widget builds its picture from the pixel store when an update is
    // complete (no more often than every 25 ms) and paints it: the first
    // paint after the update was decoded shows all of it.
    QObject::connect(window->screenWidget(), &FenViewWidget::signalFramePainted, window.get(), [stamps] {
        // Paints before the first decoded update, such as those of the still empty widget, do not
        // count.
        if (stamps->firstUpdate >= 0)
            stamps->stamp(stamps->painted);
    });

    // What Vistrel does on the console's START.
    stamps->clock.start();
    window->setData(LumovLink(start.link), start.xmpp);
    window->show();
    // Only a paint ends the wait early, so a takeover that fails at sign-in still takes the whole
    // limit. The result is not needed: stages not reached stay -1, and complete() tells from
    // painted.
    bench::waitFor([&stamps] { return stamps->painted >= 0; }, limitMs, 1);
    window->close();
    // The stamps outlive the window through this function's own pointer, so they can be read after
    // it is gone.
    window.reset();

    VistrelStages stages;
    stages.signedIn = Stamps::ms(stamps->signedIn);
    stages.checked = Stamps::ms(stamps->checked);
    stages.channelOpen = Stamps::ms(stamps->channelOpen);
    stages.serverInit = Stamps::ms(stamps->serverInit);
    stages.firstUpdate = Stamps::ms(stamps->firstUpdate);
    stages.painted = Stamps::ms(stamps->painted);
    return stages;
}

} // namespace bench::journeys
