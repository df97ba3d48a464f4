import QtQuick 2.12
import QtQuick.Controls 2.12
import QmlExtentions 1.0
import "qrc:/qml_styles/Styles"

// The text button of every dialog and page, styled by a button record.
Button {
    id: root

    property var stretchMode: QmlButtonEnums.Fixed
    property var styles: Styles.featchStyle("default_buttons.common_button")
    property var currentStyle: styles ? styles.normalState : undefined
    property int textSize: styles && styles.textSize !== undefined ? styles.textSize : 15
    signal buttonPresed(bool state)

    readonly property bool _wraps: stretchMode === QmlButtonEnums.WrapWord || stretchMode === QmlButtonEnums.VerticalStretchByText
    readonly property bool _growsWide: stretchMode === QmlButtonEnums.StretchByText || stretchMode === QmlButtonEnums.HorizontalStretchByText
    readonly property bool _growsHigh: stretchMode === QmlButtonEnums.StretchByText || stretchMode === QmlButtonEnums.VerticalStretchByText

    objectName: "CommonButton"
    height: 48
    text: "{EMPTY_TEXT}"
    font.family: ""
    hoverEnabled: true
    scale: currentStyle && currentStyle.scale !== undefined ? currentStyle.scale : 1
    opacity: currentStyle && currentStyle.opacity !== undefined ? currentStyle.opacity : 1
    leftPadding: styles && styles.leftTextPadding !== undefined ? styles.leftTextPadding : 0
    rightPadding: styles && styles.rightTextPadding !== undefined ? styles.rightTextPadding : 0
    topPadding: styles && styles.topTextPadding !== undefined ? styles.topTextPadding : 0
    bottomPadding: styles && styles.bottomTextPadding !== undefined ? styles.bottomTextPadding : 0

    state: !enabled ? "disabledState"
         : pressed ? "pressedState"
         : hovered ? "mouseHoveredState"
         : activeFocus ? "activeFocusState" : "normalState"
    states: [
        State { name: "normalState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.normalState : undefined } },
        State { name: "mouseHoveredState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.mouseHoveredState : undefined } },
        State { name: "pressedState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.pressedState : undefined } },
        State { name: "activeFocusState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.activeFocusState : undefined } },
        State { name: "disabledState"; PropertyChanges { target: root; currentStyle: root.styles ? root.styles.disabledState : undefined } }
    ]

    background: Rectangle {
        anchors.fill: parent
        radius: 0
        color: root.currentStyle ? root.currentStyle.bgColor : "transparent"
        border.color: root.currentStyle ? root.currentStyle.borderColor : "transparent"
        border.width: root.currentStyle ? root.currentStyle.border_width : 0
        opacity: root.currentStyle && root.currentStyle.bg_opacity !== undefined ? root.currentStyle.bg_opacity : 1
        Behavior on color { ColorAnimation { duration: 30 } }
        Behavior on border.color { ColorAnimation { duration: 30 } }
    }

    contentItem: Text {
        id: label
        objectName: "CommonButton_text"
        text: root.text
        clip: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: root._wraps ? Text.WordWrap : Text.NoWrap
        color: root.currentStyle ? root.currentStyle.fgColor : "black"
        font.pixelSize: root.textSize
        font.weight: root.currentStyle && root.currentStyle.font ? root.currentStyle.font.weight : Font.Normal
        font.family: root.currentStyle && root.currentStyle.font ? root.currentStyle.font.family : ""
        font.underline: root.currentStyle && root.currentStyle.font ? root.currentStyle.font.underline : false
        font.italic: root.currentStyle && root.currentStyle.font ? root.currentStyle.font.italic : false
        font.overline: root.currentStyle && root.currentStyle.font ? root.currentStyle.font.overline : false
        font.strikeout: root.currentStyle && root.currentStyle.font ? root.currentStyle.font.strikeout : false
        font.bold: root.currentStyle && root.currentStyle.font ? root.currentStyle.font.bold : false
        onImplicitWidthChanged: root._stretch()
        onImplicitHeightChanged: root._stretch()
    }

    // Grows to fit the text and never shrinks by itself.
    function _stretch() {
        if (_growsWide) {
            var needWidth = label.implicitWidth + leftPadding + rightPadding;
            if (width < needWidth)
                width = needWidth;
        }
        if (_growsHigh) {
            var needHeight = label.implicitHeight + topPadding + bottomPadding;
            if (height < needHeight)
                height = needHeight;
        }
    }

    onStretchModeChanged: _stretch()
    onWidthChanged: _stretch()
    onHeightChanged: _stretch()
    Component.onCompleted: _stretch()
    onPressedChanged: buttonPresed(pressed)

    Accessible.role: Accessible.Button
    Accessible.name: objectName !== "" ? objectName : text
    Accessible.description: "The button \"" + Accessible.name + "\""
    Accessible.pressed: pressed
    Accessible.onPressAction: buttonPresed(pressed)
}
