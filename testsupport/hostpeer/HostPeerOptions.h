#pragma once

#include "remote/host/SessionLimits.h"
#include "testsupport/hostpeer/HostAuthorisationService.h"

#include <QString>
#include <QStringList>

namespace testsupport::hostpeer {

// The host program's command line. Secrets come from files only: the
// password and the job token are read from the files named here.
struct HostPeerOptions
{
    QString jid; // full JID: user@domain/resource
    QString server; // host[:port]; the JID's domain and 5222 by default
    int tlsMode = 2; // QXmpp stream security: 0 enabled, 1 disabled, 2 required
    QString resource; // replaces the JID's resource when set
    QString password;
    HostAuthorisationService::Settings authorisation;
    remote::host::SessionLimits limits;
    QString filesRoot;
    QString relay; // the relay file transfers go to; without it a session's first transfer names it
    QStringList killAllow;
    bool systemdServices = false;
    QStringList serviceAllow;
    QString systemctl = QStringLiteral("systemctl");
    QString pellor; // the screen-host program; no takeovers on the host program without it
    QString printFolder; // PDFs placed here are offered as print files
    QString screen; // address:port of a VNC server on loopback that viewers reach; none without it
    bool screenRelayOnly = false; // the screen's peer connections offer relayed candidates alone

    // Reads the arguments (without the program name); on failure the error
    // says what is wrong and nothing else is to be trusted.
    static bool parse(const QStringList& arguments, HostPeerOptions& options, QString& error);
};

} // namespace testsupport::hostpeer
