import QtQuick 2.12
import "qrc:/qml_ui_components/qml"
import "qrc:/qml_styles/Styles"

// The older single page of the language alone. It works on the bridge's
// language settings ("Transport.appSettings") through a working copy, which
// it stores on "Change" (the bridge then asks for a restart).
Rectangle {
    id: page
    objectName: "SettingsPageRoot"

    property var styles: Styles.featchStyle("settings_page")
    readonly property var _defaults: ({
        "Language": {
            "languages": [{ "name": "English", "code": 9 }, { "name": "Español", "code": 10 },
                          { "name": "Русский", "code": 25 }],
            "current": 9
        }
    })
    property var settings: _defaults
    property int _storedLanguage: 9
    readonly property bool _changed: settings.Language.current !== _storedLanguage
    signal closed()

    function _load(stored) {
        var language = stored && stored.Language ? stored.Language : {};
        var languages = Array.isArray(language.languages) && language.languages.length > 0
                      ? language.languages : _defaults.Language.languages;
        var current = typeof language.current === "number" && language.current !== 0
                    ? language.current : _defaults.Language.current;
        _storedLanguage = current;
        settings = { "Language": { "languages": languages, "current": current } };
        var index = 0;
        for (var i = 0; i < languages.length; ++i) {
            if (languages[i].code === current)
                index = i;
        }
        languages_combo.setCurrentIndex(index);
    }

    function close() {
        _load(Transport.appSettings);
        visible = false;
        closed();
    }

    width: 320
    height: 292
    color: styles ? styles.bgColor : "white"

    Component.onCompleted: _load(Transport.appSettings)

    Connections {
        target: Transport
        function onAppSettingsChanged(appSettings) { page._load(appSettings); }
    }

    StyledText {
        id: title
        styles: page.styles ? page.styles.header : undefined
        x: 20
        y: 20
        text: qsTr("Settings")
    }
    CloseIconButton {
        objectName: "SettingsPage_close"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10
        onClicked: page.close()
    }

    Column {
        x: 20
        anchors.top: title.bottom
        anchors.topMargin: 20
        width: parent.width - 40
        spacing: 10

        StyledText {
            styles: page.styles ? page.styles.label : undefined
            text: qsTr("Language")
        }
        BaseComboBox {
            id: languages_combo
            objectName: "SettingsPage_languages"
            width: parent.width
            height: 32
            styles: page.styles ? page.styles.combo_box : undefined
            textKey: "name"
            model: page.settings.Language.languages
            onCurrentIndexChanged: {
                var entry = page.settings.Language.languages[currentIndex];
                if (entry === undefined || entry.code === page.settings.Language.current)
                    return;
                page.settings = { "Language": { "languages": page.settings.Language.languages, "current": entry.code } };
            }
        }
        StyledText {
            objectName: "SettingsPage_notice"
            width: parent.width
            wrapMode: Text.WordWrap
            styles: page.styles ? page.styles.message : undefined
            visible: page._changed
            text: qsTr("Your language will be changed, restart of the application is required")
        }
    }

    CommonButton {
        objectName: "SettingsPage_change"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: 120
        height: 48
        styles: page.styles ? page.styles.change_button : undefined
        enabled: page._changed
        text: qsTr("Change")
        onClicked: {
            Transport.appSettings = page.settings;
            page.close();
        }
    }
}
