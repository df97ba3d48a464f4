pragma Singleton
import QtQuick 2.12
import "../AppEventManager"
import "../LogService"

// The native side's way into the portal services. The main window calls the
// server functions below by name with exactly one JS object; each becomes
// AppEventManager.portalEvent(name, argument), and users, devices and group
// links also get their own event. It also holds the ciphered value store and
// login record of the bridge, the remote actions and the desktop opener.
QtObject {
    objectName: "QtCommunicationService"

    // Once, after the shell has loaded: the portal services start then (the
    // automatic sign-in listens to appFullLoaded), unless the shell has
    // already announced itself.
    function onFullLoaded() {
        LogService.log("QtCommunicationService: onFullLoaded");
        if (!AppEventManager.applicationFullLoaded)
            AppEventManager.emitApplicationFullLoaded();
    }

    function _portalEvent(type, data) {
        LogService.log("QtCommunicationService: " + type, data);
        AppEventManager.portalEvent(type, data);
    }

    // --- server functions (one argument each) ---

    function updateGroupsInfoByIds(jsonData) {
        _portalEvent("updateGroupsInfoByIds", jsonData);
    }

    function updateUsersInfoByUsers(data) {
        _portalEvent("updateUsersInfoByUsers", data);
        AppEventManager.usersChanges(data && Array.isArray(data.users) ? data.users : []);
    }

    // The native side passes {ids}; a function without the parameter would
    // not be found and the event would be lost. The ids go on, since the
    // device pages refilter only a group named among them.
    function updateGroupLinksInfoByIds(jsonData) {
        _portalEvent("updateGroupLinksInfoByIds", jsonData);
        AppEventManager.groupsLinksChanged(jsonData && Array.isArray(jsonData.ids) ? jsonData.ids : []);
    }

    function updateDevicesInfoByTokens(jsonTokens) {
        _portalEvent("updateDevicesInfoByTokens", jsonTokens);
        AppEventManager.devicesChanges(jsonTokens && Array.isArray(jsonTokens.tokens) ? jsonTokens.tokens : []);
    }

    function eventGroupsChanges(eventData) { _portalEvent("eventGroupsChanges", eventData); }
    function eventCompaniesChanges(eventData) { _portalEvent("eventCompaniesChanges", eventData); }
    function eventAccessScopeChanges(eventData) { _portalEvent("eventAccessScopeChanges", eventData); }
    function eventDeviceGroupsLinksChanges(eventData) { _portalEvent("eventDeviceGroupsLinksChanges", eventData); }
    function eventUserRolesChanges(eventData) { _portalEvent("eventUserRolesChanges", eventData); }
    function eventDevicesChanges(eventData) { _portalEvent("eventDevicesChanges", eventData); }

    // --- remote actions ---

    function doRemoteAction(device_token, actionType) {
        LogService.log("doRemoteAction:", device_token, actionType);
        Transport.doRemoteAction(device_token, actionType);
    }

    // --- stored values ---

    function getData(key) {
        return Transport.getValue(key);
    }

    function saveData(key, value) {
        Transport.setValue(key, typeof value === "string" ? value : JSON.stringify(value));
    }

    function getAuthData() {
        return Transport.getAuthData();
    }

    // The portal's configuration is fetched again at every sign-in; it is not
    // kept with the login record.
    function setAuthData(record) {
        var stored = {};
        if (record !== null && typeof record === "object") {
            for (var key in record) {
                if (key !== "configuration")
                    stored[key] = record[key];
            }
        }
        LogService.log("setAuthData:", stored);
        Transport.setAuthData(stored);
    }

    // --- the desktop opener ---

    // Only https addresses leave for the desktop: a session link (lumov,
    // lumovc, hux, huxc) would start a second console there, and other
    // schemes could start anything.
    function openUrlExternally(url) {
        var text = String(url === undefined || url === null ? "" : url);
        if (!/^https:\/\/[^\s\/?#]+/i.test(text)) {
            LogService.log("openUrlExternally: refused an address that is not https");
            return false;
        }
        return Qt.openUrlExternally(text);
    }
}
