// The OpenGL bug-list override against the real process environment.

#include "console/app/BlacklistOverrider.h"
#include "platform/OpenGLFeatures.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

// The real variable of this process, so whatever one test leaves in it is seen by the next unless
// init() clears it.
const char* const VARIABLE = "QT_OPENGL_BUGLIST";

// One well-formed entry; the override's file is expected to hold this array under the key
// "entries".
const QJsonArray ENTRIES{QJsonObject{{"id", 1}, {"description", "no multisampling"}, {"features", QJsonArray{"disable_msaa"}}}};

} // namespace

class TestBlacklistOverrider : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so each starts with the
    // variable unset.
    void init() { qunsetenv(VARIABLE); }
    void cleanupTestCase() { qunsetenv(VARIABLE); }

    void thisPlatformDetectsNothing() { QVERIFY(OpenGL::detectBlacklistedFeatures().isEmpty()); }

    void emptyListLeavesTheVariableAlone_data()
    {
        QTest::addColumn<bool>("wasSet");
        QTest::newRow("unset") << false;
        QTest::newRow("set") << true;
    }
    // Checked inside the scope and again after it, because the destructor also writes to the
    // environment when there is something to undo.
    void emptyListLeavesTheVariableAlone()
    {
        QFETCH(bool, wasSet);
        if (wasSet)
            qputenv(VARIABLE, "/etc/own-list.json");
        {
            OpenGL::BlacklistOverrider overrider{QJsonArray()};
            QVERIFY(!overrider.isOverridden());
            QVERIFY(overrider.listPath().isEmpty());
            QCOMPARE(qEnvironmentVariableIsSet(VARIABLE), wasSet);
        }
        QCOMPARE(qEnvironmentVariableIsSet(VARIABLE), wasSet);
        if (wasSet)
            QCOMPARE(qgetenv(VARIABLE), QByteArray("/etc/own-list.json"));
    }

    // Unset before: set but empty afterwards; another file before: that one
    // again afterwards.
    void entriesPointAtOwnListUntilTheEnd_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("wasSet");
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("other list") << QByteArray("/etc/other-list.json") << true;
    }
    // In the "unset" row qgetenv answers an empty array both for an unset and for an empty
    // variable, so only qEnvironmentVariableIsSet proves that it stays set. The path is copied out
    // because the file is checked after the overrider has gone.
    void entriesPointAtOwnListUntilTheEnd()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, wasSet);
        if (wasSet)
            qputenv(VARIABLE, before);
        QString path;
        {
            OpenGL::BlacklistOverrider overrider(ENTRIES);
            QVERIFY(overrider.isOverridden());
            path = overrider.listPath();
            QCOMPARE(QString::fromUtf8(qgetenv(VARIABLE)), path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(QJsonDocument::fromJson(file.readAll()).object(), (QJsonObject{{"entries", ENTRIES}}));
        }
        QVERIFY(qEnvironmentVariableIsSet(VARIABLE));
        QCOMPARE(qgetenv(VARIABLE), before);
        QVERIFY(!QFile::exists(path));
    }

    // The destructor gives the old value back only while the variable still holds its own path;
    // its file is removed either way.
    void changeByOthersStays()
    {
        QString path;
        {
            OpenGL::BlacklistOverrider overrider(ENTRIES);
            path = overrider.listPath();
            qputenv(VARIABLE, "/etc/someone-elses.json");
        }
        QCOMPARE(qgetenv(VARIABLE), QByteArray("/etc/someone-elses.json"));
        QVERIFY(!QFile::exists(path));
    }

    // The second argument is the value that must be there for the first to be written; the result
    // pairs success with the value found. From "a", expecting "x" changes nothing, expecting "a"
    // writes "b", and a null expectation writes "c" over "b" unchecked.
    void overrideChecksTheExpectedValue()
    {
        qputenv(VARIABLE, "a");
        QCOMPARE(OpenGL::BlacklistOverrider::overrideBlacklist("b", "x"), std::make_pair(false, QString()));
        QCOMPARE(qgetenv(VARIABLE), QByteArray("a"));
        QCOMPARE(OpenGL::BlacklistOverrider::overrideBlacklist("b", "a"), std::make_pair(true, QStringLiteral("a")));
        QCOMPARE(OpenGL::BlacklistOverrider::overrideBlacklist("c", QString()), std::make_pair(true, QStringLiteral("b")));
        QCOMPARE(qgetenv(VARIABLE), QByteArray("c"));
    }
};

KV_TEST_MAIN_CORE(TestBlacklistOverrider)
#include "tst_blacklistoverrider.moc"
