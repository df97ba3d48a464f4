pragma Singleton
import QtQuick 2.12

// Opens the settings page over the signed-in page. Until the settings pages
// exist it only notes the calls.
QtObject {
    function init(appWindow) {
        console.log("SettingsPagePresentor: init");
    }
    function show() {
        console.log("SettingsPagePresentor: show");
    }
}
