#pragma once

// Keys of the portal's device, session and device-group objects.

#include <QLatin1String>

namespace devicejson {

constexpr QLatin1String Id("id");
constexpr QLatin1String IdOwner("id_owner");
constexpr QLatin1String Name("name");
constexpr QLatin1String OsType("os_type");
constexpr QLatin1String MdmToken("mdm_token");
constexpr QLatin1String LockType("lock_type");
constexpr QLatin1String Tools("tools");
constexpr QLatin1String FriendlyName("friendly_name");
constexpr QLatin1String AgentVersion("agent_version");
constexpr QLatin1String LoginOnXmpp("login_on_xmpp");
constexpr QLatin1String Owner("owner");
constexpr QLatin1String Company("company");
constexpr QLatin1String Sessions("sessions");
constexpr QLatin1String LoggedInUser("logged_in_user");
constexpr QLatin1String CurrentEngagedUser("current_engaged_user");
constexpr QLatin1String HttpOnline("http_online");
constexpr QLatin1String XmppOnline("xmpp_online");

// owner and company objects
constexpr QLatin1String Username("username");
constexpr QLatin1String Email("email");
constexpr QLatin1String Subdomain("subdomain");

// session objects
constexpr QLatin1String UserName("user_name");
constexpr QLatin1String IsActive("is_active");
constexpr QLatin1String IsConsole("is_console");
constexpr QLatin1String LogonTime("logon_time");

// device-group objects
constexpr QLatin1String Tokens("tokens");

// device list answers: {"data": [device...], "info": [token...]}; a page
// of the list also has "pagination"
constexpr QLatin1String Data("data");
constexpr QLatin1String Info("info");
constexpr QLatin1String Pagination("pagination");

// bits of "tools"
constexpr int ToolTakeoverBit = 0x1;
constexpr int ToolQadTakeoverBit = 0x2;

} // namespace devicejson
