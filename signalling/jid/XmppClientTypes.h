#pragma once

// Kinds of XMPP party, one bit each so that a set of kinds fits in an int.
enum XmppClientTypes : int {
    XmppClientUnknown = 0,
    XmppClientAgent = 1,
    XmppClientViewer = 2,
    XmppClientConsoleObserver = 4,
    XmppClientRemoting = 8,
    XmppClientVncRemoting = 16,
    XmppClientDiscoveryObserver = 32,
};

// Operating system of an agent.
enum AgentOsType : int {
    AgentOsUnknown = 0,
    AgentOsWindows = 1,
    AgentOsMac = 4,
};

// Resource names of the parties.
inline constexpr int XMPP_AGENT_RES_WinIndex = 0;
inline constexpr int XMPP_AGENT_RES_OsxIndex = 1;
inline constexpr const char* XMPP_AGENT_RES_NAMES[] = {"windows", "osx-client"};
inline constexpr const char* XMPP_CHROME_RES_NAME = "qad-remoting";
inline constexpr const char* XMPP_VNC_RES_NAME = "vnc-remoting";

// JID prefixes of viewers and of the shared company observer account.
inline constexpr const char* XMPP_VIEWER_PREFIX = "lumoviewer-";
inline constexpr const char* XMPP_COMPANY_OBSERVER_USER = "vwywblafavBCFXGQVQQGSYYOVJ334172";
