import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4
import "qrc:/qml_styles/Styles"

// Shared body of the check box and the radio button: the older controls'
// radio button with a styled indicator and a wrapped label.
C1.RadioButton {
    id: root

    property var styles
    property var currentStyle: styles ? styles.normalState : undefined
    property int textSize: styles && styles.label ? styles.label.textSize : 14
    property bool _round: false
    readonly property int _indicatorSize: styles ? styles.width : 20
    readonly property bool hovered: hoverArea.containsMouse

    state: !enabled ? "disabledState"
         : hoverArea.containsMouse ? "mouseHoveredState"
         : activeFocus ? "activeFocusState" : "normalState"
    states: [
        State { name: "normalState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.normalState : undefined } },
        State { name: "mouseHoveredState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.mouseHoveredState : undefined } },
        State { name: "activeFocusState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.activeFocusState : undefined } },
        State { name: "disabledState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.disabledState : undefined } }
    ]

    style: RadioButtonStyle {
        spacing: root.styles ? root.styles.lableIdent : 8
        indicator: Rectangle {
            implicitWidth: root._indicatorSize
            implicitHeight: root._indicatorSize
            radius: root._round ? width / 2 : 0
            color: root.currentStyle ? root.currentStyle.indicator.backgroundColor : "white"
            border.color: root.currentStyle ? root.currentStyle.indicator.contourColor : "grey"
            border.width: root.currentStyle ? root.currentStyle.indicator.contourWidth : 1
            Rectangle {
                objectName: "checkMark"
                visible: control.checked
                anchors.centerIn: parent
                readonly property real clearance: root.styles ? root.styles.clearance : 4
                width: root._round ? (root._indicatorSize - clearance) : parent.width - 2 * clearance
                height: width
                radius: root._round ? width / 2 : 0
                color: root.currentStyle ? root.currentStyle.indicator.color : "black"
            }
        }
        label: Text {
            text: control.text
            wrapMode: Text.WordWrap
            width: root.width - root._indicatorSize - (root.styles ? root.styles.lableIdent : 8)
            color: root.currentStyle ? root.currentStyle.labelColor : "black"
            font.pixelSize: root.textSize
            font.family: root.styles && root.styles.label ? root.styles.label.fontFamily : ""
            font.weight: root.styles && root.styles.label ? root.styles.label.fontWeight : Font.Normal
        }
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
    }
}
