/*
 * Checks how the Localizer singleton picks a language from the stored id and the translation files
 * a program ships. Typically a case writes the id to the user store, calls initialize() with a
 * program name, then compares the current id, the JSON from configuration() and a real
 * translation. The source text "English" shows which language is in force, since its translation
 * is that language's own name. Store, configuration and installed translator outlive a case, so
 * init() and cleanup() reset them around each one.
 */
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/Store.h"
#include "testsupport/TestMain.h"

#include <QJsonArray>

namespace {
const QString KEY = QStringLiteral("ProductLanguage");

// A missing "Language", or one that is not an object, gives an empty object, from which
// currentOf() then reads 0.
QJsonObject languageOf(const QJsonObject& configuration)
{
    return configuration.value(QStringLiteral("Language")).toObject();
}
int currentOf(const QJsonObject& configuration)
{
    return languageOf(configuration).value(QStringLiteral("current")).toInt();
}
} // namespace

class TestLocalizer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        settings::openUserStore()->remove(KEY);
        settings::Configuration::instance()->initialize();
    }
    void cleanup()
    {
        // The Localizer is itself the installed translator, and left in place it would carry its
        // translation into the next case. Removing one that is not installed does no harm.
        QCoreApplication::removeTranslator(Localizer::instance());
        settings::Configuration::instance()->shutdown();
    }

    // "Probe" ships the English file alone; "Korvinal" ships all 13.
    void chosenLanguageOrEnglish_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("english");
        // An invalid QVariant means that the key stays absent. Id 9 is English, the fallback for
        // an absent, unknown or non-numeric id and for a missing file.
        QTest::newRow("nothing stored") << "Korvinal" << QVariant() << 9 << "English";
        QTest::newRow("Spanish") << "Korvinal" << QVariant(10) << 10 << "Español";
        QTest::newRow("Korean") << "Korvinal" << QVariant(18) << 18 << "한국어";
        QTest::newRow("unknown id") << "Korvinal" << QVariant(40) << 9 << "English";
        QTest::newRow("not a number") << "Korvinal" << QVariant(QStringLiteral("abc")) << 9 << "English";
        QTest::newRow("Spanish file missing") << "Probe" << QVariant(10) << 9 << "English";
    }
    void chosenLanguageOrEnglish()
    {
        QFETCH(QString, program);
        QFETCH(QVariant, stored);
        QFETCH(int, current);
        QFETCH(QString, english);
        if (stored.isValid())
            settings::openUserStore()->setValue(KEY, stored);
        // An expected message that never comes fails the case, so this row also checks that
        // falling back from id 40 is logged.
        if (stored == QVariant(40))
            QTest::ignoreMessage(QtDebugMsg, "translation language selected: English");
        auto* localizer = Localizer::instance();
        QVERIFY(localizer->initialize(program));
        QCOMPARE(localizer->currentLanguageId(), current);
        QCOMPARE(currentOf(localizer->configuration()), current);
        QCOMPARE(QCoreApplication::translate("Localizer", "English"), english);
    }

    void noTranslationAtAll()
    {
        auto* localizer = Localizer::instance();
        // With no file to load, not even the English one, initialize() returns false and the id is
        // 0 instead of the fallback 9.
        QVERIFY(!localizer->initialize(QStringLiteral("Nowhere")));
        QCOMPARE(localizer->currentLanguageId(), 0);
    }

    void languagesInTableOrder()
    {
        const QJsonArray languages =
            languageOf(Localizer::instance()->configuration()).value(QStringLiteral("languages")).toArray();
        QList<int> codes;
        for (const QJsonValue& language : languages) {
            QVERIFY(!language[QStringLiteral("name")].toString().isEmpty());
            codes << language[QStringLiteral("code")].toInt();
        }
        // The order is the table's own and not sorted by code: 31 comes before 25, and 4 near the
        // end. The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE(codes, (QList<int>{9, 10, 7, 6, 12, 16, 19, 22, 31, 25, 4, 17, 18}));
        QCOMPARE(languages.first()[QStringLiteral("name")].toString(), QStringLiteral("English"));
    }

    // The language list shows each language by its own name for itself, and
    // each program's file of that language gives the same name under
    // "English", so the file in force is the one chosen.
    void everyLanguageByItsOwnName_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        const QList<QPair<int, const char*>> languages = {
            {9, "English"},   {10, "Español"},  {7, "Deutsch"},     {6, "Dansk"},    {12, "Français"},
            {16, "Italiano"}, {19, "Nederlands"}, {22, "Português"}, {31, "Türkçe"},  {25, "Русский"},
            {4, "中文(简体)"}, {17, "日本語"},    {18, "한국어"},
        };
        // Two programs times 13 languages give 26 rows; the program name in the row title keeps
        // the titles distinct.
        for (const QString& program : {QStringLiteral("Korvinal"), QStringLiteral("Vistrel")}) {
            for (const auto& language : languages) {
                const QString name = QString::fromUtf8(language.second);
                QTest::newRow(qPrintable(program + QLatin1Char(' ') + name)) << program << language.first << name;
            }
        }
    }
    void everyLanguageByItsOwnName()
    {
        QFETCH(QString, program);
        QFETCH(int, code);
        QFETCH(QString, name);
        settings::openUserStore()->setValue(KEY, code);
        auto* localizer = Localizer::instance();
        QVERIFY(localizer->initialize(program));
        QCOMPARE(localizer->currentLanguageId(), code);
        // Stays empty when the code is not in the list, so the comparison with the name then
        // fails.
        QString listed;
        for (const QJsonValue& language : languageOf(localizer->configuration()).value(QStringLiteral("languages")).toArray()) {
            if (language[QStringLiteral("code")].toInt() == code)
                listed = language[QStringLiteral("name")].toString();
        }
        QCOMPARE(listed, name);
        QCOMPARE(QCoreApplication::translate("Localizer", "English"), name);
    }

    void setConfiguration_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("Japanese") << QByteArray(R"({"Language":{"current":17}})") << true << QVariant(17);
        // An object without "current" returns false but still stores 0, while the two rows below
        // leave the key unset, seen as an invalid QVariant.
        QTest::newRow("empty object") << QByteArray(R"({"Language":{}})") << false << QVariant(0);
        QTest::newRow("text") << QByteArray(R"({"Language":"ja"})") << false << QVariant();
        QTest::newRow("missing") << QByteArray(R"({"Other":{"current":17}})") << false << QVariant();
    }
    void setConfiguration()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, result);
        QFETCH(QVariant, stored);
        auto* localizer = Localizer::instance();
        QVERIFY(localizer->initialize(QStringLiteral("Korvinal")));
        QCOMPARE(localizer->setConfiguration(QJsonDocument::fromJson(json).object()), result);
        QCOMPARE(settings::Configuration::instance()->getAppLangId(), stored);
        // configuration() follows the stored id and not the loaded file: 17 gives 17, 0 gives 0,
        // and with nothing stored it gives 9.
        const int current = stored.isValid() ? stored.toInt() : 9;
        QCOMPARE(currentOf(localizer->configuration()), current);
        // The loaded translation stays until the next start.
        QCOMPARE(QCoreApplication::translate("Localizer", "English"), QStringLiteral("English"));
    }
};

KV_TEST_MAIN_CORE(TestLocalizer)
#include "tst_localizer.moc"
