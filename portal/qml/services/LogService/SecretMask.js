// Masks the secrets of the portal's records and texts before anything is
// logged: passwords (any member whose name holds "password", and form or
// query values of that name), tokens (ssoToken, token, qad_token, sessionId,
// X-AUTH-TOKEN, otpCode), the stored password of a login record
// (lastLogged.p) and the params query of session links.
.pragma library

var MASK = "***";
var TOKEN_MEMBERS = ["ssotoken", "token", "qad_token", "sessionid", "x-auth-token", "otpcode"];

function isSecretMember(name) {
    var lower = String(name).toLowerCase();
    return lower.indexOf("password") >= 0 || TOKEN_MEMBERS.indexOf(lower) >= 0;
}

// A copy of a JSON-like value with its secrets masked.
function maskValue(value, parentName, depth) {
    if ((depth || 0) > 32)
        return MASK;
    if (Array.isArray(value))
        return value.map(function (item) { return maskValue(item, parentName, (depth || 0) + 1); });
    if (value === null || typeof value !== "object")
        return typeof value === "string" ? maskText(value) : value;
    var copy = {};
    for (var name in value) {
        var secret = isSecretMember(name) || (parentName === "lastLogged" && name === "p");
        copy[name] = secret ? MASK : maskValue(value[name], name, (depth || 0) + 1);
    }
    return copy;
}

var NAMES = "(?:[A-Za-z_-]*password[A-Za-z_-]*|ssoToken|token|qad_token|sessionId|X-AUTH-TOKEN|otpCode)";
// "name": "value" inside JSON text.
var JSON_MEMBER = new RegExp("(\"" + NAMES + "\"\\s*:\\s*)\"(?:[^\"\\\\]|\\\\.)*\"", "gi");
// name=value in forms and queries; params= carries a session link's token.
var FORM_VALUE = new RegExp("((?:^|[?&\\s])(?:" + NAMES + "|params)=)[^&\\s\"]*", "gi");
// The stored password inside a login record's lastLogged.
var LAST_LOGGED = /("lastLogged"\s*:\s*\{[^{}]*?"p"\s*:\s*)"(?:[^"\\]|\\.)*"/g;

function maskText(text) {
    return String(text).replace(JSON_MEMBER, "$1\"" + MASK + "\"")
                       .replace(LAST_LOGGED, "$1\"" + MASK + "\"")
                       .replace(FORM_VALUE, "$1" + MASK);
}

// One log argument as text.
function describe(value) {
    if (value === undefined)
        return "undefined";
    if (value !== null && typeof value === "object") {
        try {
            return JSON.stringify(maskValue(value));
        } catch (e) {
            return maskText(String(value));
        }
    }
    return maskText(String(value));
}

// The text with the secret of the given kind masked: "Q8_PLAIN_PASS" is a
// suite password, alone or in a form; "AuthDataLastLogged" a login record
// whose lastLogged holds the stored password. Every other secret is masked
// as in any log line.
function cut(text, kind) {
    if (text !== null && typeof text === "object")
        return describe(text);
    var value = String(text === undefined ? "" : text);
    if (kind === "Q8_PLAIN_PASS") {
        // A text with no password member of its own is the password.
        var masked = maskText(value);
        return masked === value ? MASK : masked;
    }
    if (kind === "AuthDataLastLogged") {
        try {
            var record = JSON.parse(value);
            if (record !== null && typeof record === "object")
                return JSON.stringify(maskValue(record));
        } catch (e) {
        }
    }
    return maskText(value);
}
