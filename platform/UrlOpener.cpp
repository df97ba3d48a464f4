/*
 * Keeps one delivery function for the whole process and hands it each non-empty URL; until
 * setChannel has registered one, open warns and returns false.
 */
#include "platform/UrlOpener.h"

#include <QDebug>

#include <utility>

namespace platform {

namespace {

UrlOpener::Channel& channel()
{
    static UrlOpener::Channel registered;
    return registered;
}

} // namespace

bool UrlOpener::open(const QString& url)
{
    if (url.isEmpty())
        return false;
    if (!channel()) {
        qWarning("No application takes URLs here");
        return false;
    }
    return channel()(url);
}

void UrlOpener::setChannel(Channel deliver)
{
    channel() = std::move(deliver);
}

} // namespace platform
