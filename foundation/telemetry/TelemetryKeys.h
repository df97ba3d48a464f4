/*
 * Holds the JSON names shared by the code that writes options and events and the code that reads
 * them, so both sides use the same spelling. The inline constants have one definition across all
 * sources that include them. Changing a value changes what is sent to the endpoint or looked up in
 * the options.
 */
#pragma once

#include <QLatin1String>

// JSON members of telemetry events and of the options the loggers hand to
// their sender.
namespace telemetry::keys {

// Options.
inline const QLatin1String Enabled("enabled");
// Replacing a stored address with a different one makes the worker clear that provider's queue.
inline const QLatin1String Url("url");
inline const QLatin1String Method("method");
inline const QLatin1String Token("token");
inline const QLatin1String UserAgent("user-agent");
// An object of header names and string values, which the worker copies into each request.
inline const QLatin1String RequestHeader("request_header");
// An array that may mix network error codes and HTTP statuses; a failed batch matching one is kept
// for another try.
inline const QLatin1String ResendErrors("resend_errors");
// In milliseconds; it resets the one timer that serves all providers.
inline const QLatin1String ForceTimerInterval("dbg_force_timer_interval");
// Compared exactly, so "POST" would not match and the request would go out as PUT.
inline const QLatin1String MethodPost("post");

// Request headers.
inline const QLatin1String TokenParamHeader("tokenParam");
inline const QLatin1String UserAgentHeader("User-Agent");
// RmmLogger fills this header from the token option.
inline const QLatin1String ApiKeyHeader("rd-api-key");
inline const QLatin1String ContentTypeHeader("Content-Type");
inline const QLatin1String JsonContentType("application/json");

// Log-collector envelope.
inline const QLatin1String Time("time");
inline const QLatin1String Host("host");
inline const QLatin1String Vendor("vendor");
inline const QLatin1String Source("source");
inline const QLatin1String Version("version");
inline const QLatin1String KeyValue("keyValue");
inline const QLatin1String Log("log");
inline const QLatin1String DefaultSource("Default");

// Standard fields of a log-collector event.
inline const QLatin1String Type("type");
inline const QLatin1String SrcHost("src_host");
inline const QLatin1String ProdName("prod_name");
inline const QLatin1String ProdVersion("prod_version");
inline const QLatin1String AppName("app_name");
inline const QLatin1String AgentTime("agent_time");
inline const QLatin1String ExternalId("externalId");
inline const QLatin1String Priority("priority");
inline const QLatin1String OsLabelKey("co_4label");
inline const QLatin1String OsLabel("device_os");
inline const QLatin1String Os("co_4");
inline const QLatin1String Name("name");
inline const QLatin1String Category("category");
inline const QLatin1String EventType("event");

// Audit records.
inline const QLatin1String CreatedAt("createdAt");
inline const QLatin1String ExtraInfo("extraInfo");
inline const QLatin1String ExtraInfoSearch("extraInfoSearch");
inline const QLatin1String Label("label");
inline const QLatin1String Value("value");
inline const QLatin1String Order("order");
inline const QLatin1String Raw("raw");
inline const QLatin1String OldValue("oldValue");
inline const QLatin1String NewValue("newValue");
// Added to "extraInfo", this gives the name "extraInfoSearch" above.
inline const QLatin1String SearchSuffix("Search");
inline const QLatin1String Enable("enable");
inline const QLatin1String Disable("disable");

} // namespace telemetry::keys
