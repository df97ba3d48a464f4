// The shell's script library, imported as App: interface flags, the constant
// tables the portal services and pages compare against, the login record,
// the application state, the login history behind the recent-accounts lists,
// the component table, the check of the signed-in user against portal user
// changes, the remote-control configuration and relay requests, domain
// helpers and the script user object. One instance per engine.
//
// The shell fills the service globals (ENV, con, QtApi, EventManager, ...)
// before it calls init(). Nothing here throws out of the library: requests
// report through their callback with a RESULT status and an ERROR_RESPONSE
// code.
.pragma library
.import "qrc:/qml_js_tools/js/misc.js" as Misc
.import "qrc:/qml_js_tools/js/Base64.js" as Base64
.import Qml.Notifications 1.0 as QN

Qt.include("AppSettings.js");

// ---- Globals filled by the shell ----------------------------------------------------------

var DebugMode = false;
var DebugModeUI = false;
var QmlLogEnabled = true;
var TakeOverVncOnly = false;
var HuxVersion;
var Branding;
var ENV;
var con;
var logMirvak;
var QtApi;
var Api;
var EventManager;
var UserNew;
var UserAuthenticationService = {
    authMode: 0,
    init: function () {},
    getUserIdentity: function () {},
    restoreAuthData: function () {},
    autologin: function () {}
};
var AppSettings = {};
var CL = {};

// ---- Constant tables ------------------------------------------------------------------

var VALIDATE_STATUS = { NOT_VALID: 0, VALID: 1, UNDEFINED: 2 };
var RESULT = { BAD: 0, SUCCESS: 1, ERROR: 2 };
var TAKEOVER_LINK = {
    STATUS_OK: 1, STATUS_OFFLINE: 2, STATUS_NOT_FOUND: 3, NOT_SUPPORTED: 4, OUT_OF_SCOPE: 5,
    FORBIDDEN_BY_AS: 6, DISABLED_BY_SERVER: 7
};
var ERROR_RESPONSE = {
    DEFAULT: 1, BAD_DATA: 2, EMPTY: 3, NO_CONNECTION: 4, CODE_500: 5, NOT_AUTHORIZED: 6, FORBIDDEN: 7,
    CODE_X: 8, OTP_REQUIRED: 9, OTP_CONF_REQUIRED: 10, OTP_ERROR_VERIFICATION_CODE_FREQUENT_ATTEMPTS: 11,
    OTP_ERROR_VERIFICATION_CODE_ATTEMPT_LIMIT_REACHED: 12, OTP_ERROR_OTP_KEY_INVALID: 13, OTP_ERROR: 14,
    INVALID_ARGS: 15, ENDPOINT_NOT_FOUND: 16, PASS_EXPIRED: 17
};
var AuthTypes = { SESSION_ID: 1, SSO_TOKEN: 2 };
var AuthMode = { Q8: 1, VESK: 2 };
var OS_TYPE_ENUM = { ANDROID: 1, IOS: 2, WINDOWS: 3, OSX: 4 };
// Both forms sign in on the suite's page.
var LoginPage = {
    get Q8() { return URLHelper.loginQ8(); },
    get VESK() { return URLHelper.loginQ8(); }
};

// ---- The login record -------------------------------------------------------------------
// Kept by the native side in its ciphered store only (QtApi.setAuthData).

function _initialAuth() {
    return {
        authMode: AuthMode.Q8,
        authType: AuthTypes.SSO_TOKEN,
        autoLoginEnabled: false,
        locationName: null,
        isLoggedIn: false,
        accountName: null,
        displayName: null,
        ssoToken: null,
        isEnterprise: false,
        mspSubDomain: null,
        companySubDomain: null,
        veskDomain: null,
        q8Domain: null
    };
}

var Auth = _initialAuth();

// ---- Logging and notices ------------------------------------------------------------------

function _logWith(method, args) {
    if (con && typeof con[method] === "function")
        con[method].apply(con, args);
    else
        console.log.apply(console, args);
}

// Writes through the shell's log service (the console while there is none).
function log() {
    _logWith("log", arguments);
}

function logDev() {
    _logWith("logDev", arguments);
}

function _logException(e, where) {
    log("[Exception] " + where + ": " + (e && e.name) + " " + (e && e.message) + "\n" + (e && e.stack));
}

function _notifyError(text) {
    if (typeof Notifications !== "undefined")
        Notifications.push(QN.Notification.Error, text);
}

// ---- Start and components ---------------------------------------------------------------

function start(s) {
    AppSettings.win = s && s.window ? s.window : null;
}

function init() {
    var rule = "--------------------------------------------------";
    log("App: start init application");
    log(rule);
    log("DebugMode:", DebugMode);
    log("DebugModeUI:", DebugModeUI);
    log("QmlLogEnabled:", QmlLogEnabled);
    log(rule);
    log("--------- final initialization functions ----------");
    ENV.init();
    // The environment's test credentials are used in debug mode only.
    ENV.useTestCredentials(DebugMode);
    initAppState();
    newInitAuthData();
    initUsersHistory();
    log("App: end init application");
    log(rule);
}

function registerComponent(name, component) {
    log("registerComponent:", name);
    CL[name] = component;
}

function acquireComponent(name) {
    log("App: acquire", name);
    log("Component -->", CL[name]);
    return CL[name];
}

function getAppVersion() {
    return HuxVersion;
}

function isEnvProduction() {
    return ENV.isProduction();
}

