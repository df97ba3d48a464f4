import QtQuick 2.12
import QmlExtentions 1.0
import Qml.Settings 1.0
import "qrc:/qml_ui_components/qml"

// The settings dialog: a panel sliding in from the left with the language,
// proxy and printer pages and one save for all three. Every opening reloads
// the stored settings, so unsaved edits never survive a close.
ModalLeftPanel {
    id: root
    objectName: "MainSettingsPage"

    readonly property string iconPath: "qrc:/img/settings_page"
    property QmlListModel pages: QmlListModel {}
    // Shown above the save button when storing failed though every value
    // was right.
    property string saveError: ""

    function save() {
        saveError = "";
        var stored = QmlAppSettingsModel.apply();
        if (QmlAppSettingsModel.hasErrorGlobal) {
            contentItem.selectPageWithError();
        } else if (!stored) {
            saveError = qsTr("The settings could not be saved.");
        } else {
            QmlAppSettingsModel.clearIsModifiedGlobal();
            close();
        }
    }

    function _addPage(name, page) {
        pages.append({ "icons": { "normal": { "path": iconPath, "name": name } }, "page": page, "itemEnabled": true });
    }

    content: SettingsPanel {
        height: root.height
        model: root.pages
        submitButtonEnabled: QmlAppSettingsModel.isModifiedGlobal && !QmlAppSettingsModel.hasErrorGlobal
        errorText: root.saveError
        onSubmit: root.save()

        function selectPageWithError() {
            for (var i = 0; i < root.pages.count; ++i) {
                var item = getItem(i);
                if (item === undefined || item === null)
                    continue;
                console.log("item name: " + item.objectName);
                if (item.model && typeof item.model.hasErrorGlobal === "boolean" && item.model.hasErrorGlobal) {
                    currentIndex = i;
                    if (typeof item.focusOnCorruptedField === "function")
                        item.focusOnCorruptedField();
                    return;
                }
            }
        }

        // Unsaved edits are dropped; the dialog stays only while the root
        // model itself reports an error.
        function aboutToClose() {
            QmlAppSettingsModel.reset();
            return QmlAppSettingsModel.hasError;
        }
    }

    Component {
        id: languagePage
        LanguageSettings { model: QmlAppSettingsModel.languageSettings }
    }
    Component {
        id: proxyPage
        ProxySettings { model: QmlAppSettingsModel.proxySettings }
    }
    Component {
        id: advancedPage
        AdvancedSettings { model: QmlAppSettingsModel.advancedSettings }
    }

    onOpened: {
        saveError = "";
        QmlAppSettingsModel.reset();
        if (pages.count > 0 && contentItem)
            contentItem.currentIndex = 0;
    }

    Component.onCompleted: {
        _addPage("language", languagePage);
        _addPage("set-proxy", proxyPage);
        _addPage("advanced", advancedPage);
    }
}
