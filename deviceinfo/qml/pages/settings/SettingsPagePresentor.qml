pragma Singleton
import QtQuick 2.12

// Creates the settings dialog once, hidden, over the application window and
// opens it on request.
QtObject {
    id: presentor

    property var settingsPage

    function init(appWindow) {
        var component = Qt.createComponent("qrc:/pages/settings/MainSettingsPage.qml");
        function create() {
            if (component.status === Component.Ready)
                settingsPage = component.createObject(appWindow);
            else if (component.status === Component.Error)
                console.warn("SettingsPagePresentor: " + component.errorString());
        }
        if (component.status === Component.Loading)
            component.statusChanged.connect(create);
        else
            create();
    }

    function show() {
        if (settingsPage !== undefined && settingsPage !== null)
            settingsPage.open();
    }

    Component.onCompleted: console.log("SettingsPagePresentor is loaded")
}
