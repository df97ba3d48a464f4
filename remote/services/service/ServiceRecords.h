#pragma once

#include "remote/base/Error.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <deque>
#include <memory>
#include <utility>

namespace remote::service {

// One service of a machine as its side reports it, or the state of one
// state-change command. Every field has an absent value, and absent fields
// do not travel. The codes of `state`, `accept` and `startType` are the
// service control manager's (the constants below); `type` is carried as it
// comes.
struct Service
{
    // The commands of the "remote-service" content, in their wire order.
    enum Command : qint32 {
        START = 0,
        RESUME = 1,
        STOP = 2,
        PAUSE = 3,
        QUERY = 4,
        QUERY2 = 5,
        RESTART = 6,
    };

    enum State : qint32 {
        STATE_NONE = 0,
        STOPPED = 1,
        START_PENDING = 2,
        STOP_PENDING = 3,
        RUNNING = 4,
        CONTINUE_PENDING = 5,
        PAUSE_PENDING = 6,
        PAUSED = 7,
    };

    // Bits of `accept`; only these two travel.
    enum Accept : qint32 {
        ACCEPT_STOP = 1,
        ACCEPT_PAUSE_CONTINUE = 2,
    };

    enum StartType : qint32 {
        START_AUTO = 2,
        START_DEMAND = 3,
        START_DISABLED = 4,
    };

    static constexpr qint32 kNoAccept = -1;
    static constexpr qint32 kNoPid = -1;
    // Not 0: 0 is an ordinary start type.
    static constexpr qint32 kNoStartType = 0x10000000;

    QString token;
    qint32 stage = 0;
    QString name;
    QString display;
    QString group;
    qint32 accept = kNoAccept;
    qint32 type = 0;
    qint32 pid = kNoPid;
    qint32 startType = kNoStartType;
    qint32 state = STATE_NONE;
    // No list is not the same as an empty list: only a set one travels.
    std::shared_ptr<QStringList> dependents;

    // Copies every field `other` holds; absent ones leave this record as it
    // is, so a merge never clears a field. A list is shared, not copied.
    void update(const Service& other);

    // The state a command leads to while it runs; 0 for queries and for
    // values outside the table.
    static qint32 commandPendingState(Command command);
    // The command text that carries a command; empty outside the table.
    static QString commandText(Command command);
};

// The pending state of each command, by command value.
inline constexpr qint32 s_commandPendingStates[] = {
    Service::START_PENDING,    // START
    Service::CONTINUE_PENDING, // RESUME
    Service::STOP_PENDING,     // STOP
    Service::PAUSE_PENDING,    // PAUSE
    Service::STATE_NONE,       // QUERY
    Service::STATE_NONE,       // QUERY2
    Service::STOP_PENDING,     // RESTART
};

using ServiceList = std::deque<Service>;

// One state-change or query command. An empty token is replaced by the side
// that runs it.
struct ServiceRequest
{
    QString token;
    QString name;
    Service::Command command = Service::START;
};

struct ConfigServiceRequest
{
    QString name;
    Service service;
};

// A command's state with its error; travels inside a QVariant as the
// progress of a service task.
using ServiceResponse = std::pair<Service, base::Error>;
using ServiceListResult = std::pair<ServiceList, base::Error>;

// Registers ServiceResponse under "remote::service::ServiceResponse"; the
// id it returns is the one progress values carry.
int registerServiceResponseType();

} // namespace remote::service

Q_DECLARE_METATYPE(remote::service::ServiceResponse)
