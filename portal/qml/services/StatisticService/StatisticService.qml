pragma Singleton
import QtQuick 2.12
import "../LogService/SecretMask.js" as SecretMask

// Usage and error events of the portal calls ("DEVICE LIST", "LOGIN Q8"...),
// posted to the log collector through the bridge as {name, message, ...data}
// with their secrets masked. Severity and type follow the log levels:
// 1 "info" for usage, 3 "error" for errors.
QtObject {
    readonly property int severityInfo: 1
    readonly property int severityError: 3

    function _post(severity, type, eventName, message, data) {
        var event = { "name": String(eventName), "message": message === undefined ? "" : String(message) };
        if (data !== null && typeof data === "object") {
            for (var key in data)
                event[key] = data[key];
        }
        event.type = type;
        Transport.jsLog(severity, JSON.stringify(SecretMask.maskValue(event)));
    }

    function eventApi(eventName, message, data) {
        _post(severityInfo, "info", eventName, message, data);
    }

    function eventApiError(eventName, message, data) {
        _post(severityError, "error", eventName, message, data);
    }
}
