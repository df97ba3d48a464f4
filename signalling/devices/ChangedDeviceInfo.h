#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

// One entry of the change report of a device-list merge.
struct ChangedDeviceInfo {
    enum Change : int { Updated = 0, Added = 1, Removed = 2 };

    QString token;
    QString jid;
    int change = Updated;
};

using ChangedDeviceInfoList = QList<ChangedDeviceInfo>;
using ChangedDeviceInfoListPtr = std::shared_ptr<ChangedDeviceInfoList>;

Q_DECLARE_METATYPE(ChangedDeviceInfoListPtr)
