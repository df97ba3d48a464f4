#include "deviceinfo/models/QmlDeviceSummaryModel.h"

#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

#define KV_LABEL(text) QT_TRANSLATE_NOOP("qml::device_info::QmlDeviceSummaryModel", text)

QmlDeviceSummaryModel::QmlDeviceSummaryModel(QObject* parent)
    : QmlSummaryModel(parent)
{
    using namespace device_summary_keys;
    buildTable(staticMetaObject.className(), {
        {kCustomDeviceName, KV_LABEL("Custom Device Name"), false},
        {kDeviceName, KV_LABEL("Name"), false},
        {kLoggedInUser, KV_LABEL("Logged In User"), false},
        {kAdLdap, KV_LABEL("AD/LDAP"), false},
        {kDomainWorkgroup, KV_LABEL("Domain/Workgroup"), false},
        {kFormfactor, KV_LABEL("Formfactor"), false},
        {kModel, KV_LABEL("Model"), false},
        {kCommunicationClientVersion, KV_LABEL("Communication Client Version"), false},
        {kProcessor, KV_LABEL("Processor"), false},
        {kSerialNumber, KV_LABEL("Serial Number"), false},
        {kSystemModel, KV_LABEL("System Model"), false},
        {kSystemManufacturer, KV_LABEL("System Manufacturer"), false},
        {kOwnershipType, KV_LABEL("Ownership Type"), false},
        {kLastConnection, KV_LABEL("Last Connection"), true},
        {kRegistered, KV_LABEL("Registered"), true},
        {kLocalTimeZone, KV_LABEL("Local Time Zone"), false},
        {kExternalIP, KV_LABEL("External IP"), false},
    });
}

#undef KV_LABEL

int QmlDeviceSummaryModel::register_type()
{
    return registerDeviceInfoType<QmlDeviceSummaryModel>("QmlDeviceSummaryModel");
}

} // namespace qml::device_info
