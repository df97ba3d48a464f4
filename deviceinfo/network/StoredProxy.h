#pragma once

class QmlProxyNetworkAccessManagerFactory;

namespace qml::network {

// Hands the stored proxy settings to the QML engine's network factory: the
// local proxy, the system's as the application's default proxy (as the
// portal configuration takes it), or none; and the direct-fallback switch
// with its time. The main window calls it at start and on every stored
// proxy change. GUI thread.
void pushStoredProxy(QmlProxyNetworkAccessManagerFactory& factory);

} // namespace qml::network
