pragma Singleton
import QtQuick 2.12
import "qrc:/js/app.js" as App
import "qrc:/js/PortalAnswer.js" as PortalAnswer
import "../LogService"

// Answers the native jobs' portal requests (Transport.portalRequest) with
// Transport.portalResponse(id, {status, code, data}); a success is status
// RESULT.SUCCESS with code DEFAULT:
//   relayUrl {}                 → data: the relay address (App.requestVuqaRelayUrl)
//   deviceDetails {token}       → data: {device_info} (getDeviceInfoLink)
//   takeoverLink {token, variant} → data: the link answer (getTakeover for
//                                  variants 2 and 4, else getNewTakeover)
//   toolLink {token, tool}      → data: the link answer (getKorvinalLink)
// Link answers are {status, link, conn_type, takeover_policy}; their status
// is the portal's own (App.TAKEOVER_LINK) and the jobs read it. Nothing of
// an answer is logged: links carry session tokens.
QtObject {
    id: provider

    property bool _installed: false

    function init() {
        if (_installed)
            return;
        _installed = true;
        Transport.portalRequest.connect(_onPortalRequest);
    }

    function _respond(id, result, data) {
        var answer = { "status": result.status, "code": result.code };
        if (result.status === App.RESULT.SUCCESS)
            answer.data = data;
        Transport.portalResponse(id, answer);
    }

    // A success that does not hold what the kind needs is bad data.
    function _post(id, url, body, holds) {
        PortalAnswer.post(url, body, function (result, data) {
            if (result.status === App.RESULT.SUCCESS && !holds(data))
                result = { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.BAD_DATA };
            _respond(id, result, data);
        });
    }

    function _isObject(value) {
        return value !== null && typeof value === "object";
    }

    function _onPortalRequest(id, kind, params) {
        var token = params && typeof params.token === "string" ? params.token : "";
        LogService.log("RemoteActionDataProvider: portal request", kind);
        switch (kind) {
        case "relayUrl":
            App.requestVuqaRelayUrl(function (result) {
                var ok = result.status === App.RESULT.SUCCESS && typeof result.vuqa_relay_url === "string";
                _respond(id, ok ? { "status": App.RESULT.SUCCESS, "code": App.ERROR_RESPONSE.DEFAULT } : result,
                         result.vuqa_relay_url);
            });
            break;
        case "deviceDetails":
            _post(id, App.URLHelper.getDeviceInfoLink(), { "mdmToken": token },
                  function (data) { return _isObject(data.device_info); });
            break;
        case "takeoverLink":
            var variant = params ? params.variant : 0;
            var url = variant === 2 || variant === 4 ? App.URLHelper.getTakeover() : App.URLHelper.getNewTakeover();
            _post(id, url, { "mdmToken": token, "variant": variant },
                  function (data) { return typeof data.status === "number"; });
            break;
        case "toolLink":
            _post(id, App.URLHelper.getKorvinalLink(), { "mdmToken": token, "tool": params ? params.tool : 0 },
                  function (data) { return typeof data.status === "number"; });
            break;
        default:
            _respond(id, { "status": App.RESULT.ERROR, "code": App.ERROR_RESPONSE.INVALID_ARGS });
        }
    }
}
