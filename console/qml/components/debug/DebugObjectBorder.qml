import QtQuick 2.12
import "."

// A red outline over its parent while DebugSettings.highLightObjectBorder is on.
Rectangle {
    anchors.fill: parent
    color: "transparent"
    border.width: 1
    border.color: "#ff0000"
    visible: DebugSettings.highLightObjectBorder
}
