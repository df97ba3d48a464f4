/*
 * Describes the operating system table for QmlSummaryModel, which receives the rows once, from the
 * constructor.
 */
#include "deviceinfo/models/QmlOsSummaryModel.h"

#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

QmlOsSummaryModel::QmlOsSummaryModel(QObject* parent)
    : QmlSummaryModel(parent)
{
    using namespace os_summary_keys;
    // The class name is the translation context of the labels, which QT_TR_NOOP marks but does not
    // translate. Reboot Time is the one row with its flag set.
    buildTable(staticMetaObject.className(), {
        {kOs, QT_TR_NOOP("OS"), false},
        {kOsName, QT_TR_NOOP("OS Name"), false},
        {kOsVersion, QT_TR_NOOP("OS Version"), false},
        {kServicePack, QT_TR_NOOP("Service Pack"), false},
        {kBuildVersion, QT_TR_NOOP("Build Version"), false},
        {kRebootTime, QT_TR_NOOP("Reboot Time"), true},
        {kRebootReason, QT_TR_NOOP("Reboot Reason"), false},
    });
}

int QmlOsSummaryModel::register_type()
{
    return registerDeviceInfoType<QmlOsSummaryModel>("QmlOsSummaryModel");
}

} // namespace qml::device_info
