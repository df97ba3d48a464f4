import QtQuick 2.12
import "qrc:/js/app.js" as App

// Small stand-ins for the portal services the shell's script library and
// components call; install() hands them to App as the shell does.
Item {
    id: standIns
    property alias log: logService
    property alias environment: environment
    property alias events: events
    property alias communication: communication
    property alias authentication: authentication
    property alias statistics: statistics
    property alias user: user

    function install() {
        App.ENV = environment;
        App.con = logService;
        App.logMirvak = statistics;
        App.QtApi = communication;
        App.EventManager = events;
        App.UserAuthenticationService = authentication;
        App.UserNew = user;
        App.DebugMode = false;
        App.DebugModeUI = false;
        App.AppSettings = {};
        App.CL = {};
    }

    QtObject {
        id: logService
        property var lines: []
        property var logArray: []
        signal logArrayAdded(string logString)
        function _write(args) {
            var line = Array.prototype.slice.call(args).join(" ");
            lines.push(line);
            logArray.push(line);
            logArrayAdded(line);
        }
        function log() { _write(arguments); }
        function logDev() { _write(arguments); }
        function info() { _write(arguments); }
        function time(name) {}
        function timeEnd(name) {}
        function cut(text, kind) { return "****"; }
        function contains(text) {
            return lines.some(function (line) { return line.indexOf(text) >= 0; });
        }
    }

    QtObject {
        id: environment
        property string name: "TEST"
        property string previousName: "TEST"
        property string locationName: "EUC1"
        property string veskDomain: "euc1.portal.example"
        property bool enabledTestCredentials: false
        property var testCredentials: ({})
        property var locations: ({ "EUC1": { "veskDomain": "euc1.portal.example" },
                                   "US1": { "veskDomain": "us1.portal.example" } })
        function init() {}
        function useTestCredentials(flag) { enabledTestCredentials = flag; }
        function isProduction() { return false; }
        function getName() { return name; }
        function getPreviousName() { return previousName; }
        function isNameChanged() { return name !== previousName; }
        function getLocations() { return locations; }
        function getLocationName() { return locationName; }
        function setCurrentLocation(location) { locationName = location; }
        function isRigthLocationName(location) { return locations.hasOwnProperty(location); }
        function isLocationPresent(location) { return locations.hasOwnProperty(location); }
        function isDefaultLocationOnPremise() { return false; }
        function getVeskDomain() { return veskDomain; }
        function setVeskDomain(domain) { veskDomain = domain; }
        function getQ8Domain() { return "suite.example"; }
        function getPosibleDomains() { return { "vesk": ["euc1.portal.example", "us1.portal.example"] }; }
    }

    Item {
        id: events
        property int historyChanges: 0
        property int logouts: 0
        signal userLogined(var jsonUser)
        signal userLogout()
        signal userStateChanged(bool state)
        function historyChanged() { ++historyChanges; }
        function emitUserLogined(jsonUser) {
            userLogined(jsonUser);
            userStateChanged(true);
        }
        function emitUserLogout() {
            ++logouts;
            userLogout();
            userStateChanged(false);
        }
    }

    QtObject {
        id: communication
        property var store: ({})
        property var authRecord: ({})
        property var sent: []
        function getData(key) { return store.hasOwnProperty(key) ? store[key] : ""; }
        function saveData(key, value) { store[key] = typeof value === "string" ? value : JSON.stringify(value); }
        function getAuthData() { return authRecord; }
        function setAuthData(record) { authRecord = JSON.parse(JSON.stringify(record)); }
        function _event(name, data) { sent.push({ "name": name, "data": data }); }
        function eventDeviceGroupsLinksChanges(data) { _event("eventDeviceGroupsLinksChanges", data); }
        function eventUserRolesChanges(data) { _event("eventUserRolesChanges", data); }
        function eventAccessScopeChanges(data) { _event("eventAccessScopeChanges", data); }
        function eventCompaniesChanges(data) { _event("eventCompaniesChanges", data); }
        function eventGroupsChanges(data) { _event("eventGroupsChanges", data); }
    }

    QtObject {
        id: authentication
        property int authMode: 0
        property var restored: null
        function init() {}
        function getUserIdentity() {}
        function restoreAuthData(record) { restored = record; }
        function autologin() {}
    }

    QtObject {
        id: statistics
        property var apiErrors: []
        function eventApi(name, message, data) {}
        function eventApiError(name, message, data) { apiErrors.push({ "name": name, "message": message, "data": data }); }
    }

    QtObject {
        id: user
        property bool isLogined: true
        property bool isEnterprise: false
        property int authMode: 2
        property string token: "session-token"
        property string userId: "42"
        property string accountName: "tech@acme.example"
        property string companySubDomain: "acme"
        property string compareId: "42"
        property string dureVezPortal: ""
        property string vuqaRelayPortal: ""
        property int logouts: 0
        property int validations: 0
        property int validateStatus: 1
        function logout(clearAuth) { ++logouts; }
        function getAuthType() { return authMode === 2 ? 1 : 2; }
        function getDisplayName() { return accountName; }
        function _validateToken(callback) {
            ++validations;
            callback(validateStatus, {});
        }
    }
}
