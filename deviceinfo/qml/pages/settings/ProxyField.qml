import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"

// A text field of the proxy page, kept equal both ways to the model's value
// of `key` and to that key's error flag, with the error's text under it
// while the flag is set. Typing clears the flag.
Column {
    id: root

    property var model
    property string key
    property string errorText
    property var styles: Styles.featchStyle("settings_panel.default.content")
    property alias label: field.label
    property alias text: field.text
    property alias hasError: field.hasError
    readonly property alias hasActiveFocus: field.hasActiveFocus
    property alias maximumLength: field.maximumLength
    property alias validator: field.validator
    property alias echoMode: field.echoMode
    property alias passwordCharacter: field.passwordCharacter

    readonly property var _errorStyle: styles ? styles.error_description_text : undefined

    width: parent ? parent.width : 240
    spacing: _errorStyle && _errorStyle.spacing !== undefined ? _errorStyle.spacing : 4

    onActiveFocusChanged: if (activeFocus) field.forceActiveFocus()

    SimpleTextField {
        id: field
        objectName: root.objectName + "_field"
        width: root.width
        height: root.styles && root.styles.edit_box ? root.styles.edit_box.height : 40
        styles: root.styles ? root.styles.edit_box : undefined
    }

    StyledText {
        objectName: root.objectName + "_error"
        width: root.width
        wrapMode: Text.WordWrap
        styles: root._errorStyle
        visible: root.model && root.model.errorFlags ? root.model.errorFlags[root.key] === true : false
        text: root.errorText
    }

    QmlPropertyBridge {
        target1: root.model
        property1: root.key
        target2: field
        property2: "text"
    }
    QmlPropertyBridge {
        target1: root.model ? root.model.errorFlags : null
        property1: root.key
        target2: field
        property2: "hasError"
    }
}
