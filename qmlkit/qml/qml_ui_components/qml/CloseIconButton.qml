import QtQuick 2.12

IconButton {
    readonly property string _base: "qrc:/qml_ui_components/img/brander/close_btn/close-31"
    normalIcon: _base + scale_suffix + ".png"
    hoverdIcon: _base + "-hovered" + scale_suffix + ".png"
    presedIcon: _base + "-pressed" + scale_suffix + ".png"
    disabledIcon: _base + "-disabled" + scale_suffix + ".png"
}