// Connects once, also when init() runs again in the same engine.
function _connectOnce(signal, handler) {
    try {
        signal.disconnect(handler);
    } catch (e) {
        // was not connected
    }
    return Misc.tryConnectToSignal(signal, handler);
}

// ---- Application state -------------------------------------------------------------------

var AppStateService = {
    name: "ASS",
    appStateUID: "AppState",
    clearOnInit: false,
    AppStateData: {},

    init: function () {
        if (this.clearOnInit) {
            this.AppStateData = {};
            this.saveAppState();
        } else {
            this.AppStateData = this.loadAppState();
        }
    },
    loadAppState: function () {
        try {
            var text = QtApi.getData(this.appStateUID);
            var state = text ? JSON.parse(text) : {};
            return Misc.isObject(state) && !Array.isArray(state) ? state : {};
        } catch (e) {
            _logException(e, "loadAppState");
            log("QtApi.getData(this.appStateUID) ERROR");
            return {};
        }
    },
    issetAppStateParam: function (name) {
        return !!name && this.AppStateData.hasOwnProperty(name);
    },
    saveAppStateParam: function (name, value) {
        if (!name)
            return;
        this.AppStateData[name] = value;
        this.saveAppState();
    },
    saveAppState: function () {
        try {
            QtApi.saveData(this.appStateUID, JSON.stringify(this.AppStateData));
            return true;
        } catch (e) {
            _logException(e, "saveAppState");
            return false;
        }
    },
    getParam: function (name) {
        return this.issetAppStateParam(name) ? this.AppStateData[name] : null;
    },
    getAppState: function () {
        return this.AppStateData;
    }
};

function initAppState() {
    log("AppState:", "start init");
    AppStateService.init();
    _connectOnce(EventManager.userLogined, appStateOnUserLogined);
}

function appStateOnUserLogined(AuthData) {
    log("AppState:", "try save lastAuthMode");
    AppStateService.saveAppStateParam("lastAuthMode", AuthData.authMode);
    log("AppState:", "try save lastLocation");
    AppStateService.saveAppStateParam("lastLocation", AuthData.locationName);
}

// The stored login record of the last run, used only in the environment it
// was made in.
function newInitAuthData() {
    var record = QtApi.getAuthData();
    var hasData = Misc.isObject(record) && Object.keys(record).some(function (key) {
        return record[key] !== null && record[key] !== undefined && record[key] !== "";
    });
    if (hasData) {
        if (!ENV.isNameChanged()) {
            UserAuthenticationService.restoreAuthData(record);
        } else {
            log("--=== ENVIRONMENT CHANGED (" + ENV.getPreviousName() + " > " + ENV.getName() + ")");
            log("        not use previous AuthData");
        }
        return;
    }
    var lastAuthMode = AppStateService.getParam("lastAuthMode");
    if (lastAuthMode)
        UserAuthenticationService.authMode = lastAuthMode;
    else if (ENV.isDefaultLocationOnPremise())
        UserAuthenticationService.authMode = AuthMode.VESK;
    var lastLocation = AppStateService.getParam("lastLocation");
    if (lastLocation && ENV.isRigthLocationName(lastLocation))
        ENV.setCurrentLocation(lastLocation);
}

// ---- Login history ---------------------------------------------------------------------------
// {"v": 4, "data": {"Q8": {key: entry}, "VESK": {key: entry}}}. An entry keeps
// what a recent-accounts list shows and never a password or a token.

var historyVersion = 4;
var defaultCredNumLimit = 5;
var defaultVeskPortalLimit = 5;
var credsNumLimit = defaultCredNumLimit;
var veskPortalLimit = defaultVeskPortalLimit;
var HISTORY_KEY = "loginHistory";
var CREDENTIALS_LIMIT_KEY = "credentialsNumberLimit";
var PORTAL_LIMIT_KEY = "veskPortalLimit";
var HISTORY_FIELDS = ["authMode", "accountName", "displayName", "locationName", "isEnterprise", "mspSubDomain",
                      "companySubDomain", "veskDomain", "q8Domain", "lastLoginTime", "envName"];

function _emptyHistory() {
    return { "v": historyVersion, "data": { "Q8": {}, "VESK": {} } };
}

var loginHistory = _emptyHistory();

function _historyEntry(record) {
    var entry = {};
    HISTORY_FIELDS.forEach(function (field) {
        if (record && record[field] !== undefined)
            entry[field] = record[field];
    });
    return entry;
}

function _q8Key(entry) {
    return entry.accountName + "|" + entry.companySubDomain;
}

function _veskPortal(entry) {
    return (entry.companySubDomain || "default_company_subdomain") + "." + (entry.veskDomain || "default_vesk_domain");
}

function _veskKey(entry) {
    return entry.companySubDomain + "." + entry.veskDomain + "|" + entry.accountName;
}

function _rekey(entries, keyOf) {
    var result = {};
    for (var key in entries)
        result[keyOf(entries[key])] = entries[key];
    return result;
}

// [key, entry] pairs, the newest login first.
function _newestFirst(entries) {
    return Object.keys(entries).map(function (key) {
        return [key, entries[key]];
    }).sort(function (a, b) {
        return (b[1].lastLoginTime || 0) - (a[1].lastLoginTime || 0);
    });
}

function _readLimit(key, fallback) {
    var value = parseInt(QtApi.getData(key), 10);
    if (value > 0)
        return value;
    QtApi.saveData(key, String(fallback));
    _historyChanged();
    return fallback;
}

