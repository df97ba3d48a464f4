import QtQuick 2.12
import "qrc:/qml_js_tools/js/misc.js" as Misc

IconButton {
    id: root

    readonly property string _path: "qrc:/qml_ui_components/img/brander/chevron_btn"
    property string icon_up: Misc.selectIcon(_path, "chevron-up-31", scaleFactor)
    property string hoverdIcon_up: Misc.selectIcon(_path, "chevron-up-31-hovered", scaleFactor)
    property string presedIcon_up: Misc.selectIcon(_path, "chevron-up-31-pressed", scaleFactor)
    property string disabledIcon_up: Misc.selectIcon(_path, "chevron-up-31-disabled", scaleFactor)
    property string icon_down: Misc.selectIcon(_path, "chevron-down-31", scaleFactor)
    property string hoverdIcon_down: Misc.selectIcon(_path, "chevron-down-31-hovered", scaleFactor)
    property string presedIcon_down: Misc.selectIcon(_path, "chevron-down-31-pressed", scaleFactor)
    property string disabledIcon_down: Misc.selectIcon(_path, "chevron-down-31-disabled", scaleFactor)

    state: "down"
    states: [
        State { name: "down"; PropertyChanges { target: root; normalIcon: icon_down; hoverdIcon: hoverdIcon_down; presedIcon: presedIcon_down; disabledIcon: disabledIcon_down } },
        State { name: "up"; PropertyChanges { target: root; normalIcon: icon_up; hoverdIcon: hoverdIcon_up; presedIcon: presedIcon_up; disabledIcon: disabledIcon_up } }
    ]

    function toggle() { state = state === "down" ? "up" : "down"; }
}
