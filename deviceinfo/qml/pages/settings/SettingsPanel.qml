import QtQuick 2.12
import QtQuick.Controls 1.4 as C1
import QtQuick.Window 2.12
import QmlExtentions 1.0
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"
import "qrc:/qml_js_tools/js/misc.js" as Misc

// The body of the settings dialog: the page icons on the left, the page of
// the selected one on the right (each page made on first use and kept), and
// the save button below.
Rectangle {
    id: panel
    objectName: "SettingsPanel"

    property bool submitButtonEnabled: true
    property var model
    property var styles: Styles.featchStyle("settings_panel.default")
    property int currentIndex: -1
    // A failure to show above the save button; empty for none.
    property string errorText: ""
    signal submit()

    readonly property var _content: styles ? styles.content : undefined
    readonly property var _delimiter: styles ? styles.delimiter : undefined

    width: styles ? styles.width : 370
    color: styles ? styles.background : "#FFFFFF"

    // The page object of an entry, made now when it was not yet.
    function getItem(modelIndex) {
        var position = loadItem(modelIndex);
        if (position < 0)
            return undefined;
        var tab = pageView.getTab(position);
        return tab ? tab.item : undefined;
    }

    function findTab(page) {
        for (var i = 0; i < pageView.count; ++i) {
            if (pageView.getTab(i).sourceComponent === page)
                return i;
        }
        return -1;
    }

    function loadItem(index) {
        if (index < 0 || !model || index >= model.count)
            return -1;
        var page = model.get(index).page;
        var position = findTab(page);
        if (position < 0) {
            var tab = pageView.addTab("", page);
            tab.active = true;
            position = pageView.count - 1;
        }
        return position;
    }

    function selectItem(index) {
        var position = loadItem(index);
        if (position >= 0)
            pageView.currentIndex = position;
    }

    onCurrentIndexChanged: {
        console.log("SettingsPanel currentIndex cahnged: " + currentIndex);
        selectItem(currentIndex);
    }
    onActiveFocusChanged: if (activeFocus) scope.forceActiveFocus()
    Component.onCompleted: selectItem(currentIndex)

    QmlPropertyBridge {
        objectName: "currentIndex_bridge"
        target1: panel
        property1: "currentIndex"
        target2: panelsList
        property2: "currentIndex"
    }

    FocusScope {
        id: scope
        anchors.fill: parent
        focus: true

        Rectangle {
            id: tabColumn
            readonly property var _tabs: panel.styles ? panel.styles.tabPanel : undefined
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: _tabs ? _tabs.width : 48
            color: _tabs ? _tabs.background : "#EFEFEF"

            ListView {
                id: panelsList
                objectName: "panelsList"
                anchors.fill: parent
                orientation: ListView.Vertical
                interactive: false
                currentIndex: -1
                model: panel.model
                delegate: Rectangle {
                    id: entry
                    objectName: "panelsList_entry_" + index
                    readonly property var _entry: panelsList.model ? panelsList.model.get(index) : undefined
                    readonly property bool _enabled: _entry ? _entry.itemEnabled === true : false
                    readonly property var _buttons: tabColumn._tabs ? tabColumn._tabs.buttons : undefined
                    width: panelsList.width
                    height: width
                    enabled: _enabled
                    state: !_enabled ? "disabled"
                         : hover.containsMouse ? "hovered"
                         : activeFocus ? "active"
                         : index === panelsList.currentIndex ? "selected" : "normal"
                    color: _buttons && _buttons[state] ? _buttons[state].background : "transparent"

                    function _iconSource(state) {
                        var icons = _entry ? _entry.icons : undefined;
                        if (!Misc.isObjectKeysNotEmpty(icons)) {
                            console.warn("icons is empty");
                            return "";
                        }
                        console.warn("Icon type " + state);
                        var icon = icons[state] !== undefined ? icons[state] : icons.normal;
                        return icon ? Misc.selectIcon(icon.path, icon.name, Screen.devicePixelRatio) : "";
                    }

                    Image {
                        anchors.centerIn: parent
                        source: entry._iconSource(entry.state)
                    }
                    MouseArea {
                        id: hover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton
                        onClicked: {
                            panelsList.currentIndex = index;
                            entry.forceActiveFocus();
                        }
                    }
                }
            }
        }

        C1.TabView {
            id: pageView
            objectName: "pageView"
            anchors.top: parent.top
            anchors.left: tabColumn.right
            anchors.right: parent.right
            anchors.bottom: delimiter.top
            anchors.topMargin: panel._content ? panel._content.topMargin : 18
            anchors.leftMargin: panel._content ? panel._content.leftMargin : 18
            anchors.rightMargin: panel._content ? panel._content.rightMargin : 18
            anchors.bottomMargin: panel._delimiter ? panel._delimiter.topMargin : 14
            tabsVisible: false
            frameVisible: false
            focus: true
        }

        HorisontalDelimiter {
            id: delimiter
            styles: panel._delimiter
            anchors.left: pageView.left
            anchors.right: pageView.right
            anchors.bottom: saveError.visible ? saveError.top : saveButton.top
            anchors.bottomMargin: panel._delimiter ? panel._delimiter.bottomMargin : 14
        }

        StyledText {
            id: saveError
            objectName: "SaveSettingsError"
            styles: panel.styles ? panel.styles.error_description_text : undefined
            anchors.left: pageView.left
            anchors.right: pageView.right
            anchors.bottom: saveButton.top
            anchors.bottomMargin: 8
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.WordWrap
            visible: panel.errorText !== ""
            text: panel.errorText
        }

        CommonButton {
            id: saveButton
            objectName: "SaveSettingsBtn"
            styles: panel.styles ? panel.styles.buttons : undefined
            anchors.right: pageView.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: panel._content ? panel._content.bottomMargin : 18
            implicitWidth: 120
            implicitHeight: 48
            width: 120
            height: 48
            stretchMode: QmlButtonEnums.HorizontalStretchByText
            enabled: panel.submitButtonEnabled
            text: qsTr("Save Settings")
            onClicked: panel.submit()
            Keys.onReturnPressed: if (enabled) panel.submit()
            Keys.onEnterPressed: if (enabled) panel.submit()
        }
    }
}
