/*
 * Gives the language model its hooks, which exchange the language list and the current code with
 * the Localizer's configuration.
 */
#include "deviceinfo/settings/QmlLanguageSettingsModel.h"
#include "deviceinfo/settings/SettingsHooks.h"
#include "foundation/i18n/Localizer.h"

#include <QJsonObject>

namespace qml::settings {

void initLanguageSettingsModel(QmlLanguageSettingsModel& model)
{
    model.setModelReader([](QmlLanguageSettingsModel& language) {
        const QJsonObject configuration =
            Localizer::instance()->configuration().value(Localizer::KEY_LANGUAGE).toObject();
        language.setLanguageList(configuration.value(Localizer::KEY_LANGUAGES).toArray());
        language.setCurrentLanguage(configuration.value(Localizer::KEY_CURRENT).toInt());
        // Success even when the configuration lacks these values: the list is then empty and the
        // code 0.
        return true;
    });
    model.setModelWriter([](QmlLanguageSettingsModel& language) {
        // The list goes back beside the code, so the language object handed over has both keys
        // that the reader looks up.
        const QJsonObject configuration{{Localizer::KEY_LANGUAGES, language.languageList()},
                                        {Localizer::KEY_CURRENT, language.currentLanguage()}};
        return Localizer::instance()->setConfiguration({{Localizer::KEY_LANGUAGE, configuration}});
    });
}

} // namespace qml::settings
