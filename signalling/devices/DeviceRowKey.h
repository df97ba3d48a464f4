#pragma once

// What the filter proxy tests of a device for every row, kept in one
// contiguous array beside the rows: a filter pass over 100,000 rows then walks
// memory in order instead of chasing every record.

#include "signalling/devices/DeviceInfo.h"

#include <QString>

struct DeviceRowKey {
    static DeviceRowKey fromDevice(const DeviceInfo& device, const QString& foldedDisplayName);

    void setStatus(DeviceInfoStatus status) { online = status != DeviceInfoStatus::Offline; }

    QString foldedDisplayName;
    QString foldedLoggedInUser;
    qint32 companyId = -1;
    bool known = false; // a real record (id other than -1)
    bool online = false;
};
