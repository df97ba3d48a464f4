// The portal's HTTP helper, included by the shell's script library
// (AppSettings.js) and reached as App.Http:
//   vesk(method, url, data, options, onSuccess, onFail): a portal request, the
//     JSON text of data (an empty object when none) with the portal headers;
//     options {additionalHeaders, auth {ssoToken, type}}; success is status 200.
//   request(method, url, body, onSuccess, onFailure): a plain form request;
//     success is status 200.
//   requestVesk(method, url, data, onSuccess, onFailure): a portal sign-in;
//     200, 400 and 403 carry the portal's answer, so they reach onSuccess.
// Each callback gets the finished XMLHttpRequest. Nothing here is logged:
// bodies and headers carry passwords and tokens.

var Http = (function () {
    var DEFAULT_AUTH_TYPE = 2;

    function isStatus(statuses) {
        return function (status) {
            return statuses.indexOf(status) >= 0;
        };
    }

    // Header names compare without letter case; a later value replaces an
    // earlier one, so the caller's own Content-type wins.
    function setHeader(headers, name, value) {
        for (var known in headers) {
            if (known.toLowerCase() === String(name).toLowerCase())
                delete headers[known];
        }
        headers[name] = String(value);
    }

    function send(method, url, body, headers, isSuccess, onSuccess, onFailure) {
        var xhr = new XMLHttpRequest();
        xhr.onreadystatechange = function () {
            if (xhr.readyState !== XMLHttpRequest.DONE)
                return;
            var callback = isSuccess(xhr.status) ? onSuccess : onFailure;
            if (typeof callback === "function")
                callback(xhr);
        };
        xhr.open(method, url);
        for (var name in headers)
            xhr.setRequestHeader(name, headers[name]);
        xhr.send(body);
    }

    function vesk(method, url, data, options, onSuccess, onFail) {
        var opts = options || {};
        var auth = opts.auth || {};
        var headers = {};
        setHeader(headers, "Content-type", "application/json");
        setHeader(headers, "X-Requested-With", "XMLHttpRequest");
        setHeader(headers, "X-AUTH-TYPE", auth.type !== undefined && auth.type !== null ? auth.type : DEFAULT_AUTH_TYPE);
        if (auth.ssoToken !== undefined && auth.ssoToken !== null)
            setHeader(headers, "X-AUTH-TOKEN", auth.ssoToken);
        for (var name in opts.additionalHeaders) {
            var value = opts.additionalHeaders[name];
            if (value !== undefined && value !== null)
                setHeader(headers, name, value);
        }
        var body = JSON.stringify(data === undefined || data === null ? {} : data);
        send(method, url, body, headers, isStatus([200]), onSuccess, onFail);
    }

    function request(method, url, body, onSuccess, onFailure) {
        var headers = {};
        setHeader(headers, "Content-type", "application/x-www-form-urlencoded");
        send(method, url, body === undefined || body === null ? "" : String(body), headers, isStatus([200]),
             onSuccess, onFailure);
    }

    function requestVesk(method, url, data, onSuccess, onFailure) {
        var headers = {};
        setHeader(headers, "Content-type", "application/json");
        setHeader(headers, "X-Requested-With", "XMLHttpRequest");
        send(method, url, JSON.stringify(data === undefined || data === null ? {} : data), headers,
             isStatus([200, 400, 403]), onSuccess, onFailure);
    }

    return { "vesk": vesk, "request": request, "requestVesk": requestVesk };
})();
