import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4
import "qrc:/qml_styles/Styles"

// An on/off toggle with its state text beside it.
Item {
    id: root

    property var styles: Styles.featchStyle("switch.common")
    property var currentStyle: styles ? styles.normalState : undefined
    property var currentStateStyle: currentStyle ? (checked ? currentStyle.on : currentStyle.off) : undefined
    property alias checked: control.checked
    readonly property bool hovered: hoverArea.containsMouse

    width: styles ? styles.width : 64
    height: styles ? styles.height : 20

    state: !enabled ? "disabledState"
         : hoverArea.containsMouse ? "mouseHoveredState"
         : control.activeFocus ? "activeFocusState" : "normalState"
    states: [
        State { name: "normalState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.normalState : undefined } },
        State { name: "mouseHoveredState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.mouseHoveredState : undefined } },
        State { name: "activeFocusState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.activeFocusState : undefined } },
        State { name: "disabledState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.disabledState : undefined } }
    ]

    C1.Switch {
        id: control
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.enabled
        style: SwitchStyle {
            groove: Rectangle {
                implicitWidth: (root.styles ? root.styles.width : 64) * 0.5625
                implicitHeight: root.styles ? root.styles.height : 20
                radius: root.styles ? root.styles.radius : 0
                color: root.currentStateStyle ? root.currentStateStyle.groove.color : "lightgrey"
                border.color: root.currentStateStyle ? root.currentStateStyle.groove.borderColor : "grey"
                border.width: root.currentStateStyle ? root.currentStateStyle.groove.borderWidth : 1
            }
            handle: Item {
                implicitWidth: root.styles ? root.styles.height : 20
                implicitHeight: implicitWidth
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: root.styles ? root.styles.clearance : 0
                    radius: root.styles ? root.styles.radius : 0
                    color: root.currentStateStyle ? root.currentStateStyle.handle.color : "white"
                    border.color: root.currentStateStyle ? root.currentStateStyle.handle.borderColor : "grey"
                    border.width: root.currentStateStyle ? root.currentStateStyle.handle.borderWidth : 1
                }
            }
        }
    }

    Text {
        id: label
        objectName: "CommonSwitch_label"
        anchors.left: control.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.checked ? qsTr("On") : qsTr("Off")
        font.pixelSize: root.styles ? root.styles.textSize : 14
        font.family: root.currentStateStyle ? root.currentStateStyle.label.fontFamily : ""
        font.weight: root.currentStateStyle ? root.currentStateStyle.label.fontWeight : Font.Normal
        color: root.currentStateStyle ? root.currentStateStyle.label.color : "black"
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: objectName !== "" ? objectName : label.text
    Accessible.description: "The switch \"" + Accessible.name + "\""
    Accessible.checkable: enabled
    Accessible.checked: checked
}
