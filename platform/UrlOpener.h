#pragma once

#include <QString>

#include <functional>

namespace platform {

// Stand-in for the system's URL opener ("open <url>"), which hands a URL to
// the application registered for its scheme. For a session link that is the
// running console; the desktop's opener would start another console
// instead, so the link travels over the console's single-instance channel,
// which the application object registers, and the running instance turns
// it into a URL-open event for itself.
class UrlOpener
{
public:
    // Delivers a URL to the running application; true when it took it.
    using Channel = std::function<bool(const QString& url)>;

    // Hands the URL over unchanged, as one piece, and waits for the
    // outcome: false when it is empty, when no channel is registered or
    // when the running application did not take it.
    static bool open(const QString& url);
    // An empty function removes the channel.
    static void setChannel(Channel channel);
};

} // namespace platform
