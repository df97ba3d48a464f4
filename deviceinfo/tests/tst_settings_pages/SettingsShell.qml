import QtQuick 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/pages/settings"

// Stands in for the console's main QML: loads the style sheet and hands its
// window to the settings presenter once it has completed.
Item {
    id: shell
    width: 900
    height: 680

    readonly property var dialog: SettingsPagePresentor.settingsPage

    StyleLoader { active: true }
    Rectangle { anchors.fill: parent; color: "#F4F8FF" }

    Component.onCompleted: SettingsPagePresentor.init(shell)
}
