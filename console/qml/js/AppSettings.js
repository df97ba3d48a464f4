// Portal addresses of the signed-in account, and the portal's HTTP helper.
// Included by app.js at load time; reads the account (UserNew) and the
// environment (ENV) that the shell hands to app.js.

Qt.include("Http.js");

// A company sub-domain becomes one DNS label of a host name, nothing else:
// anything that could end the host or start a path is refused.
var DNS_LABEL = /^[A-Za-z0-9-]{1,63}$/;

function _isDnsLabel(text) {
    return typeof text === "string" && DNS_LABEL.test(text);
}

// "?key=value&..." with every key and value encoded.
function _withQuery(url, params) {
    if (!url)
        return "";
    var pairs = [];
    for (var key in params)
        pairs.push(encodeURIComponent(key) + "=" + encodeURIComponent(String(params[key])));
    return pairs.length ? url + "?" + pairs.join("&") : url;
}

function _makeUrlHelper() {
    var companySubDomain = function () {
        return UserNew ? UserNew.companySubDomain : undefined;
    };
    // "" when the account's sub-domain is no host label: nothing is sent then.
    // The sign-in pages name the company they sign in to, before there is an
    // account.
    var vesk = function (path, company) {
        var sub = company !== undefined ? company : companySubDomain();
        if (!_isDnsLabel(sub) || !ENV)
            return "";
        return "https://" + sub + "." + ENV.getVeskDomain() + path;
    };
    var prefixed = function (base, path) {
        return typeof base === "string" && base.length > 0 ? base + path : "";
    };
    var suite = function (path) {
        return "https://" + (ENV ? ENV.getQ8Domain() : "") + path;
    };
    return {
        vesk: vesk,
        vuqa_api: function (path) { return prefixed(UserNew ? UserNew.dureVezPortal : "", path); },
        vuqa_relay: function (path) { return prefixed(UserNew ? UserNew.vuqaRelayPortal : "", path); },
        getQ8Domain: function () { return ENV ? ENV.getQ8Domain() : ""; },
        device: function (id) { return vesk("/api/rest/v1/device/load"); },
        deviceNew: function (id) { return vesk("/api/rest/v1/device/load-hux"); },
        tree: function () { return vesk("/api/rest/v1/structure/device-company-groups-tree"); },
        groupDevices: function (groupId) {
            return _withQuery(vesk("/api/rest/v1/device-group/assigned-device-mdm-tokens-list"), { "id": groupId });
        },
        deviceInfoBulk: function () { return vesk("/api/rest/v1/device/bulk-info"); },
        deviceInfoBulkNew: function () { return vesk("/api/rest/v1/device/bulk-info-hux"); },
        lumov2: function () { return vesk("/api/rest/v1/web-rtc/lumov2"); },
        getNewTakeover: function () { return vesk("/api/rest/v1/web-rtc/hux"); },
        getTakeover: function () { return vesk("/api/rest/v1/web-rtc/lumov"); },
        getKorvinalLink: function () { return vesk("/api/rest/v1/web-rtc/korvinal"); },
        getDeviceInfoLink: function () { return vesk("/api/rest/v1/device/detailed-info-hux"); },
        veskGetRemoteControlConfigurationUrl: function () { return vesk("/api/rest/v1/configuration/remote-control"); },
        vuqaGetRelayUrl: function () { return this.vuqa_api("/api/v1/configuration/remote-control"); },
        setDureVezPortal: function (address) { UserNew.dureVezPortal = address; },
        getVuqaRelayPortal: function () { return UserNew ? UserNew.vuqaRelayPortal : ""; },
        setVuqaRelayPortal: function (address) { UserNew.vuqaRelayPortal = address; },
        forgotQ8: function () { return suite("/app/password-reset-request"); },
        loginQ8: function () { return suite("/app/login"); },
        veskLoginPage: function (company) { return vesk("/", company); },
        loginPage: function () {
            return UserNew && UserNew.authMode === AuthMode.Q8 ? this.loginQ8() : this.veskLoginPage();
        },
        apiCompaniesInfo: function () { return vesk("/api/rest/v1/company/list"); },
        configure2FA: function () { return suite("/app/two-factor-auth-conf"); },
        veskConfigure2FA: function (company) { return vesk("/user/two-f-a/configure#/dashboard/overview", company); },
        veskValidateSession: function () { return vesk("/api/rest/v1/auth/validate"); },
        q8ValidateSession: function () { return suite("/app/sso/api/validate"); },
        apiDeviceTokensByCompany: function () { return vesk("/api/rest/v1/device/tokens-by-company"); }
    };
}

var URLHelper = _makeUrlHelper();
