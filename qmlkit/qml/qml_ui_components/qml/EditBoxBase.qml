import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// Shared body of the older labelled edit boxes.
MouseArea {
    id: root

    property var styles: Styles.featchStyle("default_edit_boxes.common_edit_box")
    readonly property string mainState: !enabled ? "disabledState"
                                      : (typeof error === "string" && error.length > 0) || hasError ? "hasErrorState"
                                      : "normalState"
    readonly property string subState: enabled && containsMouse ? "mouseHovered"
                                     : enabled && field.activeFocus ? "activeFocus" : "normal"
    property var currentStateStyle: Misc.fetchFromObject(styles, mainState)
    property var currentStyle: Misc.fetchFromObject(currentStateStyle, subState)
    property string placeHolderText: ""
    property int textSize: styles && styles.textSize !== undefined ? styles.textSize : 15
    property string error: ""
    property bool hasError: false
    property bool readOnly: false
    property string passwordCharacter: "*"
    property alias text: field.text
    property alias labelText: label.text
    property alias inputMethodHints: field.inputMethodHints
    property alias inputMask: field.inputMask
    property alias echoMode: field.echoMode
    property alias maximumLength: field.maximumLength
    property alias _field: field
    property alias _group: group
    property alias _label: label
    signal textFieldKeyPresed(var event)
    signal textReturnPresed()
    signal textEnterPressed()

    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    propagateComposedEvents: true
    preventStealing: true
    onClicked: mouse.accepted = false
    onPressed: mouse.accepted = false

    function clearText() {
        error = "";
        text = "";
        hasError = false;
    }

    Item {
        id: group
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 24

        Text {
            id: label
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            visible: text.length > 0
            width: visible ? implicitWidth : 0
            color: root.currentStyle ? root.currentStyle.labelText.color : "black"
            font.family: root.currentStyle ? root.currentStyle.labelText.fontFamily : ""
            font.weight: root.currentStyle ? root.currentStyle.labelText.fontWeight : Font.Normal
            font.pixelSize: root.textSize
        }

        C1.TextField {
            id: field
            anchors.left: label.visible ? label.right : parent.left
            anchors.leftMargin: label.visible ? 8 : 0
            anchors.right: parent.right
            y: label.y - 1
            maximumLength: 30
            activeFocusOnPress: true
            readOnly: root.readOnly && root.enabled
            enabled: root.enabled
            placeholderText: root.error === "" && !root.hasError ? root.placeHolderText : root.error
            style: TextFieldStyle {
                textColor: root.currentStyle && root.currentStyle.text.color ? root.currentStyle.text.color : "black"
                font.family: root.currentStyle ? root.currentStyle.text.fontFamily : ""
                font.weight: root.currentStyle ? root.currentStyle.text.fontWeight : Font.Normal
                font.pixelSize: root.textSize
                passwordCharacter: root.passwordCharacter
                placeholderTextColor: root.currentStyle && root.currentStyle.text.placeHolderTextColor ? root.currentStyle.text.placeHolderTextColor : "grey"
                selectedTextColor: root.currentStyle && root.currentStyle.text.selectedTextColor ? root.currentStyle.text.selectedTextColor : "white"
                selectionColor: root.currentStyle && root.currentStyle.text.seletionColor ? root.currentStyle.text.seletionColor : "#4A90E2"
                background: Rectangle { color: root.currentStyle && root.currentStyle.bgColor ? root.currentStyle.bgColor : "transparent" }
            }
            Keys.onPressed: {
                root.error = "";
                root.hasError = false;
                root.textFieldKeyPresed(event);
                if (event.key === Qt.Key_Return)
                    root.textReturnPresed();
                else if (event.key === Qt.Key_Enter)
                    root.textEnterPressed();
            }
            onTextChanged: {
                root.error = "";
                root.hasError = false;
            }
        }
    }

    onActiveFocusChanged: if (activeFocus) field.forceActiveFocus()
}
