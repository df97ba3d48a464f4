#pragma once

#include "portal/bridge/DeviceDetailData.h"

#include <QVariantMap>

#include <memory>

namespace qml::device_info {

// Turns the portal's description of a device into the data maps of the
// device summary (17 keys) and the operating-system summary (7 keys).
// Texts the portal leaves empty are null and times it does not give (0)
// invalid date-times, so both show "N/A". Without a record both maps are
// empty.
class QmlDeviceDetailDataAdapter
{
public:
    explicit QmlDeviceDetailDataAdapter(std::unique_ptr<qmltransport::DeviceDetailData> data);

    QVariantMap deviceSummaryDataRepresentation() const;
    QVariantMap osSummaryDataRepresentation() const;

private:
    std::unique_ptr<qmltransport::DeviceDetailData> m_data;
};

} // namespace qml::device_info
