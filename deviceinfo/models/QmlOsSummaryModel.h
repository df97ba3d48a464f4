#pragma once

#include "deviceinfo/models/QmlSummaryModel.h"

namespace qml::device_info {

// The "OS Summary" table: 7 rows, all "N/A" until the portal answers.
class QmlOsSummaryModel : public QmlSummaryModel
{
    Q_OBJECT

public:
    explicit QmlOsSummaryModel(QObject* parent = nullptr);

    static int register_type();
};

} // namespace qml::device_info
