/*
 * Checks how host settings travel from JSON into the user store and back out again. A test hands a
 * JSON object to HuxSettings::writeSettings with the organisation and product names, then reads
 * the outcome straight from the store or through readSettingsAsVariantMap. The key table decides
 * which values are taken and in what form they are kept. The tests share one store file, so init
 * deletes it before each test function and each data row; otherwise a value written by one case
 * would show up in the next.
 */
#include "foundation/common/Version.h"
#include "foundation/environment/CEnvironment.h"
#include "foundation/settings/HuxSettings.h"
#include "foundation/settings/Store.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QJsonDocument>

namespace {

const QString& org() { return common::ver::COMPANY_NAME; }
const QString& app() { return common::ver::PRODUCT_NAME_SHORT; }

QJsonObject json(const char* text) { return QJsonDocument::fromJson(text).object(); }

// Opens the store for each lookup, so the answer reflects what writeSettings left behind. An
// absent key has to give an invalid QVariant, because import uses that to recognise a value that
// was not stored.
QVariant storedValue(const QString& key) { return settings::openUserStore()->value(key); }

} // namespace

class TestHostSettings : public QObject
{
    Q_OBJECT
private slots:
    // QFile::remove returns false when there is no file yet. The result is ignored so that the
    // first test can start without a store.
    void init() { QFile::remove(settings::openUserStore()->fileName()); }

    void keyTable()
    {
        // The size and both ends pin the table: adding or dropping a key, or putting another one
        // first or last, fails here, so such a change has to be made in this test too.
        QCOMPARE(int(HuxSettings::kSettingsKeys.size()), 15);
        QCOMPARE(QString::fromLatin1(HuxSettings::kSettingsKeys.front()), QStringLiteral("Debug/PellorVerboseLevel"));
        QCOMPARE(QString::fromLatin1(HuxSettings::kSettingsKeys.back()), QStringLiteral("Vistrel/Encoding/UseCopyRect"));
        // The split is at the last slash, so a branch may contain slashes itself:
        // Vistrel/Encoding/Use256Colors gives the leaf Use256Colors and the branch
        // Vistrel/Encoding.
        QCOMPARE(HuxSettings::getLeafKey(HuxSettings::kVistrelEncodingUse256Colors), QStringLiteral("Use256Colors"));
        QCOMPARE(HuxSettings::getBranchKey(HuxSettings::kVistrelEncodingUse256Colors), QStringLiteral("Vistrel/Encoding"));
        QCOMPARE(HuxSettings::typeOf(HuxSettings::kVistrelEncodingUseCopyRect), HuxSettings::kTypeText);
        QCOMPARE(HuxSettings::typeOf(HuxSettings::kDebugLevel), HuxSettings::kTypeDword);
        // getParentObject walks the path without its last part: a/b/c returns the object at a/b. A
        // text in the middle of the path and a missing member both give an empty object rather
        // than an error.
        const QJsonObject root = json(R"({"a":{"b":{"c":1}},"t":"x"})");
        QCOMPARE(HuxSettings::getParentObject(root, QStringLiteral("a/b/c")), json(R"({"c":1})"));
        QCOMPARE(HuxSettings::getParentObject(root, QStringLiteral("t/c")), QJsonObject());
        QCOMPARE(HuxSettings::getParentObject(root, QStringLiteral("missing/c")), QJsonObject());
    }