function _historyChanged() {
    if (EventManager && typeof EventManager.historyChanged === "function")
        EventManager.historyChanged();
}

function _saveHistory() {
    QtApi.saveData(HISTORY_KEY, JSON.stringify(loginHistory));
}

function _replaceHistory() {
    loginHistory = _emptyHistory();
    _historyChanged();
    _saveHistory();
}

function initUsersHistory() {
    credsNumLimit = _readLimit(CREDENTIALS_LIMIT_KEY, defaultCredNumLimit);
    veskPortalLimit = _readLimit(PORTAL_LIMIT_KEY, defaultVeskPortalLimit);
    var text = QtApi.getData(HISTORY_KEY);
    if (!text) {
        log("LOGIN HISTORY: empty");
        loginHistory = _emptyHistory();
    } else {
        try {
            var stored = JSON.parse(text);
            if (!Misc.isObject(stored) || stored.v !== historyVersion || !Misc.isObject(stored.data)) {
                log("LOGIN HISTORY: clear old versions History");
                _replaceHistory();
            } else {
                // Entries written by earlier builds may hold secrets: keep only
                // the listed fields, and store the cleaned history.
                loginHistory = _emptyHistory();
                ["Q8", "VESK"].forEach(function (part) {
                    var entries = Misc.isObject(stored.data[part]) ? stored.data[part] : {};
                    for (var key in entries) {
                        if (Misc.isObject(entries[key]))
                            loginHistory.data[part][key] = _historyEntry(entries[key]);
                    }
                });
                filterHistory();
                if (JSON.stringify(loginHistory) !== text)
                    _saveHistory();
            }
        } catch (e) {
            _logException(e, "initUsersHistory");
            _replaceHistory();
        }
    }
    _connectOnce(EventManager.userLogined, onUserLogined);
}

function onUserLogined(AuthData) {
    var entry = _historyEntry(AuthData);
    entry.lastLoginTime = Date.now();
    entry.envName = ENV.getName();
    if (AuthData.authMode === AuthMode.VESK)
        loginHistory.data.VESK[_veskKey(entry)] = entry;
    else
        loginHistory.data.Q8[_q8Key(entry)] = entry;
    filterHistory();
    _historyChanged();
    _saveHistory();
}

function filterHistory() {
    logDev("CREDENTIALS LIST:");
    logDev("==================================================");
    loginHistory.data.Q8 = _filterQ8(loginHistory.data.Q8);
    logDev("--------------------------------------------------");
    loginHistory.data.VESK = _filterVesk(loginHistory.data.VESK);
    logDev("**************************************************");
}

// Per environment and location the newest credsNumLimit suite accounts.
function _filterQ8(entries) {
    var kept = {};
    var counts = {};
    _newestFirst(entries).forEach(function (pair) {
        var entry = pair[1];
        var env = entry.envName || "default_enviroment";
        var location = entry.locationName || "default_location";
        var group = env + "|" + location;
        counts[group] = (counts[group] || 0) + 1;
        if (counts[group] > credsNumLimit)
            return;
        kept[pair[0]] = entry;
        logDev("CREDENTIALS: Q8." + env + "." + location + "[" + counts[group] + "] " + pair[0]);
    });
    return kept;
}

// At most veskPortalLimit portals, the most recent first, each with at most
// credsNumLimit accounts.
function _filterVesk(entries) {
    var kept = {};
    var portals = [];
    var accounts = {};
    _newestFirst(entries).forEach(function (pair) {
        var entry = pair[1];
        var portal = _veskPortal(entry);
        var account = entry.accountName || "default_account_name";
        if (portals.indexOf(portal) < 0) {
            if (portals.length >= veskPortalLimit)
                return;
            portals.push(portal);
            accounts[portal] = [];
        }
        if (accounts[portal].indexOf(account) < 0) {
            if (accounts[portal].length >= credsNumLimit)
                return;
            accounts[portal].push(account);
        }
        kept[pair[0]] = entry;
        logDev("CREDENTIALS: VESK[" + portals.length + "] " + portal + "[" + accounts[portal].length + "] " + account);
    });
    return kept;
}

function _dropFromHistory(part, keyOf, drop) {
    var rest = Misc.filterObject(loginHistory.data[part], function (index, key, entry) {
        return !drop(entry);
    });
    loginHistory.data[part] = _rekey(rest, keyOf);
    filterHistory();
    _historyChanged();
    _saveHistory();
}

function removeQ8Item(item) {
    _dropFromHistory("Q8", _q8Key, function (entry) {
        return entry.accountName === item.accountName && entry.companySubDomain === item.companySubDomain;
    });
}

function removeVESKDomainItem(item) {
    _dropFromHistory("VESK", _veskKey, function (entry) {
        return _veskPortal(entry) === _veskPortal(item);
    });
}

function removeVESKLoginItem(item) {
    _dropFromHistory("VESK", _veskKey, function (entry) {
        return _veskPortal(entry) === _veskPortal(item) && entry.accountName === item.accountName;
    });
}

// The suite accounts of the current environment, newest first.
function historyGetQ8Json(historyModeObject) {
    var entries = Misc.isObject(historyModeObject) ? historyModeObject : loginHistory.data.Q8;
    var env = ENV.getName();
    return _newestFirst(entries).map(function (pair) {
        return pair[1];
    }).filter(function (entry) {
        return entry.envName === env;
    });
}

