#pragma once

#include "remote/base/Error.h"
#include "remote/proto/ProtocolTypes.h"

#include <QString>

// What the file manager window becomes when its session ends: the connection
// state it enters, the text it shows and the code the unfinished transfers
// end with. Only the endpoint user ending the session leaves the window
// closed; every other end is a failure.
struct SessionClosing
{
    static constexpr int Closed = 0; // the window's connection states
    static constexpr int Failed = 7;

    int state = Failed;
    QString text;
    remote::base::ErrorCode transferCode = remote::base::CANCELED;
    // The text belongs to a closed session rather than to an error display.
    bool shownAsClosed = false;
};

SessionClosing sessionClosing(remote::proto::SessionError error);
