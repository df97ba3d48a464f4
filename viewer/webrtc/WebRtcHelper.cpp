#include "viewer/webrtc/WebRtcHelper.h"

#include "signalling/stanzas/RtcCommands.h"
#include "signalling/stanzas/QadCommandNames.h"
#include "viewer/webrtc/WebRtcPluginInterface.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonValue>
#include <QTcpSocket>
#include <QUrl>

namespace {

const QString PLUGIN_FILE = QStringLiteral("webrtc/webrtc-plugin");
const QString PLUGIN_OBJECT_NAME = QStringLiteral("WebrtcPlugin");

// The plug-in beside the current directory comes first; otherwise the
// loader searches the application library paths.
QString pluginFileName()
{
    static const char* const forms[] = {"%1", "%1.so", "lib%1.so", "%1.dylib", "lib%1.dylib"};
    const QString folder = QDir::current().filePath(QStringLiteral("webrtc"));
    for (const char* form : forms) {
        const QFileInfo file(folder, QString::fromLatin1(form).arg(QStringLiteral("webrtc-plugin")));
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return PLUGIN_FILE;
}

} // namespace

WebRtcHelper::WebRtcHelper(QObject* parent)
    : QObject(parent)
{
    thread.setObjectName(QStringLiteral("webrtc_helper_thread"));
    qRegisterMetaType<ProtocolVersion>("ProtocolVersion");
    qRegisterMetaType<XmppPingCheckResult>("XmppPingCheckResult");
    qRegisterMetaType<WebRtcLoggingData>("WebRtcLoggingData");
    qRegisterMetaType<DataSourceType>("DataSourceType");
    qRegisterMetaType<QHostAddress>("QHostAddress");
    qRegisterMetaType<RtcIq>("RtcIq");
    setProtocolVersion(ProtocolVersion::Raw);
    qDebug("Setting channel mode to Initiator");
    channelMode = 1;
    connect(&thread, &QThread::started, this, &WebRtcHelper::onThreadStarted);
    connect(&thread, &QThread::finished, this, &WebRtcHelper::onThreadFinished);
}

WebRtcHelper::~WebRtcHelper() = default;

bool WebRtcHelper::runsElsewhere() const
{
    return QThread::currentThread() != QObject::thread();
}

void WebRtcHelper::start()
{
    if (!threadStarted.mutex().tryLock())
        return;
    if (!thread.isRunning()) {
        qDebug("WebRtcHelper thread starting...");
        // Moved first, so that "started" reaches the driver on its new thread.
        moveToThread(&thread);
        thread.start(QThread::InheritPriority);
        threadStarted.condition().wait(&threadStarted.mutex());
    }
    threadStarted.mutex().unlock();
}

void WebRtcHelper::onThreadStarted()
{
    // Runs on the new thread once the driver lives there; the starter waits
    // on the condition, so taking the mutex orders the wake after its wait.
    QMutexLocker lock(&threadStarted.mutex());
    qDebug("WebRtcHelper thread started");
    if (!plugin && !loadWebRtcPlugin())
        emit error(rtc::PLUGIN_ERROR);
    threadStarted.condition().wakeOne();
}

bool WebRtcHelper::loadWebRtcPlugin()
{
    if (pluginLoader.isLoaded() && plugin)
        return true;
    pluginLoader.setFileName(pluginFileName());
    // The plug-in's code stays mapped after unloading: webrtcbin may still
    // free callback data of ours after the instance has gone.
    pluginLoader.setLoadHints(QLibrary::PreventUnloadHint);
    const QJsonValue iid = pluginLoader.metaData().value(QStringLiteral("IID"));
    if (iid.toString() != QLatin1String(WebRtcPluginInterface_iid)) {
        if (iid.isUndefined() || iid.isNull())
            qWarning("Plugin not found");
        else
            qWarning("Incompatible plugin IID: %s", qPrintable(iid.toString()));
        return false;
    }
    QObject* instance = pluginLoader.instance();
    if (!instance) {
        qWarning("Error loading plugin: %s", qPrintable(pluginLoader.errorString()));
        return false;
    }
    instance->moveToThread(&thread);
    instance->setObjectName(PLUGIN_OBJECT_NAME);
    instance->setParent(this);
    QMetaObject::connectSlotsByName(this);
    instance->setParent(nullptr);
    plugin = qobject_cast<WebRtcPluginInterface*>(instance);
    if (!plugin) {
        qWarning("Casting plugin type to interface failed.");
        return false;
    }
    qDebug("Loaded: %s", WebRtcPluginInterface_iid);
    plugin->setLogging(loggingData.enabled, loggingData.level);
    plugin->initialize();
    if (!turnParams.isEmpty())
        setTurnParams(turnParams);
    return true;
}

void WebRtcHelper::unloadPlugin()
{
    if (!plugin)
        return;
    plugin->shutdown();
    plugin->setLogging(false, 5);
    pluginLoader.unload();
    plugin = nullptr;
}

void WebRtcHelper::stop()
{
    if (plugin) {
        if (runsElsewhere() && thread.isRunning())
            QMetaObject::invokeMethod(this, "unloadPlugin", Qt::BlockingQueuedConnection);
        else if (!runsElsewhere())
            unloadPlugin();
    }
    if (thread.isRunning()) {
        qDebug("WebRtcHelper thread is stopping...");
        thread.quit();
        if (QThread::currentThread() != &thread)
            thread.wait();
    }
}

void WebRtcHelper::onThreadFinished()
{
    qDebug("WebRtcHelper thread stopped");
    disconnect(this, nullptr, nullptr, nullptr);
}

void WebRtcHelper::setLoggingData(WebRtcLoggingData data)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "setLoggingData", Qt::BlockingQueuedConnection, Q_ARG(WebRtcLoggingData, data));
        return;
    }
    loggingData = data;
}

