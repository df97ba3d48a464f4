#pragma once

#include <QObject>
#include <QVariantMap>

namespace qml::device_info {

// A gauge's model that takes its figures from a metrics map.
class QmlIMetric : public QObject
{
    Q_OBJECT

public:
    // What a figure missing from the map (or unusable) does.
    enum UpdateMethod {
        Replace = 0, // resets it to its empty value
        Merge = 1,   // keeps it as it is
    };
    Q_ENUM(UpdateMethod)

    using QObject::QObject;

public slots:
    virtual void updateFromMap(const QVariantMap& data, qml::device_info::QmlIMetric::UpdateMethod method) = 0;
};

} // namespace qml::device_info
