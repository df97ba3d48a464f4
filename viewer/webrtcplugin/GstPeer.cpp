/*
 * Finds a channel by label; an empty label takes the first.
 */
#include "viewer/webrtcplugin/GstPeer.h"

GstChannel* GstPeer::channel(const QString& label)
{
    for (auto& c : channels) {
        if (label.isEmpty() || c.context->label == label)
            return &c;
    }
    return nullptr;
}
