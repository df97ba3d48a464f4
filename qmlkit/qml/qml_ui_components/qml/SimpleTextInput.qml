import QtQuick 2.12
import "qrc:/qml_styles/Styles"

TextInput {
    id: root

    property var styles: Styles.featchStyle("default_edit_boxes.text_input")
    property alias placeHolderVisible: placeHolder.visible
    property alias placeHolderEnabled: placeHolder.enabled
    property alias placeHolderText: placeHolder.text
    property alias cursorShape: mouseArea.cursorShape

    color: styles ? styles.color : "black"
    selectionColor: styles && styles.seletionColor ? styles.seletionColor : "#4A90E2"
    selectedTextColor: styles && styles.selectedTextColor ? styles.selectedTextColor : "white"
    font.pixelSize: styles ? styles.textSize : 15
    font.family: styles && styles.font ? styles.font.family : ""
    font.weight: styles && styles.font ? styles.font.weight : Font.Normal
    font.underline: styles && styles.font ? styles.font.underline : false
    font.italic: styles && styles.font ? styles.font.italic : false
    font.bold: styles && styles.font ? styles.font.bold : false

    Text {
        id: placeHolder
        objectName: "SimpleTextInput_placeHolder"
        anchors.fill: parent
        readonly property var _style: root.styles ? root.styles.placeHolder : undefined
        visible: enabled && !root.activeFocus && root.text.length === 0
        color: _style ? _style.color : "grey"
        font.pixelSize: _style ? _style.textSize : root.font.pixelSize
        font.family: _style && _style.font ? _style.font.family : ""
        font.weight: _style && _style.font ? _style.font.weight : Font.Normal
        font.italic: _style && _style.font ? _style.font.italic : false
        font.letterSpacing: root.font.letterSpacing
        verticalAlignment: root.verticalAlignment
        elide: Text.ElideRight
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.IBeamCursor
    }
}
