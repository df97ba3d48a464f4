import QtQuick 2.12
import QtTest 1.2
import Qml.Settings 1.0
import "qrc:/pages/settings"

// What every case does with the dialog: open it, find its parts, type, pick
// a page, save and close, as a user does.
TestCase {
    id: driver

    property Item shell
    readonly property var dialog: shell ? shell.dialog : undefined
    readonly property var panel: dialog ? dialog.contentItem : undefined

    when: windowShown

    // The tab view makes its pages without an object parent, so they are
    // searched one by one.
    function part(name) {
        var found = findChild(dialog, name);
        for (var i = 0; !found && panel && i < panel.model.count; ++i)
            found = findChild(panel.getItem(i), name);
        verify(found, "no " + name);
        return found;
    }
    function open() {
        tryVerify(function () { return dialog !== undefined && dialog !== null; }, 10000);
        SettingsPagePresentor.show();
        tryCompare(dialog, "isOpened", true);
        // The panel slides in from the left.
        tryVerify(function () { return panel.mapToItem(shell, 0, 0).x === 0; });
        waitForRendering(shell);
    }
    function page(index) {
        panel.currentIndex = index;
        var item = panel.getItem(index);
        verify(item);
        waitForRendering(shell);
        return item;
    }
    function proxyPage() { return page(1); }
    function field(name) { return part(name + "_inputField_field"); }
    function typeInto(name, text) {
        var input = field(name);
        input.forceActiveFocus();
        input.selectAll();
        keyClick(Qt.Key_Delete);
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i]);
    }
    function saveButton() { return part("SaveSettingsBtn"); }
    function save() {
        var button = saveButton();
        verify(button.enabled, "the save button is disabled");
        mouseClick(button);
    }
    function closeDialog() {
        keyClick(Qt.Key_Escape);
        tryCompare(dialog, "isOpened", false);
    }
    function errorShown(name) { return part(name + "_inputField_error").visible; }
    function proxyModel() { return QmlAppSettingsModel.proxySettings; }

    function storeLocalProxy(extra) {
        var values = { "enabled": true, "host": "proxy.example", "port": 3128 };
        for (var key in extra)
            values[key] = extra[key];
        settingsTest.storeProxy(values);
    }

    function cleanup() {
        if (dialog && dialog.isOpened)
            dialog.close();
        settingsTest.failLanguageWrites(false);
        settingsTest.storeProxy({ "enabled": false });
        settingsTest.storeLanguage(9);
    }
}