// The portal accounts, those on a portal domain of this environment first,
// then newest first.
function historyGetVeskJson(historyModeObject) {
    var entries = Misc.isObject(historyModeObject) ? historyModeObject : loginHistory.data.VESK;
    var possible = ENV.getPosibleDomains();
    var domains = possible && Array.isArray(possible.vesk) ? possible.vesk : [];
    var known = function (entry) {
        return domains.indexOf(entry.veskDomain) >= 0 ? 1 : 0;
    };
    return Object.keys(entries).map(function (key) {
        return entries[key];
    }).sort(function (a, b) {
        return known(b) - known(a) || (b.lastLoginTime || 0) - (a.lastLoginTime || 0);
    });
}

// The object's entries ordered by the member `key` of each value, largest first.
function sortBy(dataList, key) {
    var valueOf = function (entry) {
        return key === undefined ? entry.value : (Misc.isObject(entry.value) ? entry.value[key] : undefined);
    };
    return Misc.sortObject(dataList, function (a, b) {
        var x = valueOf(a);
        var y = valueOf(b);
        return x < y ? 1 : x > y ? -1 : 0;
    });
}

// ---- Portal user changes ------------------------------------------------------------------------

function compareVeskUser(user) {
    return Misc.isObject(user) && user.id !== undefined && String(user.id) === String(UserNew.compareId);
}

function compareQ8User(user) {
    return Misc.isObject(user) && user.isQ8User === true && user.username === UserNew.compareId;
}

function usersHasCurrentIn(users) {
    var found = null;
    try {
        var list = Array.isArray(users) ? users : [];
        var isCurrent = UserNew.authMode === AuthMode.VESK ? compareVeskUser : compareQ8User;
        list.forEach(function (user) {
            if (isCurrent(user))
                found = user;
        });
    } catch (e) {
        log("error in usersHasCurrent", e);
    }
    return found;
}

// The portal no longer accepts the session: the user is told and signed out.
function signOutEndedSession() {
    _notifyError(qsTr("Your permissions have been changed by the administrator or the session has expired"));
    User.logout();
}

// Signs the user out when the portal deleted the account or changed its
// rights.
function checkUserAuthByData(users) {
    log("checkUserAuthByData:", JSON.stringify(users));
    var current = usersHasCurrentIn(users);
    if (!current) {
        log("No current user founded in event users");
        return;
    }
    if (current.isDeleted === true) {
        // One notice: the session of a deleted account needs no second check.
        _notifyError(qsTr("Your account has been deleted by the administrator"));
        User.logout();
        return;
    }
    UserNew._validateToken(function (status, data) {
        if (status === VALIDATE_STATUS.VALID) {
            log("USER PERMITION NOT CHANGED. NOTHING DO");
        } else if (status === VALIDATE_STATUS.NOT_VALID) {
            log("USER PERMITION CHANGED. TOKEN NOT VALID");
            signOutEndedSession();
        } else if (Misc.isObject(data) && data.error) {
            log("======>>> ON CHECK USER PERMITIONS server return ERROR:", JSON.stringify(data.error));
        }
    });
}

// ---- Remote-control configuration and relay address ------------------------------------------

function _portalOptions() {
    return {
        "additionalHeaders": { "X-SCOPE": UserNew.companySubDomain },
        "auth": { "ssoToken": UserNew.token, "type": UserNew.getAuthType() }
    };
}

// {status, code, value, data, errors} of an answer; `pick` finds the value
// in the parsed body (undefined when it is missing).
function _readAnswer(xhr, pick) {
    var body = xhr.responseText;
    if (!body)
        return { "status": RESULT.ERROR, "code": ERROR_RESPONSE.EMPTY };
    var data;
    try {
        data = JSON.parse(body);
    } catch (e) {
        // The body may carry the service's credentials: only its size is logged.
        _logException(e, "answer of " + body.length + " bytes");
        return { "status": RESULT.ERROR, "code": ERROR_RESPONSE.BAD_DATA };
    }
    var value = Misc.isObject(data) ? pick(data) : undefined;
    if (value === undefined)
        return { "status": RESULT.ERROR, "code": ERROR_RESPONSE.BAD_DATA, "data": data };
    return { "status": RESULT.SUCCESS, "code": xhr.status, "value": value, "data": data, "errors": data.errors };
}

function _failure(status) {
    switch (status) {
    case 0:
        return { "status": RESULT.ERROR, "code": ERROR_RESPONSE.NO_CONNECTION };
    case 401:
        return { "status": RESULT.BAD, "code": ERROR_RESPONSE.NOT_AUTHORIZED };
    case 403:
        return { "status": RESULT.BAD, "code": ERROR_RESPONSE.FORBIDDEN };
    default:
        return { "status": RESULT.ERROR, "code": status };
    }
}

// A portal session the portal no longer accepts ends here.
function _failedPortalAnswer(xhr) {
    if (xhr.status === 401)
        UserNew.logout();
    return _failure(xhr.status);
}

function _call(cb, result) {
    if (typeof cb === "function")
        cb(result);
}

// GET of an address of the portal or the tools API; no address, nothing sent.
function _getConfiguration(address, pick, cb) {
    if (!address) {
        _call(cb, { "status": RESULT.ERROR, "code": ERROR_RESPONSE.INVALID_ARGS });
        return;
    }
    Http.vesk("GET", address, null, _portalOptions(), function (xhr) {
        _call(cb, _readAnswer(xhr, pick));
    }, function (xhr) {
        _call(cb, _failedPortalAnswer(xhr));
    });
}

