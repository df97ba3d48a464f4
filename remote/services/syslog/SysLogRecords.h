#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <deque>

namespace remote::syslog {

// One event of a log. The names of its category, source, host and user
// travel in the tables of its page, under these ids. The time stamp is
// carried as it comes.
struct LogEntry
{
    quint32 recordNumber = 0;
    qint64 timestamp = 0;
    quint32 eventId = 0;
    quint16 eventType = 0;
    quint16 categoryId = 0;
    qint32 processId = 0;
    quint32 sourceNameId = 0;
    quint32 hostNameId = 0;
    quint32 userNameId = 0;
    QString message;
    QByteArray extraData;
};

using LogEntryList = std::deque<LogEntry>;
// Id -> name.
using LogNameTable = QMap<quint32, QString>;

// One page read from one log.
struct LogEntryListResponse
{
    QString logName;
    LogEntryList entries;
    LogNameTable categories;
    LogNameTable sources;
    LogNameTable hosts;
    LogNameTable users;
    qint64 totalCount = 0;
    bool hasMoreEvents = false;
};

// The criteria of a filtered read; unset ones (a null time, an empty list
// or text) do not filter. Event ids are texts here although entries carry
// numbers.
struct LogFilterInfo
{
    QDateTime timeFrom;
    QDateTime timeTo;
    QList<quint32> eventTypes;
    QStringList sourceNames;
    QStringList eventIds;
    QStringList userNames;
    QStringList hostNames;
    QString messageRegex;
};

// The settings of one log; their meaning is the reading side's.
struct LogSettingsResponse
{
    QString logPath;
    qint64 logSize = 0;
    qint64 maxSize = 0;
    qint32 retentionTime = 0;
    bool retention = false;
    bool autoBackup = false;
    qint32 options = 0;
};

} // namespace remote::syslog
