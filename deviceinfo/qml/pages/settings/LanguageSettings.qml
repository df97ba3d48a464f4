import QtQuick 2.12
import QmlExtentions 1.0
import Qml.Settings 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"

// The interface language, with the restart notice.
Rectangle {
    id: page
    objectName: "LanguageSettings"

    property var styles: Styles.featchStyle("settings_panel.default.content")
    property QmlLanguageSettingsModel model

    color: styles ? styles.bgColor : "#ffffff"

    onActiveFocusChanged: if (activeFocus) languageComboBox.setFocus()
    Component.onCompleted: indexBridge.enabled = true

    StyledText {
        id: title
        styles: page.styles ? page.styles.header : undefined
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Language Settings")
    }

    BaseComboBox {
        id: languageComboBox
        objectName: "languageComboBox"
        anchors.top: title.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        height: 48
        menuItemHeight: 32
        menuMaxHeight: Math.max(menuItemHeight, page.height - y - height)
        styles: page.styles && page.styles.combo_box ? page.styles.combo_box : Styles.featchStyle("default_combo_box.combo_box")
        textKey: "name"
        model: page.model ? page.model.languageList : []
    }

    QmlPropertyBridge {
        id: indexBridge
        objectName: "currentLanguageIndex_bridge"
        enabled: false
        target1: page.model
        property1: "currentLanguageIndex"
        target2: languageComboBox
        property2: "currentIndex"
    }

    StyledText {
        id: notice
        objectName: "languageNotice"
        styles: page.styles ? page.styles.message : undefined
        anchors.top: languageComboBox.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        wrapMode: Text.WordWrap
        visible: page.model ? (page.model.needRebootGlobal || page.model.languageChangingSheduled) : false
        text: page.model && page.model.languageChangingSheduled
              ? qsTr("The language will change after you restart the application")
              : qsTr("Your language will be changed, restart of the application is required")
    }
}