    void import_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // empty: not stored
        // The type of the key, not that of the JSON value, decides the stored form. Numeric keys
        // turn true and false into 1 and 0, while the text "3" and the fraction 2.5 are stored as
        // 0 instead of being skipped.
        QTest::newRow("true into a numeric key is 1") << QByteArray(R"({"Debug":{"Enabled":true}})") << "Debug/Enabled" << "1";
        QTest::newRow("false into a numeric key is 0") << QByteArray(R"({"Debug":{"ForceLumov":false}})") << "Debug/ForceLumov" << "0";
        QTest::newRow("number") << QByteArray(R"({"Debug":{"Enabled":1}})") << "Debug/Enabled" << "1";
        QTest::newRow("text into a numeric key is 0") << QByteArray(R"({"Debug":{"Level":"3"}})") << "Debug/Level" << "0";
        QTest::newRow("fraction is 0") << QByteArray(R"({"Debug":{"Level":2.5}})") << "Debug/Level" << "0";
        QTest::newRow("boolean kept in a text key") << QByteArray(R"({"Vistrel":{"Encoding":{"UseCopyRect":true}}})")
                                                    << "Vistrel/Encoding/UseCopyRect" << "true";
        QTest::newRow("text kept") << QByteArray(R"({"Vistrel":{"Encoding":{"Use256Colors":"true"}}})")
                                   << "Vistrel/Encoding/Use256Colors" << "true";
        QTest::newRow("older viewer") << QByteArray(R"({"Dunmere":{"Encoding":{"LosslessQuality":5}}})")
                                      << "Dunmere/Encoding/LosslessQuality" << "5";
        QTest::newRow("environment name") << QByteArray(R"({"Environment":{"Name":"TEST"}})") << "Environment/Name" << "TEST";
        // A text where a group is expected has no members, so NatTraversal stays unset.
        QTest::newRow("network as text") << QByteArray(R"({"Network":"0x107"})") << "Network/NatTraversal" << "";
        // 263 is 0x107, the number that the row above gives as text. As a JSON number inside the
        // group it is kept in full.
        QTest::newRow("network flags") << QByteArray(R"({"Network":{"PellorNatTraversal":263}})")
                                       << "Network/PellorNatTraversal" << "263";
        QTest::newRow("key outside the table") << QByteArray(R"({"Debug":{"Other":1}})") << "Debug/Other" << "";
    }
    void import()
    {
        QFETCH(QByteArray, input);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        HuxSettings::writeSettings(QJsonDocument::fromJson(input).object(), org(), app());
        const QVariant value = storedValue(key);
        // No row expects a stored empty text, which leaves the empty string free to mean that the
        // key must be absent.
        if (expected.isEmpty())
            QVERIFY(!value.isValid());
        else
            QCOMPARE(value.toString(), expected);
    }

    void importedEnvironmentApplies()
    {
        // Removes the variable from this process so that a value inherited from the shell cannot
        // decide the result in place of the stored name.
        qunsetenv("ENVIRONMENTNAME");
        HuxSettings::writeSettings(json(R"({"Environment":{"Name":"TEST"}})"), org(), app());
        QCOMPARE(int(CEnvironment().environment), int(BUILD_ENVIRONMENT_TEST_ID));
    }

    void exportOfEmptyStore()
    {
        const QVariantMap map = HuxSettings::readSettingsAsVariantMap(org(), app());
        // Environment is exported even when nothing is stored, while the other groups are left out
        // until they hold a value.
        QCOMPARE(map, (QVariantMap{{"Environment", QVariantMap()}}));
    }

    void exportGroupsAndTypes()
    {
        HuxSettings::writeSettings(json(R"({"Debug":{"Level":3,"Enabled":true},
                                            "Vistrel":{"Encoding":{"ImageQualityLevel":6,"UseCopyRect":"false"}},
                                            "Network":{"NatTraversal":1}})"),
                                   org(), app());
        // Comparing as JSON checks types as well as values: a Level exported as the text "3" would
        // not equal the number 3. Enabled goes in as true and comes out as 1, so an export need
        // not repeat the import exactly.
        const QJsonObject exported = QJsonObject::fromVariantMap(HuxSettings::readSettingsAsVariantMap(org(), app()));
        QCOMPARE(exported, json(R"({"Debug":{"Level":3,"Enabled":1},
                                    "Environment":{},
                                    "Network":{"NatTraversal":1},
                                    "Vistrel":{"Encoding":{"ImageQualityLevel":6,"UseCopyRect":"false"}}})"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its meta-object code has to be included
// below, after the class is complete.
KV_TEST_MAIN_CORE(TestHostSettings)
#include "tst_hostsettings.moc"
