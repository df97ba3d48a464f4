pragma Singleton
import QtQuick 2.12
import "../LogService"

// The one event hub of the QML side. isLogedIn follows the user's sign-in.
AppEvents {
    id: manager

    property var qtCommunicationService
    property bool isLogedIn: false
    // Set once the shell has announced that it is fully loaded.
    property bool applicationFullLoaded: false

    function emitApplicationFullLoaded() {
        applicationFullLoaded = true;
        appFullLoaded();
    }

    function emitUserLogined(jsonUser) {
        LogService.log("AppEventManager: user logged in", jsonUser);
        isLogedIn = true;
        userLogined(jsonUser);
        userStateChanged(true);
    }

    function emitUserLogout() {
        LogService.log("AppEventManager: user logged out");
        isLogedIn = false;
        userLogout();
        userStateChanged(false);
    }

    function emitNewVersion(version, url, level) {
        newVersion(version, url);
    }
}
