import QtQuick 2.12
import "services/LogService"
import "js/app.js" as App

QtObject {
    id: component
    property bool isSome: true
    Component.onCompleted: {
        LogService.log("QML: AppSettings.qml compiled");
        App.registerComponent("aaa", component);
    }
}
