/*
 * Holds the exact JSON words that DeviceDetailData::fromAnswer() looks up, grouped by the object
 * in which each is searched. Lookups match the string and not the constant's name, so a changed
 * string silently turns its field empty or 0.
 */
#pragma once

#include <QLatin1String>

// Members of the portal's detailed device description, the object
// "device_info" of its answer.
namespace qmltransport::device_keys {

// Sits in the answer's data; the other groups are looked up inside it.
inline const QLatin1String DeviceInfo("device_info");

inline const QLatin1String Id("id");
inline const QLatin1String Name("name");
inline const QLatin1String FriendlyName("friendly_name");
inline const QLatin1String LoggedOnUser("logged_on_user");
// The constant and the portal's word differ here; only the string has to match.
inline const QLatin1String AgentVersion("lumo_version");
inline const QLatin1String FormFactor("formfactor");
inline const QLatin1String LdapServer("ldap_server");
inline const QLatin1String TimeZone("time_zone");
inline const QLatin1String OwnershipType("ownership_type");
inline const QLatin1String WasActiveAt("was_active_at");
inline const QLatin1String AddedAt("added_at");

inline const QLatin1String Network("network");
inline const QLatin1String Domain("domain");
inline const QLatin1String ExternalIp("external_ip");

inline const QLatin1String Hardware("hardware");
inline const QLatin1String Model("model");
inline const QLatin1String SystemManufacturer("system_manufacturer");
inline const QLatin1String SystemModel("system_model");
inline const QLatin1String SerialNumber("serial_number");
inline const QLatin1String Processor("processor");

inline const QLatin1String Os("os");
inline const QLatin1String OsType("type");
// The same word as Name above: only the object searched, "os" or "device_info", tells them apart.
inline const QLatin1String OsName("name");
inline const QLatin1String OsVersion("version");
inline const QLatin1String OsBuild("build");
inline const QLatin1String OsServicePack("service_pack");

inline const QLatin1String LastReboot("last_reboot");
inline const QLatin1String RebootTime("time");
inline const QLatin1String RebootReason("reason");

} // namespace qmltransport::device_keys
