#pragma once

namespace qml::network {

// Dynamic properties that tie an origin reply to the front reply a consumer
// holds (ProxyNetworkAccessManager).
// On the origin reply: its front reply (a void* variant).
inline constexpr const char* PROP_PROXY_REPLY = "prop_proxy_reply";
// On the origin reply: whether it was sent through a proxy.
inline constexpr const char* PROP_PROXY_ENABLED = "prop_proxy_enabled";
// On the front reply: its request was already sent a second time.
inline constexpr const char* PROP_PROXY_REPLY_RESENT = "prop_proxy_reply_resent";

} // namespace qml::network