void WebRtcHelper::onEnableDebugLogs(bool value)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "onEnableDebugLogs", Qt::BlockingQueuedConnection, Q_ARG(bool, value));
        return;
    }
    if (plugin)
        plugin->setLogging(value, 1);
}

void WebRtcHelper::setPeer(QString pair_jid)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "setPeer", Qt::BlockingQueuedConnection, Q_ARG(QString, pair_jid));
        return;
    }
    peers.insert(pair_jid);
}

bool WebRtcHelper::setUser(QString user_jid)
{
    if (runsElsewhere()) {
        bool result = false;
        QMetaObject::invokeMethod(this, "setUser", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, result),
                                  Q_ARG(QString, user_jid));
        return result;
    }
    userJid = user_jid;
    return !userJid.isEmpty();
}

QString WebRtcHelper::getUser()
{
    if (runsElsewhere()) {
        QString result;
        QMetaObject::invokeMethod(this, "getUser", Qt::BlockingQueuedConnection, Q_RETURN_ARG(QString, result));
        return result;
    }
    return userJid;
}

bool WebRtcHelper::setUserName(QString user_name)
{
    if (runsElsewhere()) {
        bool result = false;
        QMetaObject::invokeMethod(this, "setUserName", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, result),
                                  Q_ARG(QString, user_name));
        return result;
    }
    userName = user_name;
    return !userName.isEmpty();
}

void WebRtcHelper::setChannelMode(int mode)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "setChannelMode", Qt::BlockingQueuedConnection, Q_ARG(int, mode));
        return;
    }
    channelMode = mode;
}

void WebRtcHelper::setStarPause(int ms)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "setStarPause", Qt::BlockingQueuedConnection, Q_ARG(int, ms));
        return;
    }
    starPauseMs = ms;
}

void WebRtcHelper::setProxyTarget(QString target)
{
    if (runsElsewhere()) {
        QMetaObject::invokeMethod(this, "setProxyTarget", Qt::BlockingQueuedConnection, Q_ARG(QString, target));
        return;
    }
    proxyTarget = target;
}

ProtocolVersion WebRtcHelper::getProtocolVersion()
{
    if (runsElsewhere()) {
        ProtocolVersion result = ProtocolVersion::Raw;
        QMetaObject::invokeMethod(this, "getProtocolVersion", Qt::BlockingQueuedConnection,
                                  Q_RETURN_ARG(ProtocolVersion, result));
        return result;
    }
    return protocolVersion;
}

QString WebRtcHelper::channelLabel() const
{
    return QUrl(QStringLiteral("xmpp://") + userJid).userName();
}

QString WebRtcHelper::firstPeer() const
{
    return peers.isEmpty() ? QString() : *peers.cbegin();
}
