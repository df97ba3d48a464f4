#pragma once

#include <gst/gst.h>

// The libnice agent under a new webrtcbin, set before the peer gathers its
// candidates.
namespace ice_agent {

// Milliseconds between two connectivity checks (or gathering requests) of
// the agent, where libnice paces at 20: RFC 8445 lets all of a program's
// agents together go down to 5 ms, and a viewer runs one. On a path that
// answers at once, checks waiting for their turn, not the network, decided
// how soon a channel opened: the controlling side takes several turns before
// it nominates a pair.
constexpr guint kCheckPacingMs = 5;

// Sets up the agent of `webrtc`; false when webrtcbin has no libnice agent
// to set (the settings then stay libnice's own).
bool setUp(GstElement* webrtc);

} // namespace ice_agent