function getRemoteControlConfiguration(url, cb) {
    var address = url !== undefined ? url + "/api/rest/v1/configuration/remote-control"
                                    : URLHelper.veskGetRemoteControlConfigurationUrl();
    _getConfiguration(address, function (data) {
        return Misc.isObject(data.model) ? data.model : undefined;
    }, function (result) {
        if (result.status === RESULT.SUCCESS) {
            result.configuration = result.value;
            delete result.value;
        }
        _call(cb, result);
    });
}

function requestRemoteControlConfiguration(cb) {
    getRemoteControlConfiguration(undefined, function (result) {
        var address = Misc.fetchFromObject(result, "configuration.vuqa_api.service_url");
        if (result.status === RESULT.SUCCESS && typeof address === "string")
            URLHelper.setDureVezPortal(address);
        else
            log("Can't request Remote Control configuration");
        _call(cb, result);
    });
}

function getVuqaRelayUrl_(url, cb) {
    var address = url !== undefined ? url + "/api/v1/configuration/remote-control" : URLHelper.vuqaGetRelayUrl();
    _getConfiguration(address, function (data) {
        var relay = Misc.fetchFromObject(data, "vuqa_relay.service_url");
        return typeof relay === "string" ? relay : undefined;
    }, function (result) {
        if (result.status === RESULT.SUCCESS) {
            URLHelper.setVuqaRelayPortal(result.value);
            result = { "status": result.status, "code": result.code, "vuqa_relay_url": result.value,
                       "errors": result.errors };
        }
        _call(cb, result);
    });
}

function requestVuqaRelayUrl(cb) {
    getVuqaRelayUrl_(undefined, function (result) {
        if (result.status !== RESULT.SUCCESS)
            log("Can't request VUQA Relay url");
        _call(cb, result);
    });
}

// ---- Domains -----------------------------------------------------------------------------------

var DOMAIN_EXPRESSION = /^(?:https?:\/\/)?(?:[^@\n]+@)?(?:www\.)?((?:[^:\/\n\.]+){1}\.(?:[^:\/\n]+))/i;

function parseDomain(domainText) {
    var text = typeof domainText === "string" ? domainText : "";
    var dot = text.indexOf(".");
    if (dot < 0)
        return { "subDomain": domainText, "envDomain": null };
    return { "subDomain": text.substring(0, dot), "envDomain": text.substring(dot + 1) };
}

// The host of an address, without a company label when it has three or more.
function _envHost(envDomain) {
    var match = DOMAIN_EXPRESSION.exec(typeof envDomain === "string" ? envDomain : "");
    if (!match)
        return null;
    var labels = match[1].toLowerCase().split(".");
    return labels.length >= 3 ? labels.slice(1).join(".") : labels.join(".");
}

// The name of the location whose portal domain the address is on, or false.
function checkEnvDomain(envDomain) {
    var host = _envHost(envDomain);
    var found = false;
    if (!host)
        return found;
    var locations = ENV.getLocations();
    for (var name in locations) {
        var domain = locations[name] && locations[name].veskDomain;
        if (typeof domain === "string" && domain.toLowerCase() === host)
            found = name;
    }
    return found;
}

function setLocationByURL(url) {
    ENV.setCurrentLocation(checkEnvDomain(url) || "ONPREMISE");
}

function arrayToString(input, glue) {
    if (typeof input === "string")
        return input;
    if (!Array.isArray(input))
        return "";
    return input.map(function (part) {
        return arrayToString(part, glue);
    }).filter(function (part) {
        return part.length > 0;
    }).join(glue === undefined ? "; " : glue);
}

function processErrorsMessage(errors, fieldName) {
    var value = fieldName !== undefined && Misc.isObject(errors) && !Array.isArray(errors) ? errors[fieldName] : errors;
    return arrayToString(value, "; ");
}

// ---- Sign-in texts ------------------------------------------------------------------------------

// The ERROR_RESPONSE code of a portal answer's code name; DEFAULT for names
// the tables do not know.
function _answerCode(name) {
    return typeof name === "string" && ERROR_RESPONSE.hasOwnProperty(name) ? ERROR_RESPONSE[name]
                                                                           : ERROR_RESPONSE.DEFAULT;
}

function isVerificationCode(code) {
    var E = ERROR_RESPONSE;
    return [E.OTP_REQUIRED, E.OTP_CONF_REQUIRED, E.OTP_ERROR_VERIFICATION_CODE_FREQUENT_ATTEMPTS,
            E.OTP_ERROR_VERIFICATION_CODE_ATTEMPT_LIMIT_REACHED, E.OTP_ERROR_OTP_KEY_INVALID,
            E.OTP_ERROR].indexOf(code) >= 0;
}

