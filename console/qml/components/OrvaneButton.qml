import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4

// A flat button in the shell's colours.
C1.Button {
    id: button
    property int textSize: 14
    property color color: "#4bcf88"
    property color colorHovered: "#54e798"
    property color colorDown: "#3bdf78"
    property color colorText: "#ffffff"

    signal buttonPresed(bool state)

    height: 48
    text: "{EMPTY_TEXT}"
    onPressedChanged: buttonPresed(pressed)

    style: ButtonStyle {
        background: Rectangle {
            radius: 0
            color: !control.enabled ? "darkgrey"
                   : control.pressed ? button.colorDown
                   : control.hovered ? button.colorHovered : button.color
            border.width: control.activeFocus ? 2 : 0
            border.color: control.activeFocus ? "#47b" : control.enabled ? "#999" : "grey"
            Behavior on color { ColorAnimation { duration: 30 } }
        }
        label: Text {
            text: control.text
            color: control.enabled ? button.colorText : "gainsboro"
            font.family: "Segoe UI, Verdana"
            font.pixelSize: button.textSize
            font.weight: Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
