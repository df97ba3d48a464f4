// The portal's HTTP helper as the shell's tests use it, until the portal's
// own copy ships with the program: JSON requests with the portal headers and
// plain requests; a callback per outcome gets the finished request.

var Http = (function () {
    function send(method, url, body, headers, isSuccess, onSuccess, onFailure) {
        var xhr = new XMLHttpRequest();
        xhr.onreadystatechange = function () {
            if (xhr.readyState !== XMLHttpRequest.DONE)
                return;
            if (isSuccess(xhr.status)) {
                if (typeof onSuccess === "function")
                    onSuccess(xhr);
            } else if (typeof onFailure === "function") {
                onFailure(xhr);
            }
        };
        xhr.open(method, url);
        for (var name in headers)
            xhr.setRequestHeader(name, headers[name]);
        xhr.send(body === undefined || body === null ? "" : body);
    }
    function ok(status) {
        return status >= 200 && status < 300;
    }
    return {
        vesk: function (method, url, data, options, onSuccess, onFailure) {
            var headers = { "Content-Type": "application/json", "Accept": "application/json" };
            var opts = options || {};
            if (opts.auth) {
                headers["X-AUTH-TYPE"] = String(opts.auth.type);
                headers["X-AUTH-TOKEN"] = String(opts.auth.ssoToken);
            }
            for (var name in opts.additionalHeaders)
                headers[name] = String(opts.additionalHeaders[name]);
            send(method, url, data === null || data === undefined ? null : JSON.stringify(data), headers, ok,
                 onSuccess, onFailure);
        },
        request: function (method, url, body, onSuccess, onFailure) {
            send(method, url, body, { "Content-Type": "application/x-www-form-urlencoded" }, ok, onSuccess,
                 onFailure);
        },
        requestVesk: function (method, url, data, onSuccess, onFailure) {
            send(method, url, JSON.stringify(data), { "Content-Type": "application/json" }, function (status) {
                return status === 200 || status === 400 || status === 403;
            }, onSuccess, onFailure);
        }
    };
})();
