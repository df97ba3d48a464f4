/*
 * Describes the device table as a list of key, label and flag, and leaves the rest to
 * QmlSummaryModel. The constructor hands the whole list over once through buildTable(); a new row
 * needs its key in device_summary_keys and an entry here.
 */
#include "deviceinfo/models/QmlDeviceSummaryModel.h"

#include "deviceinfo/models/ModuleRegistration.h"

namespace qml::device_info {

QmlDeviceSummaryModel::QmlDeviceSummaryModel(QObject* parent)
    : QmlSummaryModel(parent)
{
    using namespace device_summary_keys;
    // QT_TR_NOOP only marks a label for the translation tools and leaves it in English, so the
    // class name goes along as the context. The flag is true for Last Connection and Registered
    // alone.
    buildTable(staticMetaObject.className(), {
        {kCustomDeviceName, QT_TR_NOOP("Custom Device Name"), false},
        {kDeviceName, QT_TR_NOOP("Name"), false},
        {kLoggedInUser, QT_TR_NOOP("Logged In User"), false},
        {kAdLdap, QT_TR_NOOP("AD/LDAP"), false},
        {kDomainWorkgroup, QT_TR_NOOP("Domain/Workgroup"), false},
        {kFormfactor, QT_TR_NOOP("Formfactor"), false},
        {kModel, QT_TR_NOOP("Model"), false},
        {kCommunicationClientVersion, QT_TR_NOOP("Communication Client Version"), false},
        {kProcessor, QT_TR_NOOP("Processor"), false},
        {kSerialNumber, QT_TR_NOOP("Serial Number"), false},
        {kSystemModel, QT_TR_NOOP("System Model"), false},
        {kSystemManufacturer, QT_TR_NOOP("System Manufacturer"), false},
        {kOwnershipType, QT_TR_NOOP("Ownership Type"), false},
        {kLastConnection, QT_TR_NOOP("Last Connection"), true},
        {kRegistered, QT_TR_NOOP("Registered"), true},
        {kLocalTimeZone, QT_TR_NOOP("Local Time Zone"), false},
        {kExternalIP, QT_TR_NOOP("External IP"), false},
    });
}

int QmlDeviceSummaryModel::register_type()
{
    return registerDeviceInfoType<QmlDeviceSummaryModel>("QmlDeviceSummaryModel");
}

} // namespace qml::device_info
