#pragma once

#include "remote/base/Error.h"
#include "remote/services/service/ServiceRecords.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// Readers of what systemctl prints, and its words mapped to the codes of a
// service record. Any bytes are accepted: lines that do not fit are skipped.
namespace remote::service::systemctl {

// One line of "list-units --plain --no-legend": the unit, its load, active
// and sub states and the description (the rest of the line).
struct UnitRow
{
    QString name;
    QString load;
    QString active;
    QString sub;
    QString description;
};

// One unit's "Key=Value" lines of "show".
using Properties = QHash<QString, QString>;

inline const QString ID = QStringLiteral("Id");
inline const QString DESCRIPTION = QStringLiteral("Description");
inline const QString LOAD_STATE = QStringLiteral("LoadState");
inline const QString ACTIVE_STATE = QStringLiteral("ActiveState");
inline const QString UNIT_FILE_STATE = QStringLiteral("UnitFileState");
inline const QString MAIN_PID = QStringLiteral("MainPID");
inline const QString CAN_STOP = QStringLiteral("CanStop");

QList<UnitRow> parseListUnits(const QByteArray& output);
// The blocks of "show", separated by empty lines, in order.
QList<Properties> parseShow(const QByteArray& output);

// active 4, activating 2, deactivating 3, inactive or failed 1, reloading
// 4; anything else 0.
qint32 stateOf(const QString& activeState);
// enabled 2, static or indirect 3, disabled or masked 4 (and the runtime
// forms); anything else absent.
qint32 startTypeOf(const QString& unitFileState);
// The record of one unit: name from "Id", display from "Description", the
// two states, stop accepted from "CanStop", "MainPID" only while running.
Service serviceOf(const Properties& properties);

// The error of a systemctl that exited with `exitCode`: SERVICE_NOT_FOUND
// for an unknown unit, ACCESS_DENIED when the manager refused, else FAIL,
// each with the first line systemctl wrote to stderr.
base::Error errorOf(int exitCode, const QByteArray& err);

} // namespace remote::service::systemctl
