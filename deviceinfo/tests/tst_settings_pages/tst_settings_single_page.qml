import QtQuick 2.12
import QtTest 1.2
import "qrc:/qml_styles/Styles"
import "qrc:/pages/settings"

// The older single language page on the bridge's language settings.
Item {
    id: shell
    width: 400
    height: 340

    StyleLoader { active: true }
    SettingsPage { id: single }

    TestCase {
        name: "SettingsSinglePage"
        when: windowShown

        function test_changeStoresTheLanguageAndAsksForARestart() {
            var notice = findChild(single, "SettingsPage_notice");
            var change = findChild(single, "SettingsPage_change");
            verify(!notice.visible);
            verify(!change.enabled);
            compare(single.settings.Language.languages.length, 13);

            var before = settingsTest.restartRequests;
            findChild(single, "SettingsPage_languages").setCurrentIndex(1);
            compare(single.settings.Language.current, 10);
            verify(notice.visible);
            verify(change.enabled);
            mouseClick(change);
            compare(settingsTest.storedLanguage(), 10);
            compare(settingsTest.restartRequests, before + 1);
            verify(!single.visible);
            settingsTest.storeLanguage(9);
        }
    }
}
