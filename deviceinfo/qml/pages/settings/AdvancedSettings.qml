import QtQuick 2.12
import QmlExtentions 1.0
import Qml.Settings 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"

// The default printer.
Rectangle {
    id: page
    objectName: "AdvancedSettings"

    property var styles: Styles.featchStyle("settings_panel.default.content")
    property QmlAdvancedSettingsModel model

    color: styles ? styles.bgColor : "#ffffff"

    onActiveFocusChanged: if (activeFocus) printerComboBox.setFocus()
    Component.onCompleted: indexBridge.enabled = true

    StyledText {
        id: title
        styles: page.styles ? page.styles.header : undefined
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Advanced Settings")
    }

    Column {
        anchors.top: title.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 5

        StyledText {
            styles: page.styles ? page.styles.message : undefined
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("Choose default printer")
        }

        BaseComboBox {
            id: printerComboBox
            objectName: "printerComboBox"
            width: parent.width
            height: 48
            menuItemHeight: 32
            menuMaxHeight: Math.max(menuItemHeight, page.height - y - height)
            styles: page.styles && page.styles.combo_box ? page.styles.combo_box : Styles.featchStyle("default_combo_box.combo_box")
            textKey: "name"
            model: page.model ? page.model.printerList : []
        }
    }

    QmlPropertyBridge {
        id: indexBridge
        objectName: "currentPrinterIndex_bridge"
        enabled: false
        target1: page.model
        property1: "currentPrinterIndex"
        target2: printerComboBox
        property2: "currentIndex"
    }
}
