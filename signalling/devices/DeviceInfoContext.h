#pragma once

#include <QObject>

// Translation context of the device texts (the users summary).
class DeviceInfoContext : public QObject {
    Q_OBJECT
};
