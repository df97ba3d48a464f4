#include "deviceinfo/models/QmlOsSummaryModel.h"

#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

#define KV_LABEL(text) QT_TRANSLATE_NOOP("qml::device_info::QmlOsSummaryModel", text)

QmlOsSummaryModel::QmlOsSummaryModel(QObject* parent)
    : QmlSummaryModel(parent)
{
    using namespace os_summary_keys;
    buildTable(staticMetaObject.className(), {
        {kOs, KV_LABEL("OS"), false},
        {kOsName, KV_LABEL("OS Name"), false},
        {kOsVersion, KV_LABEL("OS Version"), false},
        {kServicePack, KV_LABEL("Service Pack"), false},
        {kBuildVersion, KV_LABEL("Build Version"), false},
        {kRebootTime, KV_LABEL("Reboot Time"), true},
        {kRebootReason, KV_LABEL("Reboot Reason"), false},
    });
}

#undef KV_LABEL

int QmlOsSummaryModel::register_type()
{
    return registerDeviceInfoType<QmlOsSummaryModel>("QmlOsSummaryModel");
}

} // namespace qml::device_info
