#pragma once

// A started driver over the recording test plug-in, with spies on its
// signals and helpers that reach the plug-in from the test's thread.

#include "viewer/webrtc/WebRtcHelper.h"

#include <QDir>
#include <QPluginLoader>
#include <QSignalSpy>

#include <memory>

namespace testwebrtc {

inline QString pluginFolder(const char* kind)
{
    return QStringLiteral(KV_TEST_PLUGIN_DIR "/") + QLatin1String(kind);
}

// A started driver over the recording plug-in.
struct Driver
{
    explicit Driver(const char* kind = "probe")
    {
        QDir::setCurrent(pluginFolder(kind));
        helper = std::make_unique<WebRtcHelper>();
        errors = std::make_unique<QSignalSpy>(helper.get(), &WebRtcHelper::error);
        sent = std::make_unique<QSignalSpy>(helper.get(), &WebRtcHelper::sendRtcMessage);
        helper->start();
        probe = QPluginLoader(pluginFolder(kind) + QStringLiteral("/webrtc/webrtc-plugin.so")).instance();
    }
    ~Driver()
    {
        helper->stop();
    }
    void deliver(const RtcIq& iq)
    {
        QMetaObject::invokeMethod(helper.get(), "onRtcMessage", Qt::BlockingQueuedConnection, Q_ARG(RtcIq, iq));
    }
    // Runs a probe slot on the driver's thread, as the plug-in's own events come.
    template<typename... Args>
    void fromPlugin(const char* slot, Args... args)
    {
        QMetaObject::invokeMethod(probe, slot, Qt::BlockingQueuedConnection, args...);
    }
    QStringList calls()
    {
        QStringList result;
        QMetaObject::invokeMethod(probe, "takeCalls", Qt::DirectConnection, Q_RETURN_ARG(QStringList, result));
        return result;
    }
    QList<QByteArray> sentData()
    {
        QList<QByteArray> result;
        QMetaObject::invokeMethod(probe, "takeSent", Qt::DirectConnection, Q_RETURN_ARG(QList<QByteArray>, result));
        return result;
    }
    void set(const char* setter, bool value)
    {
        QMetaObject::invokeMethod(probe, setter, Qt::DirectConnection, Q_ARG(bool, value));
    }
    void setBuffered(quint64 value)
    {
        QMetaObject::invokeMethod(probe, "setBuffered", Qt::DirectConnection, Q_ARG(quint64, value));
    }
    RtcIq sentAt(int i) const { return sent->at(i).at(0).value<RtcIq>(); }
    QStringList sentCommands() const
    {
        QStringList out;
        for (const auto& args : *sent)
            out << args.at(0).value<RtcIq>().command();
        return out;
    }

    std::unique_ptr<WebRtcHelper> helper;
    std::unique_ptr<QSignalSpy> errors;
    std::unique_ptr<QSignalSpy> sent;
    QObject* probe = nullptr;
};

} // namespace testwebrtc
