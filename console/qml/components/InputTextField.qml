import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4

// A transparent one-line field with a bottom line, an error shown as its
// placeholder and a font that fits the text between 13 and 15 px.
C1.TextField {
    id: inputField
    property int textSize: 14
    property string iconText
    property string placeholder
    property bool placeholderTextColorError: false
    property bool notValid: error !== "" || placeholderTextColorError
    property string error: ""
    property int paddingRight: 0
    property int paddingLeft: 0

    readonly property int minimumFontSize: 13
    readonly property int maximumFontSize: 15

    function getPaddingRight() {
        return 4 + paddingRight + (icon.visible ? icon.width : 0);
    }
    function isPlaced(size) {
        metrics.text = text;
        metrics.font.pixelSize = size;
        return metrics.advanceWidth <= width - getPaddingRight() - paddingLeft;
    }
    // Grows while the text fits, shrinks while it does not, within 13-15 px.
    function findPlace() {
        var size = Math.max(minimumFontSize, Math.min(maximumFontSize, font.pixelSize > 0 ? font.pixelSize : textSize));
        if (isPlaced(size)) {
            while (size < maximumFontSize && isPlaced(size + 1))
                ++size;
        } else {
            while (size > minimumFontSize && !isPlaced(size))
                --size;
        }
        font.pixelSize = size;
    }

    height: 2.3 * textSize
    implicitWidth: 100
    implicitHeight: 24
    font.pixelSize: textSize
    placeholderText: notValid ? error : placeholder

    onTextChanged: {
        error = "";
        placeholderTextColorError = false;
        findPlace();
    }
    onWidthChanged: findPlace()

    TextMetrics {
        id: metrics
        font.family: inputField.font.family
    }

    Text {
        id: icon
        anchors.right: parent.right
        anchors.rightMargin: 4 + inputField.paddingRight
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        text: inputField.iconText
        color: "#999999"
        font.bold: true
        font.pixelSize: 18
        visible: inputField.text.length > 0 && inputField.iconText.length > 0
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    style: TextFieldStyle {
        padding.left: inputField.paddingLeft
        padding.right: inputField.getPaddingRight()
        textColor: control.enabled ? "#ffffff" : "gainsboro"
        selectionColor: control.enabled ? "#327fea" : "gainsboro"
        selectedTextColor: control.enabled ? "white" : "darkgrey"
        placeholderTextColor: inputField.notValid || inputField.placeholderTextColorError ? "#ffbcbc" : "#70ffffff"
        background: Item {
            implicitWidth: 100
            implicitHeight: 24
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: control.activeFocus || control.hovered ? 2 : 1
                color: inputField.error !== "" ? "#ffbcbc" : control.activeFocus ? "#ffffff" : "#70ffffff"
            }
        }
    }
}