function _codeText(code) {
    var E = ERROR_RESPONSE;
    switch (code) {
    case E.BAD_DATA: return qsTr("Error! Please enter the correct domain, login and password.");
    case E.EMPTY: return qsTr("The server sent an empty answer. Please try again later.");
    case E.NO_CONNECTION:
        return qsTr("No connection to the server. Please check the domain and your network or proxy settings.");
    case E.CODE_500: return qsTr("The server failed. Please try again later.");
    case E.NOT_AUTHORIZED: return qsTr("Not authorized. Please check your login and password.");
    case E.FORBIDDEN: return qsTr("Access denied for this account.");
    case E.CODE_X: return qsTr("The server returned an error.");
    case E.OTP_REQUIRED: return qsTr("Please enter the verification code.");
    case E.OTP_CONF_REQUIRED:
        return qsTr("Your account needs two-factor authentication. Set it up on the portal, then sign in again.");
    case E.OTP_ERROR_VERIFICATION_CODE_FREQUENT_ATTEMPTS:
        return qsTr("Too many attempts. Please wait a moment before you enter the code again.");
    case E.OTP_ERROR_VERIFICATION_CODE_ATTEMPT_LIMIT_REACHED:
        return qsTr("Too many wrong codes. Please sign in again.");
    case E.OTP_ERROR_OTP_KEY_INVALID: return qsTr("The verification code is wrong. Please try again.");
    case E.OTP_ERROR: return qsTr("The verification code could not be checked. Please try again.");
    case E.INVALID_ARGS: return qsTr("Domain is incorrect");
    case E.ENDPOINT_NOT_FOUND: return qsTr("The server offers no sign-in at this address. Please check the domain.");
    case E.PASS_EXPIRED: return qsTr("Your password has expired. Please change it on the portal.");
    default:
        // Larger codes are HTTP statuses.
        if (typeof code === "number" && code >= 100)
            return qsTr("Login error: server returned error with code %1").arg(code);
        return qsTr("Something wrong on login data");
    }
}

// What a sign-in form says for a result of the routines below: the
// verification texts of its own, else the routine's text (the portal's own
// words), else the text of its code.
function loginErrorText(result) {
    var code = Misc.isObject(result) ? result.code : undefined;
    if (isVerificationCode(code))
        return _codeText(code);
    if (Misc.isObject(result) && typeof result.message === "string" && result.message.length > 0)
        return result.message;
    return _codeText(code);
}

// ---- Script user object --------------------------------------------------------------------------

// The environment's test account, only while it has test credentials on.
function _testCredentials() {
    if (!ENV || !ENV.enabledTestCredentials || !Misc.isObject(ENV.testCredentials))
        return {};
    return ENV.testCredentials;
}

function _reportApiError(eventName, code, userMessage, data) {
    if (!logMirvak)
        return;
    var fields = { "userMessage": userMessage };
    for (var key in data)
        fields[key] = data[key];
    logMirvak.eventApiError(eventName, code, fields);
}

function _parsed(xhr) {
    try {
        var data = JSON.parse(xhr.responseText);
        return Misc.isObject(data) ? data : null;
    } catch (e) {
        return null;
    }
}

function _isText(value) {
    return typeof value === "string" && value.length > 0;
}

// A failed sign-in goes to the caller's form; without a caller it becomes a
// notification.
function _loginFailed(cb, result, message) {
    if (message)
        result.message = message;
    if (typeof cb === "function")
        cb(result);
    else
        _notifyError(loginErrorText(result));
}

// The login record without the stored password, as listeners of a sign-in
// get it.
function publicAuth() {
    var copy = {};
    for (var key in Auth) {
        if (key !== "lastLogged")
            copy[key] = Auth[key];
    }
    return copy;
}

// A stored login record becomes the library's; a replay starts from it.
function setAuthRecord(record) {
    var next = _initialAuth();
    if (Misc.isObject(record)) {
        for (var key in record)
            next[key] = record[key];
    }
    Auth = next;
}

// The shell's sign-in service finishes a sign-in (the portal's
// configuration, then the native account) before anyone hears of it, and
// the shell's user ends a session (taking the library's share with it);
// without them the library does both itself.
function _announceSignIn() {
    if (UserAuthenticationService && typeof UserAuthenticationService.userAuthenticated === "function")
        UserAuthenticationService.userAuthenticated(publicAuth());
    else
        EventManager.emitUserLogined(publicAuth());
}

function _signOut(clearRecord) {
    if (UserNew && typeof UserNew.logedOut === "function" && typeof UserNew.logout === "function") {
        UserNew.logout(clearRecord);
        return;
    }
    User.resetSignIn(clearRecord);
    EventManager.emitUserLogout();
}

// Where a typed portal domain signs in: its company label, the portal
// domain of the rest and the location that serves it (false: on-premise).
// Null when the text is no host name of at least three labels.
function portalTarget(domainText) {
    var match = DOMAIN_EXPRESSION.exec(typeof domainText === "string" ? domainText.trim() : "");
    var labels = match ? match[1].split(".") : [];
    if (labels.length < 3 || !labels.every(_isDnsLabel))
        return null;
    return { "company": labels[0], "veskDomain": labels.slice(1).join(".").toLowerCase(),
             "location": checkEnvDomain(match[1]) };
}

