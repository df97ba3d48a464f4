#pragma once

// Namespace of the signalling child of command IQs and messages.
inline constexpr const char* ns_qad = "urn:xmpp:qad";
