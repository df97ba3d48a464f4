import QtQuick 2.12
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// A single-line field with a label and a six-state look.
Rectangle {
    id: root

    property var styles: Styles.featchStyle("default_edit_boxes.simple_text_field")
    property var currentStyle: Misc.fetchFromObject(styles, controller.state)
    readonly property string fieldState: controller.state
    property alias label: labelText.text
    property alias text: input.text
    property alias placeHolderText: input.placeHolderText
    readonly property alias hasActiveFocus: input.activeFocus
    property alias hasError: controller.hasError
    property alias textInputLetterSpasing: input.font.letterSpacing
    property alias textAlignment: input.horizontalAlignment
    property alias activeFocusOnPress: input.activeFocusOnPress
    property alias autoScroll: input.autoScroll
    readonly property alias canPaste: input.canPaste
    readonly property alias canRedo: input.canRedo
    readonly property alias canUndo: input.canUndo
    property alias cursorPosition: input.cursorPosition
    property alias cursorVisible: input.cursorVisible
    readonly property alias displayText: input.displayText
    property alias echoMode: input.echoMode
    property alias inputMask: input.inputMask
    property alias inputMethodHints: input.inputMethodHints
    readonly property alias inputMethodComposing: input.inputMethodComposing
    readonly property alias length: input.length
    property alias maximumLength: input.maximumLength
    property alias mouseSelectionMode: input.mouseSelectionMode
    property alias passwordCharacter: input.passwordCharacter
    property alias passwordMaskDelay: input.passwordMaskDelay
    property alias persistentSelection: input.persistentSelection
    property alias readOnly: input.readOnly
    property alias selectByMouse: input.selectByMouse
    readonly property alias selectedText: input.selectedText
    readonly property alias selectionEnd: input.selectionEnd
    readonly property alias selectionStart: input.selectionStart
    property alias validator: input.validator
    property alias wrapMode: input.wrapMode
    property alias _input: input
    signal textEdited()
    signal editingFinished()
    signal accepted()

    implicitWidth: 240
    implicitHeight: 48
    color: currentStyle ? currentStyle.background : "white"

    TextInputController {
        id: controller
        textInput: input
        hovered: hoverArea.containsMouse
        enabled: root.enabled
        visible: root.visible
    }

    MouseArea {
        id: hoverArea
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
    }

    Item {
        id: content
        readonly property var margins: root.styles ? root.styles.content : undefined
        anchors.fill: parent
        anchors.leftMargin: margins ? margins.leftMargin : 0
        anchors.rightMargin: margins ? margins.rightMargin : 0
        anchors.topMargin: margins ? margins.topMargin : 0
        anchors.bottomMargin: margins ? margins.bottomMargin : 0

        Text {
            id: labelText
            readonly property var _style: root.currentStyle ? root.currentStyle.label : undefined
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            color: _style ? _style.color : "black"
            font.pixelSize: _style ? _style.textSize : 15
            font.family: _style && _style.font ? _style.font.family : ""
            font.weight: _style && _style.font ? _style.font.weight : Font.Normal
            font.underline: _style && _style.font ? _style.font.underline : false
            font.italic: _style && _style.font ? _style.font.italic : false
            font.bold: _style && _style.font ? _style.font.bold : false
        }

        SimpleTextInput {
            id: input
            anchors.left: labelText.right
            anchors.leftMargin: content.margins ? content.margins.spacing : 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            clip: true
            verticalAlignment: TextInput.AlignVCenter
            styles: root.currentStyle ? root.currentStyle.text_input : undefined
            onDisplayTextChanged: root.textEdited()
        }
    }

    onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()
    Component.onCompleted: {
        input.editingFinished.connect(root.editingFinished);
        input.accepted.connect(root.accepted);
    }

    function clear() { input.clear(); }
    function cut() { input.cut(); }
    function copy() { input.copy(); }
    function deselect() { input.deselect(); }
    function ensureVisible(position) { return input.ensureVisible(position); }
    function getText(start, end) { return input.getText(start, end); }
    function insert(position, text) { input.insert(position, text); }
    function isRightToLeft(start, end) { input.isRightToLeft(start, end); }
    function moveCursorSelection(position, mode) { input.moveCursorSelection(position, mode); }
    function paste() { input.paste(); }
    function positionAt(x, y, position) { return input.positionAt(x, y, position); }
    function positionToRectangle(pos) { return input.positionToRectangle(pos); }
    function redo() { input.redo(); }
    function remove(start, end) { input.remove(start, end); }
    function select(start, end) { input.select(start, end); }
    function selectAll() { input.selectAll(); }
    function selectWord() { input.selectWord(); }
    function undo() { input.undo(); }
}
