#include "viewer/webrtcplugin/IceAgentSetup.h"

#include <gst/webrtc/webrtc.h>

namespace ice_agent {

bool setUp(GstElement* webrtc)
{
    GstWebRTCICE* ice = nullptr;
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    if (!ice)
        return false;
    GObject* agent = nullptr;
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent"))
        g_object_get(ice, "agent", &agent, nullptr);
    gst_object_unref(ice);
    if (!agent)
        return false;
    // No UPnP port mapping: it multicasts discovery requests onto the local
    // network for every session, and the relay covers what it would offer.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(agent), "upnp"))
        g_object_set(agent, "upnp", FALSE, nullptr);
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(agent), "stun-pacing-timer"))
        g_object_set(agent, "stun-pacing-timer", kCheckPacingMs, nullptr);
    g_object_unref(agent);
    return true;
}

} // namespace ice_agent
