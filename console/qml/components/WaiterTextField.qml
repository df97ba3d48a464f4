import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls.Styles 1.4
import "qrc:/qml_ui_components/qml"

// A read-only value with its label; a spinner stands in while the value is empty.
Item {
    id: root
    property int textSize: 14
    property string lable: ""
    property string text: ""
    property bool smooth: false

    implicitWidth: 200
    height: 2.3 * textSize

    Text {
        id: label
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: root.lable
        color: root.enabled ? "#70ffffff" : "#70909090"
        font.pixelSize: root.textSize
        font.family: "Segoe UI, Verdana"
    }

    C1.TextField {
        id: value
        anchors.left: label.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        readOnly: true
        text: root.text
        visible: root.text.length > 0
        font.pixelSize: root.textSize
        style: TextFieldStyle {
            textColor: control.enabled ? "#ffffff" : "gainsboro"
            selectionColor: control.enabled ? "#327fea" : "gainsboro"
            selectedTextColor: control.enabled ? "white" : "darkgrey"
            placeholderTextColor: "#70ffffff"
            background: Item {}
        }
    }

    Waiter {
        anchors.left: label.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: root.height / 2
        height: root.height / 2
        visible: root.text.length === 0
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#70ffffff"
    }
}
