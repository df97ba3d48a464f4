#pragma once

class QXmppTransferManager;

// A file-transfer extension that sends and receives files in-band, through
// the XMPP server. QXmpp's manager also opens a SOCKS5 stream host that
// listens on every interface of the machine; nothing of ours needs a peer to
// connect to it, so it is closed before anything could.
QXmppTransferManager* newInBandTransferManager();
