import QtQuick 2.12
import QtQuick.Controls 2.12
import QtGraphicalEffects 1.0

// A button drawn as one image per state.
Button {
    id: root

    property int scaleFactor: 2
    readonly property string scale_suffix: scaleFactor <= 1 ? "" : "@" + scaleFactor + "x"
    property string normalIcon: ""
    property string hoverdIcon: normalIcon
    property string activeIcon: hoverdIcon
    property string presedIcon: normalIcon
    property string disabledIcon: normalIcon
    property bool iconSmooth: true
    property int contentWidth: width
    property int contentHeight: height
    readonly property string currentIcon: !enabled ? disabledIcon
                                        : pressed ? presedIcon
                                        : hovered ? hoverdIcon
                                        : activeFocus ? activeIcon : normalIcon
    readonly property bool brightensOnHover: hoverdIcon === "" || hoverdIcon === normalIcon
    signal buttonPresed(bool state)

    hoverEnabled: true
    text: ""
    padding: 0
    background: Item {}
    scale: pressed && presedIcon === normalIcon ? 0.85 : 1

    contentItem: Item {
        Image {
            id: image
            objectName: "IconButton_image"
            anchors.centerIn: parent
            width: root.contentWidth
            height: root.contentHeight
            source: root.currentIcon
            cache: false
            smooth: root.iconSmooth
            visible: !brightness.visible
        }
        BrightnessContrast {
            id: brightness
            objectName: "IconButton_brightness"
            anchors.fill: image
            source: image
            brightness: 0.4
            visible: root.hovered && root.brightensOnHover && root.enabled
        }
    }

    onPressedChanged: buttonPresed(pressed)
}
