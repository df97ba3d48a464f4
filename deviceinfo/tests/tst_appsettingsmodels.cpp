// The console's settings models over the real stores (the test's own config
// folder): language selection and the restart notice, proxy validation and
// storing, the printer choice from an injected printer list, and the
// bridge's settings start-up.

#include "deviceinfo/settings/AppSettingsAttachment.h"
#include "deviceinfo/settings/QmlAppSettingsModel.h"
#include "deviceinfo/settings/SettingsHooks.h"
#include "foundation/i18n/Localizer.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/Subscriber.h"
#include "foundation/settings/groups/PrintSettings.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "portal/bridge/JsTransport.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSignalSpy>

using namespace qml::settings;
using Mode = QmlProxySettingsModel::ProxyMode;

// Lets the test table carry the enum as a QVariant column. The macro specializes a Qt template and
// so has to stand outside any namespace.
Q_DECLARE_METATYPE(QmlProxySettingsModel::ProxyMode)

namespace {

// These are language ids, not list positions: English has id 9 but index 0, Spanish id 10 but
// index 1.
constexpr int ENGLISH = 9;
constexpr int SPANISH = 10;
constexpr int GERMAN = 7;

// Reads the group back through the configuration, so a check sees what was stored and not what a
// model holds.
settings::ProxySettings storedProxy()
{
    settings::ProxySettings proxy;
    settings::Configuration::instance()->getProxy(proxy);
    return proxy;
}

void storeProxy(const settings::ProxyOptions& options)
{
    settings::ProxySettings proxy;
    // The cast selects the base part of the group, so only the options are copied and the rest of
    // proxy stays as constructed.
    static_cast<settings::ProxyOptions&>(proxy) = options;
    settings::Configuration::instance()->setProxy(proxy);
}

// A stored local proxy; credentials only when a user is given.
settings::ProxyOptions localProxy(const QString& host, quint16 port, const QString& user = QString(),
                                  const QString& password = QString())
{
    settings::ProxyOptions options;
    options.enabled = true;
    options.host = host;
    options.port = port;
    // Authentication follows from the user: localProxy("proxy.example", 3128) gives authEnabled
    // false and empty credentials.
    options.authEnabled = !user.isEmpty();
    options.user = user;
    options.password = password;
    options.directFallbackTimeout = settings::ProxySettings::DEFAULT_FALLBACK_TIMEOUT;
    return options;
}

QString storedDefaultPrinter()
{
    settings::PrintSettings print;
    settings::Configuration::instance()->getPrintSettings(print);
    return print.defaultPrinterName;
}

void storeDefaultPrinter(const QString& name)
{
    // The group is read first and one field changed, so the other print settings are written back
    // as they were.
    settings::PrintSettings print;
    settings::Configuration::instance()->getPrintSettings(print);
    print.defaultPrinterName = name;
    settings::Configuration::instance()->setPrintSettings(print);
}

QByteArray storeFileText()
{
    QFile file(settings::userStorePath());
    // An unreadable file gives an empty array. In storedLocalProxy the search for the host then
    // fails, so a missing file cannot pass for one that merely lacks the password.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A proxy model over the stored proxy group.
struct ProxyFixture
{
    ProxyFixture()
    {
        // The hooks must be installed before reset(), which loads the values through them. A test
        // therefore stores its proxy group before it builds the fixture.
        initProxySettingsModel(model);
        model.reset();
    }
    QmlProxySettingsModel model;
};

} // namespace

// The tests share the process-wide stores. Before each one, init() puts back a disabled proxy and
// English as the language; the default printer is not put back, so tests that depend on it store
// their own.
class TestAppSettingsModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        settings::Configuration::instance()->initialize();
        Localizer::instance()->initialize(QStringLiteral("Korvinal"));
        // The language tests take English as the language the program runs with, so a different
        // start would upset their expected notices.
        QCOMPARE(Localizer::instance()->currentLanguageId(), ENGLISH);
    }

    void init()
    {
        settings::ProxyOptions none;
        // The same constant is what storedLocalProxy expects to read after its apply.
        none.directFallbackTimeout = settings::ProxySettings::DEFAULT_FALLBACK_TIMEOUT;
        storeProxy(none);
        // The configuration is nested: the language key holds an object whose current key is 9.
        // This undoes what an earlier test stored, such as the German that
        // restartNoticeFollowsTheRunningLanguage ends with.
        const QJsonObject english{{Localizer::KEY_CURRENT, ENGLISH}};
        Localizer::instance()->setConfiguration({{Localizer::KEY_LANGUAGE, english}});
    }

    // --- language ---

    void choosingTheLoadedLanguageAgainIsNoChange()
    {
        QmlLanguageSettingsModel model;
        initLanguageSettingsModel(model);
        model.reset();
        QCOMPARE(model.currentLanguage(), ENGLISH);
        QCOMPARE(model.languageList().size(), 13);
        QCOMPARE(model.currentLanguageIndex(), 0);

        model.setCurrentLanguage(SPANISH);
        QVERIFY(model.isModified());
        QVERIFY(model.needReboot());
        QCOMPARE(model.currentLanguageIndex(), 1);
        // Index 0 is id 9 again, the loaded value. Both flags must drop, which shows that they
        // come from a comparison with that value and not from a setter having run.
        model.setCurrentLanguageIndex(0);
        QCOMPARE(model.currentLanguage(), ENGLISH);
        QVERIFY(!model.isModified());
        QVERIFY(!model.needReboot());
    }

    void selectionsOutsideTheListAreIgnored_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        // The list in this test has two entries, so 13 is well past its end.
        QTest::newRow("past the end") << 13;
        // Index 1 is within the list, but entry B has no code and so offers no id to select.
        QTest::newRow("entry without a code") << 1;
    }
    void selectionsOutsideTheListAreIgnored()
    {
        QFETCH(int, index);
        QmlLanguageSettingsModel model;
        // The list is set directly, without the hooks, so that it can hold an entry without a
        // code.
        model.setLanguageList(QJsonArray{QJsonObject{{"name", "A"}, {"code", 3}}, QJsonObject{{"name", "B"}}});
        model.setCurrentLanguageIndex(0);
        // The spy is made after the valid selection of index 0, so that change is not counted.
        QSignalSpy changed(&model, &QmlLanguageSettingsModel::currentLanguageChanged);
        model.setCurrentLanguageIndex(index);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.currentLanguage(), 3);
    }

    // The notice stays while the stored language differs from the one the
    // program runs with, and only that long.
    void restartNoticeFollowsTheRunningLanguage()
    {
        QmlLanguageSettingsModel model;
        initLanguageSettingsModel(model);
        struct Step
        {
            int chosen;
            bool notice;
        };
        // English is the running language. Spanish and German raise the notice, moving between
        // them keeps it, choosing English takes it away, and German raises it again.
        const Step steps[] = {{SPANISH, true}, {GERMAN, true}, {SPANISH, true}, {ENGLISH, false}, {GERMAN, true}};
        for (const Step& step : steps) {
            // Loads the language stored by the step before, so each choice is measured against
            // that one and not against the first.
            model.reset();
            model.setCurrentLanguage(step.chosen);
            QVERIFY(model.apply());
            // The localizer already reports the chosen id here, although the choice takes effect
            // at the next start. The notice therefore needs the running language as well as this
            // id.
            QCOMPARE(Localizer::instance()->currentLanguageId(), step.chosen);
            QVERIFY2(model.languageChangingSheduled() == step.notice, qPrintable(QString::number(step.chosen)));
        }
    }

    void failedLanguageWriteFailsTheApply()
    {
        QmlLanguageSettingsModel model;
        initLanguageSettingsModel(model);
        model.reset();
        // Replaces the writer that the hook installed, so apply() meets a failing store while the
        // loaded values stay real.
        model.setModelWriter([](QmlLanguageSettingsModel&) { return false; });
        model.setCurrentLanguage(SPANISH);
        QSignalSpy failed(&model, &QmlSettingsModel::configurationError);
        QVERIFY(!model.apply());
        QCOMPARE(failed.count(), 1);
        // A failed write leaves the edit pending: no notice appears, and the model still counts as
        // modified, so the choice is not lost.
        QVERIFY(!model.languageChangingSheduled());
        QVERIFY(model.isModified());
    }

    // --- proxy: validation ---

    void proxyValidation_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("authentication");
        QTest::addColumn<QString>("user");
        // Names the properties expected to be in error; a property left out of the list must be
        // free of errors.
        QTest::addColumn<QStringList>("wrong");

        const QStringList none;
        // Ports 1 and 65535 are the ends of the accepted range; the rows with 0 and 65536 try the
        // nearest values outside it.
        QTest::newRow("local, port 1") << QmlProxySettingsModel::UseLocal << "h" << "1" << false << "" << none;
        QTest::newRow("local, port 65535") << QmlProxySettingsModel::UseLocal << "h" << "65535" << false << "" << none;
        QTest::newRow("local, port 0") << QmlProxySettingsModel::UseLocal << "h" << "0" << false << ""
                                       << QStringList{"port"};
        QTest::newRow("local, port 65536") << QmlProxySettingsModel::UseLocal << "h" << "65536" << false << ""
                                           << QStringList{"port"};
        QTest::newRow("local, port abc") << QmlProxySettingsModel::UseLocal << "h" << "abc" << false << ""
                                         << QStringList{"port"};
        QTest::newRow("local, no port") << QmlProxySettingsModel::UseLocal << "h" << "" << false << ""
                                        << QStringList{"port"};
        QTest::newRow("local, no host") << QmlProxySettingsModel::UseLocal << "" << "8080" << false << ""
                                        << QStringList{"host"};
        QTest::newRow("local, auth, no user") << QmlProxySettingsModel::UseLocal << "h" << "8080" << true << ""
                                              << QStringList{"user"};
        QTest::newRow("local, auth, user") << QmlProxySettingsModel::UseLocal << "h" << "8080" << true << "u" << none;
        // The address and user count only in local mode, so empty fields pass in the other two
        // modes even with authentication on.
        QTest::newRow("not used, empty") << QmlProxySettingsModel::DoNotUse << "" << "" << true << "" << none;
        QTest::newRow("system, empty") << QmlProxySettingsModel::UseSystem << "" << "" << true << "" << none;
    }
    void proxyValidation()
    {
        QFETCH(Mode, mode);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(bool, authentication);
        QFETCH(QString, user);
        QFETCH(QStringList, wrong);
        QmlProxySettingsModel model;
        model.setProxyMode(mode);
        model.setHost(host);
        model.setPort(port);
        model.setUseAuthentication(authentication);
        model.setUser(user);
        // The setter already drops these two texts and leaves the port empty, so validate()
        // reports them just like the row with no port. The text "0" is not among them and is left
        // to validation.
        if (port == "abc" || port == "65536")
            QCOMPARE(model.port(), QString());
        QCOMPARE(model.validate(), wrong.isEmpty());
        // Each key is compared in both directions, so an error on the wrong property fails the row
        // as surely as a missing one.
        for (const QString& key : {QStringLiteral("host"), QStringLiteral("port"), QStringLiteral("user")})
            QVERIFY2(model.propertyHasError(key) == wrong.contains(key), qPrintable(key));
        QCOMPARE(model.hasErrorGlobal(), !wrong.isEmpty());
    }

    void proxyEditsAreTrackedAgainstTheLoadedValues()
    {
        storeProxy(localProxy("proxy.example", 3128));
        ProxyFixture fixture;
        QmlProxySettingsModel& model = fixture.model;
        QCOMPARE(model.proxyMode(), QmlProxySettingsModel::UseLocal);
        QCOMPARE(model.port(), QString("3128"));
        QVERIFY(!model.isModifiedGlobal());

        model.setProxyMode(QmlProxySettingsModel::DoNotUse);
        model.setPort("80");
        // The port edit is tracked even though the mode chosen just before does not use a port.
        QVERIFY(model.propertyIsModified("proxyMode"));
        QVERIFY(model.propertyIsModified("port"));
        model.setProxyMode(QmlProxySettingsModel::UseLocal);
        // The mode was put back by setting its old value, the port by resetting the one property
        // to 3128. Both ways must end in an unmodified model.
        model.resetProperty("port");
        QCOMPARE(model.port(), QString("3128"));
        QVERIFY(!model.isModifiedGlobal());
    }

    // --- proxy: storing ---

    void storedLocalProxy_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("stored");
        // The mixed case shows that the match on the local name ignores case; the last row shows
        // that other names are stored as typed.
        QTest::newRow("LocalHost") << "LocalHost" << "127.0.0.1";
        QTest::newRow("localhost") << "localhost" << "127.0.0.1";
        QTest::newRow("a name") << "proxy.example" << "proxy.example";
    }
    void storedLocalProxy()
    {
        QFETCH(QString, host);
        QFETCH(QString, stored);
        ProxyFixture fixture;
        QmlProxySettingsModel& model = fixture.model;
        model.setProxyMode(QmlProxySettingsModel::UseLocal);
        model.setHost(host);
        model.setPort("8080");
        model.setUseAuthentication(true);
        model.setUser("tech");
        model.setPassword("s3cret-pa55");
        model.setFallback(true);
        // Made just before apply(), so a count of one shows that all the edited fields go out in a
        // single announcement.
        QSignalSpy proxyChanged(settings::Subscriber::instance(), &settings::Subscriber::sig_onProxyChanged);
        QVERIFY(model.apply());
        QCOMPARE(proxyChanged.count(), 1);

        const settings::ProxySettings proxy = storedProxy();
        QVERIFY(proxy.enabled);
        QVERIFY(!proxy.useSystem);
        QCOMPARE(proxy.host, stored);
        QCOMPARE(proxy.port, quint16(8080));
        QVERIFY(proxy.authEnabled);
        QCOMPARE(proxy.user, QString("tech"));
        QCOMPARE(proxy.password, QString("s3cret-pa55"));
        QVERIFY(proxy.directFallback);
        QCOMPARE(proxy.directFallbackTimeout, settings::ProxySettings::DEFAULT_FALLBACK_TIMEOUT);
        // The password reads back intact above, yet its plain text must not appear in the file.
        // Finding the host first proves that the file was read and holds this group.
        const QByteArray file = storeFileText();
        QVERIFY(file.contains(stored.toUtf8()));
        QVERIFY(!file.contains("s3cret-pa55"));
    }

    void systemModeKeepsTheAddress()
    {
        storeProxy(localProxy("proxy.example", 3128, "tech", "pw"));
        ProxyFixture fixture;
        fixture.model.setProxyMode(QmlProxySettingsModel::UseSystem);
        // Empty fields pass validation in system mode and are not written: the stored
        // proxy.example with port 3128 stays, and so does the user.
        fixture.model.setHost("");
        fixture.model.setPort("");
        QVERIFY(fixture.model.apply());
        const settings::ProxySettings proxy = storedProxy();
        QVERIFY(proxy.enabled);
        QVERIFY(proxy.useSystem);
        QCOMPARE(proxy.host, QString("proxy.example"));
        QCOMPARE(proxy.port, quint16(3128));
        QCOMPARE(proxy.user, QString("tech"));
    }

    void withoutAuthenticationTheCredentialsStay()
    {
        storeProxy(localProxy("proxy.example", 3128, "tech", "pw"));
        ProxyFixture fixture;
        fixture.model.setUseAuthentication(false);
        // With authentication off this edit is not stored, and the earlier user and password
        // remain beside the cleared flag.
        fixture.model.setUser("other");
        QVERIFY(fixture.model.apply());
        const settings::ProxySettings proxy = storedProxy();
        QVERIFY(!proxy.authEnabled);
        QCOMPARE(proxy.user, QString("tech"));
        QCOMPARE(proxy.password, QString("pw"));
    }

    void unchangedValuesWriteNothing()
    {
        settings::ProxyOptions options = localProxy("proxy.example", 3128, "tech", "pw");
        options.directFallback = true;
        // Set here and read back at the end, to show that apply() leaves the stored timeout as it
        // was.
        options.directFallbackTimeout = 1000;
        storeProxy(options);
        ProxyFixture fixture;
        // Both spies are made after the setup has written its values, so only apply() can trigger
        // them. It must succeed without a proxy announcement or a general configuration change.
        QSignalSpy proxyChanged(settings::Subscriber::instance(), &settings::Subscriber::sig_onProxyChanged);
        QSignalSpy anyChange(settings::Configuration::instance(), &settings::Configuration::sig_onConfigChanged);
        QVERIFY(fixture.model.apply());
        QCOMPARE(proxyChanged.count(), 0);
        QCOMPARE(anyChange.count(), 0);
        QCOMPARE(storedProxy().directFallbackTimeout, 1000);
    }

    void passwordIsNeverLogged()
    {
        // Capturing starts before the fixture is built, so the lines logged while loading are
        // searched too.
        testsupport::LogCapture log;
        ProxyFixture fixture;
        fixture.model.setProxyMode(QmlProxySettingsModel::UseLocal);
        fixture.model.setHost("h");
        fixture.model.setPort("1");
        fixture.model.setUseAuthentication(true);
        fixture.model.setUser("u");
        fixture.model.setPassword("n0t-in-logs");
        QVERIFY(fixture.model.apply());
        // Proves that the capture received the validators' lines; with an empty log the loop below
        // would pass without checking anything.
        QVERIFY(log.contains("Validator for property"));
        for (const QString& line : log.lines())
            QVERIFY2(!line.contains("n0t-in-logs"), qPrintable(line));
    }

    // --- printers ---

    void printerChoice_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<QString>("systemDefault");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("current");
        // Index 0 is expected even for an empty list, where it refers to no printer.
        QTest::newRow("no printers") << QStringList{} << "" << "" << 0;
        // The stored name wins over the system's: "C" is at index 2 although the system default is
        // "B". In the next row "Z" is not in the list, so "B" at index 1 is used, and with neither
        // name known the first printer is taken.
        QTest::newRow("stored default") << QStringList{"A", "B", "C"} << "B" << "C" << 2;
        QTest::newRow("stored default gone") << QStringList{"A", "B", "C"} << "B" << "Z" << 1;
        QTest::newRow("none stored") << QStringList{"A", "B"} << "B" << "" << 1;
        QTest::newRow("no defaults") << QStringList{"A", "B"} << "" << "" << 0;
    }
    void printerChoice()
    {
        QFETCH(QStringList, printers);
        QFETCH(QString, systemDefault);
        QFETCH(QString, stored);
        QFETCH(int, current);
        storeDefaultPrinter(stored);
        QmlAdvancedSettingsModel model;
        // The injected function stands in for the system's printer list, so the result does not
        // depend on the machine.
        initAdvancedSettingsModel(model, [=] { return PrinterList{printers, systemDefault}; });
        model.reset();
        QCOMPARE(model.printerList().size(), printers.size());
        QCOMPARE(model.currentPrinter(), current);
        for (int i = 0; i < printers.size(); ++i) {
            QCOMPARE(model.printerList().at(i).toObject().value("name").toString(), printers.at(i));
            // An entry's code is its position in the list, the same number that currentPrinter
            // holds.
            QCOMPARE(model.printerList().at(i).toObject().value("code").toInt(), i);
        }
        // Falling back to another printer while loading does not count as an edit, though apply()
        // below may still store that printer.
        QVERIFY(!model.isModified());

        QSignalSpy anyChange(settings::Configuration::instance(), &settings::Configuration::sig_onConfigChanged);
        QVERIFY(model.apply());
        // For "stored default gone" the current printer is "B" and the stored name "Z", so one
        // write follows; for "stored default" both are "C" and nothing is written. The empty check
        // comes first because at(0) needs an entry.
        const bool written = !printers.isEmpty() && printers.at(current) != stored;
        QCOMPARE(anyChange.count(), written ? 1 : 0);
        // Without printers the stored name is kept and not overwritten with an empty one.
        QCOMPARE(storedDefaultPrinter(), printers.isEmpty() ? stored : printers.at(current));
    }

    void printerChangeNeedsNoRestart()
    {
        storeDefaultPrinter("A");
        QmlAdvancedSettingsModel model;
        initAdvancedSettingsModel(model, [] { return PrinterList{{"A", "B"}, "A"}; });
        model.reset();
        model.setCurrentPrinterIndex(1);
        QVERIFY(model.isModified());
        QVERIFY(!model.needRebootGlobal());
        QSignalSpy done(&model, &QmlSettingsModel::configurationDone);
        QVERIFY(model.apply());
        // The signal's argument says whether a restart is needed; a printer change takes effect
        // without one.
        QCOMPARE(done.at(0).at(0).toBool(), false);
        QCOMPARE(storedDefaultPrinter(), QString("B"));
    }

    // --- the bridge's start-up ---

    void attachedModelsLoadAndAskForOneRestart()
    {
        // Both groups are stored before the models are attached, so their first load finds these
        // values.
        storeProxy(localProxy("proxy.example", 3128));
        storeDefaultPrinter("B");
        QQmlEngine engine;
        JsTransport bridge(engine, nullptr);
        attachAppSettings(bridge, [] { return PrinterList{{"A", "B"}, "A"}; });
        const QmlAppSettingsModel::Pointer root = QmlAppSettingsModel::create();
        // A second create() while the first pointer is held must return the same root, so all
        // users share one set of models.
        QCOMPARE(root.get(), QmlAppSettingsModel::create().get());
        QCOMPARE(root->proxySettings()->objectName(), QmlProxySettingsModel::SectionKey);
        QCOMPARE(root->proxySettings()->host(), QString("proxy.example"));
        // The stored "B" is at index 1 and wins over the system default "A" at index 0.
        QCOMPARE(root->advancedSettings()->currentPrinter(), 1);
        QCOMPARE(root->languageSettings()->currentLanguage(), ENGLISH);
        QVERIFY(!root->isModifiedGlobal());

        QSignalSpy restart(&bridge, &JsTransport::onRestartApplication);
        QSignalSpy done(root.get(), &QmlSettingsModel::configurationDone);
        root->languageSettings()->setCurrentLanguage(SPANISH);
        // The language edit was made on the child model, yet the root reports the need for a
        // restart.
        QVERIFY(root->needRebootGlobal());
        QVERIFY(root->apply());
        // Applying the root sends one completion signal for all its sections, and the bridge turns
        // it into one restart request.
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(restart.count(), 1);
        // Read from the configuration, so the check covers the stored id and not just the model's
        // selection.
        QCOMPARE(settings::Configuration::instance()->getAppLangId().toInt(), SPANISH);

        // A printer change alone asks for none.
        root->reset();
        // The loaded printer is "B" at index 1, so index 0 is a real change.
        root->advancedSettings()->setCurrentPrinterIndex(0);
        QVERIFY(root->apply());
        // The spy still holds the first apply, so this one is entry 1. The restart count staying
        // at one means that the earlier language change is not asked for again.
        QCOMPARE(done.at(1).at(0).toBool(), false);
        QCOMPARE(restart.count(), 1);
    }
};

// The test class is declared in a .cpp file, so the moc file has to be included below for its
// slots to be found.
KV_TEST_MAIN_GUI(TestAppSettingsModels)

#include "tst_appsettingsmodels.moc"
