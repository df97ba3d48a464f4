/*
 * Picks the interface language, loads its translation from the resources and installs this object
 * as the application's translator. initialize() reads the stored id, maps it to a table row
 * through localeOf() and falls back to English when the file does not load. m_currentId links the
 * parts: it is 0 until a translation is installed, and configuration() reports it beside the list
 * of languages. setConfiguration() writes the new choice to the settings without loading anything.
 */
#include "foundation/i18n/Localizer.h"

#include "foundation/common/JsonText.h"
#include "foundation/settings/Configuration.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

struct Locale
{
    // This is the number that is stored in the settings and sent as "code"; it is not the position
    // in the table.
    int id;
    const char* suffix;
    const char* name;
};

// Ids are the primary language ids of the Windows scheme; English comes first
// and is the default. Each language goes by its own name for itself, and each
// translation file gives that name for "English", so one look-up tells which
// file is in force.
const Locale LOCALES[] = {
    {9, "-en", QT_TRANSLATE_NOOP("Localizer", "English")},
    {10, "-es", "Español"},
    {7, "-de", "Deutsch"},
    {6, "-da", "Dansk"},
    {12, "-fr", "Français"},
    {16, "-it", "Italiano"},
    {19, "-nl", "Nederlands"},
    {22, "-pt", "Português"},
    {31, "-tr", "Türkçe"},
    {25, "-ru", "Русский"},
    {4, "-zh", "中文(简体)"},
    {17, "-ja", "日本語"},
    {18, "-ko", "한국어"},
};
const Locale& DEFAULT_LOCALE = LOCALES[0];

const QString TRANSLATIONS = QStringLiteral(":/translations/");

// An unknown id, 0 included, gives English. The result refers to the table row itself, which lets
// initialize() compare rows by address.
const Locale& localeOf(int id)
{
    for (const Locale& locale : LOCALES) {
        if (locale.id == id)
            return locale;
    }
    return DEFAULT_LOCALE;
}

} // namespace

const QString Localizer::KEY_LANGUAGE = QStringLiteral("Language");
const QString Localizer::KEY_LANGUAGES = QStringLiteral("languages");
const QString Localizer::KEY_CURRENT = QStringLiteral("current");
const QString Localizer::KEY_NAME = QStringLiteral("name");
const QString Localizer::KEY_CODE = QStringLiteral("code");

Localizer* Localizer::instance() { return RMM::Singleton<Localizer>::instance(); }

bool Localizer::initialize(const QString& programName)
{
    m_programName = programName;
    m_currentId = 0;

    const QVariant stored = settings::Configuration::instance()->getAppLangId();
    // DEFAULT_LANGUAGE_ID serves when nothing has been stored yet.
    const Locale* locale = &localeOf(stored.isValid() ? stored.toInt() : DEFAULT_LANGUAGE_ID);
    qDebug().noquote() << "translation language selected:" << QString::fromUtf8(locale->name);

    // For the program name "app" and id 7 this gives ":/translations/app-de".
    const QString path = TRANSLATIONS + programName + QLatin1String(locale->suffix);
    if (load(path)) {
        qDebug().noquote() << "translation loaded:" << path;
    } else {
        qDebug().noquote() << "translation resource not found" << path;
        // When English itself failed to load, a second attempt would only repeat the same path.
        if (locale != &DEFAULT_LOCALE) {
            const QString fallback = TRANSLATIONS + programName + QLatin1String(DEFAULT_LOCALE.suffix);
            if (load(fallback))
                qDebug().noquote() << "default translation loaded:" << fallback;
            else
                qDebug().noquote() << "default translation resource not found" << fallback;
            locale = &DEFAULT_LOCALE;
        }
    }

    if (QCoreApplication::installTranslator(this)) {
        qDebug("translator installed successfully");
        // Set only after the installation succeeded, so 0 keeps its meaning of no language in
        // force, and before configuration() is logged, so that the log shows the new value.
        m_currentId = locale->id;
        // Compact, so that the log keeps one line per message.
        qDebug().noquote() << "translation config:"
                           << common::jsonToString(configuration());
    } else {
        qDebug("translator not installed");
    }
    return m_currentId != 0;
}

QJsonObject Localizer::configuration() const
{
    QJsonArray languages;
    for (const Locale& locale : LOCALES)
        languages.append(QJsonObject{{KEY_NAME, QString::fromUtf8(locale.name)}, {KEY_CODE, locale.id}});
    return {{KEY_LANGUAGE, QJsonObject{{KEY_LANGUAGES, languages}, {KEY_CURRENT, m_currentId}}}};
}

bool Localizer::setConfiguration(const QJsonObject& configuration)
{
    const QJsonValue language = configuration.value(KEY_LANGUAGE);
    // Leaves the present choice and the settings untouched when the JSON has no language object.
    if (!language.isObject())
        return false;
    // From here on currentLanguageId() and configuration() report the new id, although the texts
    // on screen still come from the translation loaded earlier.
    m_currentId = language.toObject().value(KEY_CURRENT).toInt();
    settings::Configuration::instance()->setAppLangId(m_currentId);
    return m_currentId != 0;
}