var User = {
    isLoggedIn: false,
    isEnt: false,

    getSubDomainPostfix: function () {
        return this.isEnt ? "" : "-msp";
    },
    isLogined: function () {
        return this.isLoggedIn;
    },
    setIsEnt: function (flag) {
        this.isEnt = !!flag;
        Auth.isEnterprise = this.isEnt;
    },
    getIsEnt: function () {
        return this.isEnt;
    },

    // Suite log-in with the e-mail and password as a form.
    login: function (name, pwd, rem, cb, otpCode) {
        var test = _testCredentials();
        if (test.q8Email) {
            log("Login: use test E-mail");
            name = test.q8Email;
        }
        if (test.q8Password) {
            log("Login: use test password");
            pwd = test.q8Password;
        }
        this.loginTryQ8(name, pwd, rem, cb, undefined, otpCode);
    },
    // The verification code, when there is one, goes with the same form.
    loginTryQ8: function (name, pwd, rem, cb, eventName, otpCode) {
        var self = this;
        var event = eventName || "LOGIN Q8";
        var domain = ENV.getQ8Domain();
        var stats = { "usr_name": name, "usr_domain": domain };
        if (event === "AUTOLOGIN Q8")
            stats.usr_uid = Auth.userId;
        var body = "email=" + encodeURIComponent(name) + "&password=" + encodeURIComponent(pwd);
        if (otpCode)
            body += "&otpCode=" + encodeURIComponent(String(otpCode));
        Http.request("POST", "https://" + domain + "/auth/", body, function (xhr) {
            var answer = _parsed(xhr);
            var payload = answer && Misc.isObject(answer.data) ? answer.data : {};
            if (!answer || (answer.status === "SUCCESS" && !_isText(payload.token))) {
                _reportApiError(event, "BAD_RESPONSE_DATA", "Not valid response data", stats);
                _loginFailed(cb, { "status": RESULT.ERROR, "code": ERROR_RESPONSE.BAD_DATA },
                             qsTr("Something wrong on login data"));
                return;
            }
            if (answer.status !== "SUCCESS") {
                _loginFailed(cb, { "status": RESULT.BAD, "code": _answerCode(answer.code) },
                             _isText(answer.message) ? answer.message : qsTr("Something wrong on login data"));
                return;
            }
            var session = Misc.isObject(payload.sessionData) ? payload.sessionData : {};
            var mspTypes = Array.isArray(session.mspTypes) ? session.mspTypes : [];
            self.setIsEnt(mspTypes.indexOf("q8-enterprise") >= 0);
            Auth.lastLogged = { "l": name, "p": Base64.Base64.encode(pwd) };
            self.userIsLoggedIn({
                "token": payload.token,
                "userId": session.userId,
                "accountName": name,
                "mspSubDomain": session.mspSubDomain,
                "remember": rem,
                "displayName": session.displayName,
                "compareId": name
            });
            _call(cb, { "status": RESULT.SUCCESS });
        }, function (xhr) {
            var text = xhr.status === 0 ? qsTr("Can't connect to %1").arg(domain)
                                        : qsTr("Login error: server returned error with code %1").arg(xhr.status);
            _reportApiError(event, xhr.status === 0 ? "NO_CONNECTION" : "RESPONSE_CODE_" + xhr.status, text, stats);
            _loginFailed(cb, _failure(xhr.status), text);
        });
    },

    // Portal log-in; the typed domain is the company's portal host.
    veskLogin: function (domainName, veskLogin, password, rem, cb, otpCode) {
        var test = _testCredentials();
        if (!domainName && !veskLogin && test.veskDomain && test.veskLogin) {
            domainName = test.veskDomain;
            veskLogin = test.veskLogin;
        }
        if (!password && test.veskPassword)
            password = test.veskPassword;
        var target = portalTarget(domainName);
        if (!target) {
            _loginFailed(cb, { "status": RESULT.ERROR, "code": ERROR_RESPONSE.INVALID_ARGS }, qsTr("Domain is incorrect"));
            return;
        }
        if (target.location) {
            ENV.setCurrentLocation(target.location);
        } else {
            ENV.setCurrentLocation("ONPREMISE");
            ENV.setVeskDomain(target.veskDomain);
        }
        this.loginTryVESK(target.company, veskLogin, password, rem, cb, otpCode);
    },
    // The verification code, when there is one, goes with the same request.
    loginTryVESK: function (domainName, veskLogin, password, rem, cb, otpCode) {
        var self = this;
        if (!_isDnsLabel(domainName)) {
            _loginFailed(cb, { "status": RESULT.ERROR, "code": ERROR_RESPONSE.INVALID_ARGS }, qsTr("Domain is incorrect"));
            return;
        }
        var url = "https://" + domainName + "." + ENV.getVeskDomain() + "/api/rest/v1/auth/authenticate";
        var data = { "username": veskLogin, "password": password, "rememberMe": !!rem };
        if (otpCode)
            data.otpCode = String(otpCode);
        Http.requestVesk("POST", url, data, function (xhr) {
            var type = String(xhr.getResponseHeader("Content-Type") || "");
            var answer = type.indexOf("application/json") === 0 ? _parsed(xhr) : null;
            var payload = answer && Misc.isObject(answer.data) ? answer.data : {};
            var succeeded = answer && xhr.status === 200 && answer.status === "SUCCESS";
            // An answer without a session would sign in half.
            if (!answer || (succeeded && !_isText(payload.sessionId))) {
                _loginFailed(cb, { "status": RESULT.ERROR, "code": ERROR_RESPONSE.BAD_DATA },
                             qsTr("Error! Please enter the correct domain, login and password."));
                return;
            }
            if (!succeeded) {
                // A code of the tables has a text of its own; another
                // refusal shows the portal's words.
                var code = _answerCode(answer.code);
                var words = code === ERROR_RESPONSE.DEFAULT
                            ? arrayToString(answer.errors, "; ") || qsTr("Something wrong on login data") : "";
                _loginFailed(cb, { "status": RESULT.BAD, "code": code, "data": answer }, words);
                return;
            }
            Auth.lastLogged = { "l": veskLogin, "p": Base64.Base64.encode(password), "d": domainName };
            self.userIsLoggedInVesk({
                "token": payload.sessionId,
                "userId": payload.userId,
                "veskId": payload.userId,
                "accountName": veskLogin,
                "displayName": payload.displayName || veskLogin,
                "companySubDomain": domainName,
                "remember": rem,
                "compareId": payload.userId
            });
            _call(cb, { "status": RESULT.SUCCESS });
        }, function (xhr) {
            _loginFailed(cb, _failure(xhr.status));
        });
    },

    validateToken: function (settings, afterValidate) {
        UserNew._validateToken(afterValidate);
    },
    validateTokenVESK: function (settings, afterValidate) {
        UserNew._validateToken(afterValidate);
    },
    validateTokenQ8: function (settings, afterValidate) {
        UserNew._validateToken(afterValidate);
    },

    // Replays the stored account. A failure signs out and keeps the record;
    // a verification step is no failure: the code goes with the next replay.
    autoLogin: function (cb, otpCode) {
        if (!Auth.autoLoginEnabled || !Misc.isObject(Auth.lastLogged)) {
            _call(cb, { "status": RESULT.ERROR, "code": ERROR_RESPONSE.EMPTY });
            return;
        }
        if (ENV.isRigthLocationName(Auth.locationName)) {
            ENV.setCurrentLocation(Auth.locationName);
        } else {
            ENV.setCurrentLocation("ONPREMISE");
            ENV.setVeskDomain(Auth.veskDomain);
        }
        var self = this;
        var stored = Auth.lastLogged;
        var done = function (result) {
            if (result.status !== RESULT.SUCCESS && !isVerificationCode(result.code)) {
                var text = qsTr("Autologin error: ") + loginErrorText(result);
                self.userIsLoggedOut(false);
                _loginFailed(cb, result, text);
                return;
            }
            _call(cb, result);
        };
        var password = Base64.Base64.decode(stored.p || "");
        if (Auth.authMode === AuthMode.VESK)
            this.loginTryVESK(stored.d, stored.l, password, true, done, otpCode);
        else
            this.loginTryQ8(stored.l, password, true, done, "AUTOLOGIN Q8", otpCode);
    },
    autoLoginOld: function () {
        var self = this;
        UserNew._validateToken(function (status) {
            if (status !== VALIDATE_STATUS.VALID)
                self.userIsLoggedOut(false);
        });
    },
    prolongSso: function () {
        if (!this.isLoggedIn || !Auth.autoLoginEnabled)
            return;
        UserNew._validateToken(function (status, data) {
            if (Misc.isObject(data) && data.error)
                _notifyError(String(data.error.text || data.error));
        });
    },

    _signIn: function (fields) {
        this.isLoggedIn = true;
        for (var key in fields)
            Auth[key] = fields[key];
        Auth.isLoggedIn = true;
        Auth.locationName = ENV.getLocationName();
        QtApi.setAuthData(Auth);
        _announceSignIn();
    },
    userIsLoggedIn: function (identity) {
        this._signIn({
            "q8Domain": ENV.getQ8Domain(),
            "authMode": AuthMode.Q8,
            "authType": AuthTypes.SSO_TOKEN,
            "ssoToken": identity.token,
            "userId": identity.userId,
            "accountName": identity.accountName,
            "displayName": identity.displayName,
            "mspSubDomain": identity.mspSubDomain,
            "companySubDomain": identity.mspSubDomain ? identity.mspSubDomain + this.getSubDomainPostfix() : null,
            "compareId": identity.compareId,
            "autoLoginEnabled": !!identity.remember
        });
    },
    userIsLoggedInVesk: function (identity) {
        this._signIn({
            "veskDomain": ENV.getVeskDomain(),
            "authMode": AuthMode.VESK,
            "authType": AuthTypes.SESSION_ID,
            "ssoToken": identity.token,
            "userId": identity.userId,
            "veskId": identity.veskId,
            "accountName": identity.accountName,
            "displayName": identity.displayName,
            "companySubDomain": identity.companySubDomain,
            "compareId": identity.compareId,
            "autoLoginEnabled": !!identity.remember
        });
    },
    // A restored record signs in again as it was made.
    userIsLogged: function (data) {
        if (!Misc.isObject(data))
            return;
        if (data.authMode === AuthMode.VESK)
            this.userIsLoggedInVesk({ "token": data.ssoToken, "userId": data.userId, "veskId": data.veskId,
                                      "accountName": data.accountName, "displayName": data.displayName,
                                      "companySubDomain": data.companySubDomain, "compareId": data.compareId,
                                      "remember": data.autoLoginEnabled });
        else
            this.userIsLoggedIn({ "token": data.ssoToken, "userId": data.userId, "accountName": data.accountName,
                                  "displayName": data.displayName, "mspSubDomain": data.mspSubDomain,
                                  "compareId": data.compareId, "remember": data.autoLoginEnabled });
    },

    logout: function () {
        this.userIsLoggedOut(true);
    },
    userIsLoggedOut: function (clearRecord) {
        _signOut(clearRecord);
    },
    // The library's share of a sign-out, without announcing it.
    resetSignIn: function (clearRecord) {
        this.isLoggedIn = false;
        Auth.isLoggedIn = false;
        Auth.autoLoginEnabled = false;
        if (clearRecord !== false) {
            Auth = _initialAuth();
            QtApi.setAuthData({});
        }
        var page = CL["loginPage"];
        if (page && typeof page.refresh === "function")
            page.refresh();
    }
};
