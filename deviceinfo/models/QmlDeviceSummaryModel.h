#pragma once

#include "deviceinfo/models/QmlSummaryModel.h"

namespace qml::device_info {

// The "Device Summary" table: 17 rows, all "N/A" until the portal answers.
class QmlDeviceSummaryModel : public QmlSummaryModel
{
    Q_OBJECT

public:
    explicit QmlDeviceSummaryModel(QObject* parent = nullptr);

    static int register_type();
};

} // namespace qml::device_info
