import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Controls 2.12 as C2
import QmlExtentions 1.0
import Qml.Settings 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"
import "qrc:/services/AppEventManager"

// The network proxy: not used, the system's, or a local one with optional
// authentication and direct fallback. Leaving a block drops its edits and
// errors; each wrong field shows why under it.
Rectangle {
    id: page
    objectName: "ProxySettings"

    property var styles: Styles.featchStyle("settings_panel.default.content")
    property QmlProxySettingsModel model

    readonly property bool _local: model ? model.proxyMode === QmlProxySettingsModel.UseLocal : false
    readonly property var _errorStyle: styles ? styles.error_description_text : undefined
    readonly property int _errorGap: _errorStyle && _errorStyle.spacing !== undefined ? _errorStyle.spacing : 4
    readonly property int _fieldHeight: styles && styles.edit_box ? styles.edit_box.height : 40

    color: styles ? styles.bgColor : "#ffffff"

    // The first field in error takes the focus.
    function focusOnCorruptedField() {
        var fields = [hostField, portField];
        if (model && model.useAuthentication)
            fields.push(userField, passwordField);
        for (var i = 0; i < fields.length; ++i) {
            if (fields[i].hasError) {
                fields[i].forceActiveFocus();
                return true;
            }
        }
        return false;
    }

    onActiveFocusChanged: if (activeFocus) doNotUse.forceActiveFocus()
    Component.onCompleted: console.log("New Proxy Settings page was created")
    Component.onDestruction: console.log("Proxy Settings page was destroyed")

    Connections {
        target: page.model
        function onPasswordChanged() { console.log("Password was changed"); }
    }

    StyledText {
        id: title
        styles: page.styles ? page.styles.header : undefined
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Proxy Settings")
    }

    HorisontalDelimiter {
        id: noteTop
        styles: page.styles ? page.styles.delimiter : undefined
        anchors.top: title.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
    }

    HtmlText {
        id: note
        objectName: "proxyDisclaimer"
        readonly property var _style: page.styles ? page.styles.disclaimer : undefined
        styles: _style
        anchors.top: noteTop.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        url: "qrc:/pages/settings/html/proxy_disclamer.html"
        dataSource: ({
            "noteColor": _style ? _style.noteColor : "#2971D6",
            "noteText": qsTr("Important Note: "),
            "disclamer": qsTr("Some Remote Control functionalities may not be available if proxy is used."),
            "disclamerColor": _style && _style.normalState ? _style.normalState.textColor : "#828D9A"
        })
    }

    HorisontalDelimiter {
        id: noteBottom
        styles: page.styles ? page.styles.delimiter : undefined
        anchors.top: note.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
    }

    Flickable {
        id: scroller
        anchors.top: noteBottom.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        C2.ScrollBar.vertical: CommonScrollBar {}

        C1.ExclusiveGroup { id: modes }

        Column {
            id: column
            width: scroller.width
            spacing: 8

            OrvaneRadioButton {
                id: doNotUse
                objectName: "rb_doNotUseProxy"
                width: parent.width
                styles: page.styles ? page.styles.radio_button : undefined
                exclusiveGroup: modes
                text: qsTr("Do Not Use Proxy")
                selcted: page.model ? page.model.proxyMode === QmlProxySettingsModel.DoNotUse : false
                onClicked: page.model.proxyMode = QmlProxySettingsModel.DoNotUse
            }
            OrvaneRadioButton {
                id: useSystem
                objectName: "rb_useSystemProxy"
                width: parent.width
                styles: page.styles ? page.styles.radio_button : undefined
                exclusiveGroup: modes
                enabled: false
                visible: enabled
                text: qsTr("Use System Proxy Settings")
                selcted: page.model ? page.model.proxyMode === QmlProxySettingsModel.UseSystem : false
                onClicked: page.model.proxyMode = QmlProxySettingsModel.UseSystem
            }
            OrvaneRadioButton {
                id: useLocal
                objectName: "rb_useLocalProxy"
                width: parent.width
                styles: page.styles ? page.styles.radio_button : undefined
                exclusiveGroup: modes
                text: qsTr("Use Local Proxy Settings")
                selcted: page._local
                onClicked: page.model.proxyMode = QmlProxySettingsModel.UseLocal
            }

            Column {
                id: localBlock
                objectName: "localProxyBlock"
                x: 24
                width: parent.width - x
                spacing: 12
                enabled: page._local
                onEnabledChanged: {
                    if (enabled || !page.model)
                        return;
                    page.model.resetProperty("host");
                    page.model.resetProperty("port");
                    page.model.resetProperty("useAuthentication");
                    page.model.resetProperty("fallback");
                    page.model.clearHasErrorGlobal();
                }

                ProxyField {
                    id: hostField
                    objectName: "host_inputField"
                    model: page.model
                    key: "host"
                    label: qsTr("Host:")
                    errorText: qsTr("Wrong host address")
                }
                ProxyField {
                    id: portField
                    objectName: "port_inputField"
                    model: page.model
                    key: "port"
                    label: qsTr("Port:")
                    errorText: qsTr("Wrong port")
                    maximumLength: 5
                    validator: IntValidator { bottom: 1; top: 65535 }
                }

                OrvaneCheckBox {
                    id: authentication
                    objectName: "chb_useAuthentication"
                    width: parent.width
                    styles: page.styles ? page.styles.check_box : undefined
                    text: qsTr("Authentication")
                    selcted: page.model ? page.model.useAuthentication : false
                    onClicked: page.model.useAuthentication = checked
                }

                Column {
                    id: authenticationBlock
                    objectName: "authenticationBlock"
                    x: 24
                    width: parent.width - x
                    spacing: 6
                    enabled: page._local && page.model.useAuthentication
                    onEnabledChanged: {
                        if (enabled || !page.model)
                            return;
                        page.model.resetProperty("user");
                        page.model.resetProperty("password");
                        page.model.setPropertyHasError("user", false);
                    }

                    ProxyField {
                        id: userField
                        objectName: "user_inputField"
                        model: page.model
                        key: "user"
                        label: qsTr("User:")
                        errorText: qsTr("User name is incorrect")
                    }
                    ProxyField {
                        id: passwordField
                        objectName: "password_inputField"
                        model: page.model
                        key: "password"
                        label: qsTr("Password:")
                        errorText: qsTr("Password is incorrect")
                        echoMode: TextInput.Password
                        passwordCharacter: "*"
                    }
                }

                OrvaneCheckBox {
                    id: fallback
                    objectName: "chb_fallback"
                    width: parent.width
                    styles: page.styles ? page.styles.check_box : undefined
                    // Tall enough for the label where it wraps.
                    height: Math.max(implicitHeight, labelContentHeight)
                    text: qsTr("Establish direct connection if proxy fails")
                    selcted: page.model ? page.model.fallback : false
                    onClicked: page.model.fallback = checked
                }
            }

            StyledText {
                id: sessionsWarning
                objectName: "activeSessionsWarning"
                styles: page.styles ? page.styles.message : undefined
                width: parent.width
                wrapMode: Text.WordWrap
                visible: page.model ? page.model.isModifiedGlobal && AppEventManager.isLogedIn : false
                text: qsTr("All active sessions will be terminated when proxy configurations are changed")
            }
        }
    }
}
