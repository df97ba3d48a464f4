#pragma once

#include <QString>
#include <QtGlobal>

namespace qmltransport {

class QmlResponse;

// The portal's detailed description of one device, read from the object
// "device_info" of a device-details answer. Texts are empty and numbers 0
// where the portal sent nothing; times are seconds since the epoch.
struct DeviceDetailData
{
    // Set only when the answer is a success (status 1, code 1).
    bool valid = false;

    int id = 0;
    QString name;
    QString friendlyName;
    QString loggedOnUser;
    QString agentVersion;
    QString formFactor;
    QString ldapServer;
    int timeZone = 0;
    QString ownershipType;
    qint64 lastActivity = 0;   // was_active_at
    qint64 registeredAt = 0;   // added_at

    // network
    QString domain;
    QString externalIp;

    // hardware
    QString hardwareModel;
    QString systemManufacturer;
    QString systemModel;
    QString serialNumber;
    QString processor;

    // os
    QString osType;
    QString osName;
    QString osVersion;
    QString osBuild;
    QString osServicePack;

    // last_reboot
    qint64 lastRebootTime = 0;
    QString lastRebootReason;

    static DeviceDetailData fromAnswer(const QmlResponse& answer);
};

} // namespace qmltransport
