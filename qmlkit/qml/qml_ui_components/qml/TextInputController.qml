import QtQuick 2.12
import QmlExtentions 1.0
import "qrc:/qml_js_tools/js/misc.js" as Misc

// The six-state look of a text field, derived from its input.
QtObject {
    id: root

    property var textInput
    property bool visible: true
    property bool enabled: true
    property bool activeFocus: false
    property bool hovered: false
    property bool hasError: false
    // Clears the error flag without breaking a binding that set it.
    property QmlPropertyMirror hasErrorMirror: QmlPropertyMirror { target: root; property: "hasError" }
    property string hasErrorHoverdState: "has_error_hovered"
    readonly property string state: !enabled || !visible ? "disabled"
                                  : activeFocus ? "focused"
                                  : hovered && hasError ? hasErrorHoverdState
                                  : hovered ? "hovered"
                                  : hasError ? "has_error" : "normal"
    property var _oldTextInput
    property string _oldText

    function updateActiveFocus() {
        if (_oldTextInput)
            activeFocus = _oldTextInput.activeFocus;
    }

    function onTextChanged() {
        if (hasError && _oldTextInput && _oldTextInput.text !== _oldText)
            hasErrorMirror.value = false;
    }

    function bindTextInput() {
        if (!Misc.isObject(textInput) || Misc.isEmpty(textInput) && textInput.text === undefined)
            return;
        _oldText = textInput.text;
        _oldTextInput = textInput;
        textInput.activeFocusChanged.connect(updateActiveFocus);
        textInput.textChanged.connect(onTextChanged);
        updateActiveFocus();
    }

    function unbindTextInput() {
        if (!_oldTextInput)
            return;
        _oldTextInput.activeFocusChanged.disconnect(updateActiveFocus);
        _oldTextInput.textChanged.disconnect(onTextChanged);
        _oldTextInput = undefined;
    }

    onTextInputChanged: {
        unbindTextInput();
        bindTextInput();
    }
    // Deferred: the input settles its own selection while it takes focus.
    function _selectWrongText() {
        if (activeFocus && enabled && _oldTextInput && hasError)
            _oldTextInput.selectAll();
    }
    onActiveFocusChanged: if (activeFocus) Qt.callLater(_selectWrongText)
    onHasErrorChanged: {
        if (hasError && _oldTextInput)
            _oldText = _oldTextInput.text;
    }
    Component.onCompleted: {
        if (!_oldTextInput)
            bindTextInput();
    }
    Component.onDestruction: unbindTextInput()
}
