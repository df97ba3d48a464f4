/*
 * Runs the settings layer against store files on disk. Before each test init() deletes the user
 * and system stores and then initializes the Configuration singleton; cleanup() shuts it down
 * again. Tests write through Configuration, or directly into a store, and check what the other
 * side reads. A change leaves Configuration as a bit mask, which Subscriber splits into a proxy
 * and a language signal. Both objects outlive the single test, so handlers that capture locals are
 * disconnected before the test returns.
 */
#include "foundation/common/Singleton.h"
#include "foundation/common/Version.h"
#include "foundation/settings/Configuration.h"
#include "foundation/settings/Events.h"
#include "foundation/settings/PlainIni.h"
#include "foundation/settings/Store.h"
#include "foundation/settings/Subscriber.h"
#include "foundation/settings/groups/ProxySettings.h"
#include "testsupport/NoiseFile.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtConcurrent>

#include <atomic>

#include <sys/stat.h>

using settings::Configuration;
using settings::Subscriber;

namespace {

// Atomic, because a faulty singleton could run the constructor on several threads at once.
std::atomic<int> g_builds{0};

// The pause keeps the constructor running while the other threads reach instance(). With a quick
// constructor, a missing lock could go unnoticed.
struct SlowToBuild
{
    SlowToBuild()
    {
        ++g_builds;
        QThread::msleep(20);
    }
};

// Gets the path by opening the store, whereas the function of the same name in the settings
// namespace finds it without opening. Unqualified calls in these tests mean this one.
QString userStorePath() { return settings::openUserStore()->fileName(); }

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Both files have to go before initialize(), so that it starts from stores without keys.
        // The system store counts too: a language left there by another test would show up as a
        // default.
        QFile::remove(userStorePath());
        QFile::remove(settings::openSystemStore()->fileName());
        Configuration::instance()->initialize();
    }
    // Runs after failed tests as well. Some tests have already shut down by then, so a repeated
    // shutdown must do no harm.
    void cleanup() { Configuration::instance()->shutdown(); }

    void freshStoreGivesDefaultsAndCreatesNoKey()
    {
        auto* config = Configuration::instance();
        settings::ProxySettings proxy;
        // A value set beforehand shows that getProxy() overwrites the fields with defaults and
        // doesn't just skip missing keys.
        proxy.host = QStringLiteral("kept");
        QVERIFY(config->getProxy(proxy));
        QCOMPARE(proxy.enabled, false);
        QCOMPARE(proxy.host, QString());
        QCOMPARE(proxy.port, quint16(0));
        QCOMPARE(proxy.directFallbackTimeout, settings::ProxySettings::DEFAULT_FALLBACK_TIMEOUT);
        QCOMPARE(config->getXmppResource(), QString());
        QVERIFY(!config->getForceLumov());
        QVERIFY(!config->disableAngleGl());
        // An invalid variant means that no language is stored, which no valid id could express.
        QVERIFY(!config->getAppLangId().isValid());
        // Reading must not write the defaults back into the store.
        QVERIFY(settings::openUserStore()->allKeys().isEmpty());
    }

    void storePathIsFoundWithoutOpening()
    {
        QCOMPARE(settings::userStorePath(), userStorePath());
        QCOMPARE(settings::userStorePath(QStringLiteral("Org"), QStringLiteral("App")),
                 settings::openUserStore(QStringLiteral("Org"), QStringLiteral("App"))->fileName());
    }

    // The programs run on defaults in every case, never hang and say why.
    void unusableSettingsFileRunsOnDefaults_data()
    {
        // Any kind other than "fifo", "folder" and "random" is itself the content of the file. An
        // empty problem means that no message is expected, and keysRead tells whether the host in
        // the file must be found.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("keysRead");
        QTest::newRow("FIFO") << "fifo" << "is not a regular file; the settings run on their defaults" << false;
        QTest::newRow("folder") << "folder" << "is a folder; the settings run on their defaults" << false;
        // The lines before the broken section header still count, so p.lan is read although the
        // file is reported as damaged.
        QTest::newRow("damaged") << "[Proxy]\nhost=p.lan\n[Broken\n" << "is damaged; some settings run on their defaults"
                                 << true;
        QTest::newRow("garbage") << QString::fromLatin1("\x01\x02 no settings here \xff\n") << "holds no settings" << false;
        QTest::newRow("random bytes") << "random" << "is damaged; some settings run on their defaults" << false;
        QTest::newRow("good") << "[Proxy]\nhost=p.lan\n" << "" << true;
    }
    void unusableSettingsFileRunsOnDefaults()
    {
        QFETCH(QString, kind);
        QFETCH(QString, problem);
        QFETCH(bool, keysRead);
        // init() has already opened the store. It is closed here so that initialize() meets the
        // prepared file.
        Configuration::instance()->shutdown();
        // The path is taken first, because this helper opens the store and the path is about to
        // hold something unusable.
        const QString path = userStorePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading normally blocks until somebody opens it for writing.
            // Nobody does here, so code that simply opened the file would hang.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("random")) {
            // Some lines of the noise look like key=value.
            QVERIFY(testsupport::writeNoiseFile(path, 64 * 1024, 54));
            // Makes sure the noise holds something that looks like a value. Otherwise the row
            // would be the same case as "garbage", with its other message.
            QVERIFY(settings::ini::holdsAnyValue(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(kind.toLatin1());
        }
        QElapsedTimer timer;
        timer.start();
        // Asked before anything below writes to the store, so the answer describes the file as it
        // was prepared.
        const QString found = settings::userStoreProblem();
        Configuration::instance()->initialize();
        settings::ProxySettings proxy;
        QVERIFY(Configuration::instance()->getProxy(proxy));
        QString host;
        {
            auto store = settings::openUserStore();
            // Read directly from the store: this key is Proxy/host, while Configuration keeps its
            // proxy under Network/Proxy.
            host = store->value(QStringLiteral("Proxy/host")).toString();
            // Writing has to return as well, even if the file can't take the value. Whether it was
            // stored isn't checked.
            store->setValue(QStringLiteral("Written/key"), 1);
            store->sync();
        }
        // The limit covers the diagnosis, initialize(), reading and writing together.
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(host, keysRead ? QStringLiteral("p.lan") : QString());
        // The message may go on after the expected words, so a matching start is enough.
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found == QStringLiteral("The settings file %1 ").arg(path) + problem
                         || found.startsWith(QStringLiteral("The settings file %1 %2").arg(path, problem)),
                     qPrintable(found));
        // The write above must not have replaced the FIFO with a regular file.
        if (kind == QLatin1String("fifo")) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
            QVERIFY(!QFileInfo::exists(path + QStringLiteral("/unusable")));
        }
        Configuration::instance()->shutdown();
        // QFile::remove() doesn't delete folders, so neither the line below nor the next init()
        // would clear this one away.
        if (kind == QLatin1String("folder"))
            QDir(path).removeRecursively();
        QFile::remove(path);
    }

    // What is read before the application object exists is read as plain
    // text: a serialized value is left out, never decoded.
    void plainGroupLeavesSerializedValuesOut_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QVariantMap>("expected");
        // Blanks around the equals sign are dropped, and values stay text: "true" and "0" are not
        // converted.
        QTest::newRow("plain values") << QByteArray("[Debug]\nEnabled=true\nLevel = 0\n")
                                      << QVariantMap{{"Enabled", "true"}, {"Level", "0"}};
        // Quotes keep the blanks at both ends, and the escaped quote inside loses its backslash.
        QTest::newRow("quoted and escaped") << QByteArray("[Debug]\nName=\" a\\\"b \"\n")
                                            << QVariantMap{{"Name", " a\"b "}};
        // The key is missing from the result altogether; it doesn't appear with an empty value.
        // Plain keys in the same group are still read.
        QTest::newRow("serialized value left out")
            << QByteArray("[Debug]\nIcon=@Variant(\\0\\0\\0\\x45\\0)\nEnabled=true\nLevel=@Variant(\\0)\n")
            << QVariantMap{{"Enabled", "true"}};
        // QSettings doubles a leading "@" to tell plain text from its serialized forms, so one of
        // the two is removed.
        QTest::newRow("escaped at sign") << QByteArray("[Debug]\nName=@@home\n") << QVariantMap{{"Name", "@home"}};
        QTest::newRow("other groups and comments")
            << QByteArray("[General]\nEnabled=false\n; Enabled=x\n[Debug]\n#Level=3\nLevel=2\n[Other]\nLevel=4\n")
            << QVariantMap{{"Level", "2"}};
        // A group may appear in several places. Its parts are merged, and the later value wins.
        QTest::newRow("group met twice") << QByteArray("[Debug]\nLevel=1\n[A]\nx=1\n[Debug]\nLevel=3\n")
                                         << QVariantMap{{"Level", "3"}};
    }
    void plainGroupLeavesSerializedValuesOut()
    {
        QFETCH(QByteArray, file);
        QFETCH(QVariantMap, expected);
        QTemporaryFile ini;
        QVERIFY(ini.open());
        ini.write(file);
        // Closing flushes the text to disk for the reader. The file itself stays until the object
        // is destroyed.
        ini.close();
        const QHash<QString, QString> group = settings::ini::readPlainGroup(ini.fileName(), QStringLiteral("Debug"));
        QVariantMap got;
        for (auto it = group.constBegin(); it != group.constEnd(); ++it)
            got.insert(it.key(), it.value());
        QCOMPARE(got, expected);
    }

    void setProxyEmitsOneProxyChangeAfterSync()
    {
        auto* config = Configuration::instance();
        QSignalSpy changes(config, &settings::ConfigurationBase::sig_onConfigChanged);
        QSignalSpy lang(Subscriber::instance(), &Subscriber::sig_onLangChanged);
        QString seenHost;
        int proxySignals = 0;
        // The handler reads the host through its own QSettings while the signal is being
        // delivered. It finds the new host only if setProxy() stores the values before it emits.
        auto conn = connect(Subscriber::instance(), &Subscriber::sig_onProxyChanged, this, [&] {
            ++proxySignals;
            QSettings fresh(QSettings::NativeFormat, QSettings::UserScope, common::ver::COMPANY_NAME,
                            common::ver::PRODUCT_NAME_SHORT);
            seenHost = fresh.value(QStringLiteral("Network/Proxy/Host")).toString();
        });

        settings::ProxySettings proxy;
        proxy.enabled = true;
        proxy.host = QStringLiteral("proxy.example");
        proxy.port = 3128;
        config->setProxy(proxy);
        // The handler captures locals by reference, and the subscriber lives on after this test.
        disconnect(conn);

        QCOMPARE(proxySignals, 1);
        QCOMPARE(lang.count(), 0);
        // Three fields changed, but they are reported as one change, whose mask holds the proxy
        // bit and nothing else.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toULongLong(), quint64(settings::EVENT_PROXY));
        QCOMPARE(seenHost, QStringLiteral("proxy.example"));

        settings::ProxySettings back;
        config->getProxy(back);
        QCOMPARE(back.enabled, true);
        QCOMPARE(back.port, quint16(3128));
    }

    void languageAndResourceSetters()
    {
        auto* config = Configuration::instance();
        QSignalSpy changes(config, &settings::ConfigurationBase::sig_onConfigChanged);
        QSignalSpy proxy(Subscriber::instance(), &Subscriber::sig_onProxyChanged);
        QSignalSpy lang(Subscriber::instance(), &Subscriber::sig_onLangChanged);

        // The resource is stored without a change signal, so the count of 1 further down comes
        // from the language alone.
        config->setXmppResource(QStringLiteral("observer"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(config->getXmppResource(), QStringLiteral("observer"));

        config->setAppLangId(2);
        QCOMPARE(lang.count(), 1);
        QCOMPARE(proxy.count(), 0);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(config->getAppLangId(), QVariant(2));
    }

    void languageFallsBackToSystemScope()
    {
        auto* config = Configuration::instance();
        {
            // The block ends the life of this object, and its destructor writes the pending value
            // before Configuration is asked.
            QSettings system(QSettings::NativeFormat, QSettings::SystemScope, common::ver::COMPANY_NAME,
                             common::ver::PRODUCT_NAME_SHORT);
            system.setValue(QStringLiteral("ProductLanguage"), 7);
        }
        QCOMPARE(config->getAppLangId(), QVariant(7));
        // Once the user scope has a language of its own, it hides the 7 of the system scope.
        config->setAppLangId(10);
        QCOMPARE(config->getAppLangId(), QVariant(10));
    }

    // The system scope is read only for the language: a proxy stored there
    // must not show through the user scope.
    void systemScopeDoesNotLeakIntoGroups()
    {
        {
            // By default QSettings looks in the system scope for keys that the user scope lacks.
            // With that fallback on, this host would appear in the proxy read below.
            QSettings system(QSettings::NativeFormat, QSettings::SystemScope, common::ver::COMPANY_NAME,
                             common::ver::PRODUCT_NAME_SHORT);
            system.setValue(QStringLiteral("Network/Proxy/Host"), QStringLiteral("system.example"));
        }
        settings::ProxySettings proxy;
        Configuration::instance()->getProxy(proxy);
        QCOMPARE(proxy.host, QString());
    }

    void fallbackTimeoutWrittenOnlyWhenChanged_data()
    {
        QTest::addColumn<int>("timeout");
        QTest::addColumn<bool>("stored");
        // A timeout equal to the default leaves no key in the store. Reading still gives 300000,
        // because a missing key means the default.
        QTest::newRow("default") << 300000 << false;
        QTest::newRow("changed") << 60000 << true;
    }
    void fallbackTimeoutWrittenOnlyWhenChanged()
    {
        QFETCH(int, timeout);
        QFETCH(bool, stored);
        settings::ProxySettings proxy;
        proxy.directFallbackTimeout = timeout;
        Configuration::instance()->setProxy(proxy);
        QCOMPARE(settings::openUserStore()->contains(QStringLiteral("Network/Proxy/DirectFallbackTimeout")), stored);
        settings::ProxySettings back;
        Configuration::instance()->getProxy(back);
        QCOMPARE(back.directFallbackTimeout, timeout);
    }

    void portReadByDeclaredType_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("port");
        QTest::newRow("number") << "8080" << 8080;
        QTest::newRow("not a number") << "abc" << 0;
        // Cutting 70000 down to 16 bits would give port 4464, and -1 would become 65535. Values
        // out of range must count as 0 instead.
        QTest::newRow("too large") << "70000" << 0;
        QTest::newRow("negative") << "-1" << 0;
    }
    void portReadByDeclaredType()
    {
        QFETCH(QString, text);
        QFETCH(int, port);
        // Written as text past Configuration, which is already open and has to pick up the new
        // value.
        settings::openUserStore()->setValue(QStringLiteral("Network/Proxy/Port"), text);
        settings::ProxySettings proxy;
        Configuration::instance()->getProxy(proxy);
        QCOMPARE(int(proxy.port), port);
    }

    void shutdownTwiceAndReopen()
    {
        auto* config = Configuration::instance();
        config->shutdown();
        // The second call finds nothing open and must simply return.
        config->shutdown();
        QVERIFY(!config->isInitialized());
        config->initialize();
        settings::ProxySettings proxy;
        proxy.host = QStringLiteral("again");
        config->setProxy(proxy);
        settings::ProxySettings back;
        QVERIFY(config->getProxy(back));
        QCOMPARE(back.host, QStringLiteral("again"));

        // The subscriber is wired once per initialize, not once per call ever made.
        QSignalSpy proxySignals(Subscriber::instance(), &Subscriber::sig_onProxyChanged);
        // This is the second initialize since init(). A connection left over from the first would
        // make the count 2.
        config->setProxy(proxy);
        QCOMPARE(proxySignals.count(), 1);
    }

    void subscriberSplitsMask_data()
    {
        QTest::addColumn<quint64>("mask");
        QTest::addColumn<QStringList>("expected");
        // The row below shows that 32 is the language bit, so 2048 is the proxy bit. The proxy
        // signal comes first, although its bit is the higher one.
        QTest::newRow("both, proxy first") << quint64(2048 | 32) << QStringList{"proxy", "lang"};
        QTest::newRow("language") << quint64(32) << QStringList{"lang"};
        // A bit without a signal of its own is ignored.
        QTest::newRow("print") << quint64(64) << QStringList{};
        QTest::newRow("none") << quint64(0) << QStringList{};
    }
    void subscriberSplitsMask()
    {
        QFETCH(quint64, mask);
        QFETCH(QStringList, expected);
        QStringList seen;
        auto* subscriber = Subscriber::instance();
        auto a = connect(subscriber, &Subscriber::sig_onProxyChanged, this, [&] { seen << "proxy"; });
        auto b = connect(subscriber, &Subscriber::sig_onLangChanged, this, [&] { seen << "lang"; });
        // Called directly, without Configuration. The handlers have run by the time it returns, so
        // the list can be compared without waiting.
        subscriber->onConfigChanged(mask);
        disconnect(a);
        disconnect(b);
        QCOMPARE(seen, expected);
    }

    void singletonIsBuiltOnceUnderContention()
    {
        QVector<QFuture<SlowToBuild*>> calls;
        // A pool of its own with eight threads lets all the calls overlap, however many cores the
        // machine has.
        QThreadPool pool;
        pool.setMaxThreadCount(8);
        for (int i = 0; i < 8; ++i)
            calls << QtConcurrent::run(&pool, [] { return RMM::Singleton<SlowToBuild>::instance(); });
        SlowToBuild* first = nullptr;
        for (auto& call : calls) {
            call.waitForFinished();
            if (!first)
                first = call.result();
            // Every caller must get the same object, including those that arrived while it was
            // still being built.
            QCOMPARE(call.result(), first);
        }
        // Equal pointers alone wouldn't reveal a second object that was built and thrown away; the
        // counter does. It is never reset, so no other test may create a SlowToBuild.
        QCOMPARE(g_builds.load(), 1);
    }
};

KV_TEST_MAIN_CORE(TestConfiguration)
#include "tst_configuration.moc"
