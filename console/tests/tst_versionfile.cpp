/*
 * Pins down how the bytes of a version file become a LumoVersion and how an offered version is
 * rated against the installed one. The raw reply passes through versionFileText to become text,
 * and parseVersionFileData then reads version, checksum, protocol and viewer protocol from its
 * first four lines. What can't be read becomes a zero version part or UNDEF_PROTOCOL, and
 * getVersionVerdict turns the comparison into a level. These tests need no network, and apart from
 * the last one no updater object.
 */
#include "console/updater/CUpdater.h"
#include "testsupport/TestMain.h"

using LumoVersion = CUpdater::LumoVersion;
using Level = CUpdater::VersionMajorityLevel;

Q_DECLARE_METATYPE(LumoVersion)

namespace {
QString parts(const LumoVersion& v)
{
    return v.toString();
}
} // namespace

// Reading the version file and the level of a new version.
class TestVersionFile : public QObject
{
    Q_OBJECT

private slots:
    void verdictAgainstInstalled_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("level");
        QTest::newRow("minor part higher") << "7.4.0.0\nabc\n1\n0" << int(CUpdater::major);
        QTest::newRow("major part higher") << "8.0.0.0\nabc\n1\n0" << int(CUpdater::major);
        // The third part decides, 1 against 0, although the build falls from 5 to 0.
        QTest::newRow("third part higher, build lower") << "7.3.1.0\nabc\n1\n0" << int(CUpdater::minor);
        QTest::newRow("build higher only") << "7.3.0.9\nabc\n1\n0" << int(CUpdater::actual);
        QTest::newRow("same") << "7.3.0.5\nabc\n1\n0" << int(CUpdater::actual);
        QTest::newRow("older") << "7.2.9.9\nabc\n1\n0" << int(CUpdater::actual);
        // Protocols come before version numbers: 2 against the installed 1 is critical even though
        // 7.2 is older than 7.3.
        QTest::newRow("older with protocol 2") << "7.2.0.0\nabc\n2\n0" << int(CUpdater::critical);
        QTest::newRow("viewer protocol 1") << "7.3.0.5\nabc\n1\n1" << int(CUpdater::critical);
        // Only a higher protocol counts. With 0 against 1 the version decides, and 7.4 against 7.3
        // stays major.
        QTest::newRow("lower protocol never lowers") << "7.4.0.0\nabc\n0\n0" << int(CUpdater::major);
        // A missing viewer protocol is unknown, not different, so it must not raise the level to
        // critical.
        QTest::newRow("three lines: viewer protocol unknown") << "7.3.1.0\nabc\n1" << int(CUpdater::minor);
        QTest::newRow("three lines with protocol 2") << "7.0.0.0\nabc\n2" << int(CUpdater::critical);
        QTest::newRow("unreadable viewer protocol") << "7.3.0.5\nabc\n1\nx" << int(CUpdater::actual);
    }
    void verdictAgainstInstalled()
    {
        QFETCH(QString, file);
        QFETCH(int, level);
        const LumoVersion installed(QStringLiteral("7.3.0.5"), 1, 0);
        const LumoVersion offered = CUpdater::parseVersionFileData(file);
        // A file without a readable protocol must not get as far as a verdict, so each row has to
        // supply one.
        QVERIFY(offered.protocol != LumoVersion::UNDEF_PROTOCOL);
        // The direction matters: the installed version is the object and the offered one the
        // argument.
        QCOMPARE(int(installed.getVersionVerdict(offered)), level);
    }

    void fileLines_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("checksum");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("viewerProtocol");
        // Held in an int because a streamed value must have exactly its column's type.
        const int undef = LumoVersion::UNDEF_PROTOCOL;
        QTest::newRow("LF") << QByteArray("7.4.1.2\nab12\n3\n4") << "7.4.1.2" << "ab12" << 3 << 4;
        // The line break after the last value must not disturb the four fields.
        QTest::newRow("CR LF") << QByteArray("7.4.1.2\r\nab12\r\n3\r\n4\r\n") << "7.4.1.2" << "ab12" << 3 << 4;
        QTest::newRow("CR") << QByteArray("7.4.1.2\rab12\r3\r4") << "7.4.1.2" << "ab12" << 3 << 4;
        QTest::newRow("mixed") << QByteArray("7.4.1.2\r\nab12\r3\n4") << "7.4.1.2" << "ab12" << 3 << 4;
        QTest::newRow("white space around") << QByteArray("  7.4.1.2 \n ab12 \n 3 \n4") << "7.4.1.2" << "ab12" << 3 << 4;
        // Blank lines keep their place. The checksum is the empty second line, "ab12" lands in the
        // protocol and can't be read, 3 becomes the viewer protocol, and 4 is a fifth line that is
        // ignored.
        QTest::newRow("blank line shifts the rest")
            << QByteArray("7.4.1.2\n\nab12\n3\n4") << "7.4.1.2" << "" << undef << 3;
        QTest::newRow("lines after the fourth ignored")
            << QByteArray("7.4.1.2\nab12\n3\n4\n5\n6") << "7.4.1.2" << "ab12" << 3 << 4;
        QTest::newRow("two lines") << QByteArray("7.4.1.2\nab12") << "7.4.1.2" << "ab12" << undef << undef;
        QTest::newRow("one line") << QByteArray("7.4.1.2") << "7.4.1.2" << "" << undef << undef;
        // An unreadable protocol doesn't stop the reading; the viewer protocol on the next line is
        // still taken.
        QTest::newRow("protocol not a number") << QByteArray("7.4\nab\nx\n2") << "7.4.0.0" << "ab" << undef << 2;
        QTest::newRow("protocol -1 is unknown") << QByteArray("7.4\nab\n-1\n2") << "7.4.0.0" << "ab" << undef << 2;
        QTest::newRow("letters in the version") << QByteArray("7.x.1.1\nab\n1") << "7.0.0.0" << "ab" << 1 << undef;
        QTest::newRow("two parts") << QByteArray("7.3\nab\n1") << "7.3.0.0" << "ab" << 1 << undef;
        QTest::newRow("five parts") << QByteArray("1.2.3.4.5\nab\n1\n0") << "1.2.3.4" << "ab" << 1 << 0;
        QTest::newRow("upper-case checksum kept as it is") << QByteArray("1.0\nABCDEF\n1") << "1.0.0.0" << "ABCDEF" << 1
                                                           << undef;
        QTest::newRow("leading NUL") << QByteArray("\0", 1) + "7.4.1.2\nab\n1\n0" << "0.0.0.0" << "" << undef << undef;
        // The text ends at the NUL after the third line, so the 0 behind it is never read and the
        // viewer protocol stays unknown.
        QTest::newRow("NUL ends the text") << QByteArray("7.4.1.2\nab\n1") + QByteArray("\0", 1) + "\n0" << "7.4.1.2" << "ab" << 1
                                           << undef;
        // The bytes c3 a9 are é in UTF-8, so the reply must not be decoded as Latin-1. The escape
        // ends before the t because t is no hex digit.
        QTest::newRow("UTF-8 checksum") << QByteArray("1.0\n\xc3\xa9t\xc3\xa9\n1") << "1.0.0.0" << QString::fromUtf8("été")
                                        << 1 << undef;
        QTest::newRow("empty") << QByteArray() << "0.0.0.0" << "" << undef << undef;
    }
    void fileLines()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, version);
        QFETCH(QString, checksum);
        QFETCH(int, protocol);
        QFETCH(int, viewerProtocol);
        const LumoVersion parsed = CUpdater::parseVersionFileData(CUpdater::versionFileText(reply));
        QCOMPARE(parts(parsed), version);
        QCOMPARE(parsed.checksum, checksum);
        QCOMPARE(parsed.protocol, protocol);
        QCOMPARE(parsed.viewerProtocol, viewerProtocol);
    }

    void versionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("version");
        QTest::newRow("four parts") << "7.3.0.5" << "7.3.0.5";
        // Reading stops at x, so the two ones behind it are not used and the last three parts stay
        // 0.
        QTest::newRow("stops at a letter, keeps the rest") << "7.x.1.1" << "7.0.0.0";
        QTest::newRow("two parts") << "7.3" << "7.3.0.0";
        QTest::newRow("five parts") << "1.2.3.4.5" << "1.2.3.4";
        QTest::newRow("empty piece stops") << "1..3.4" << "1.0.0.0";
        QTest::newRow("nothing") << "" << "0.0.0.0";
        // 99999999999 exceeds 2147483647, the largest 32-bit int, so reading stops at the first
        // part and the 1 is not reached.
        QTest::newRow("too large for a part") << "99999999999.1" << "0.0.0.0";
    }
    void versionText()
    {
        QFETCH(QString, text);
        QFETCH(QString, version);
        // The protocols come from the arguments whatever the text holds, and this constructor
        // leaves the checksum empty.
        const LumoVersion parsed(text, 4, 5);
        QCOMPARE(parsed.toString(), version);
        QCOMPARE(parsed.protocol, 4);
        QCOMPARE(parsed.viewerProtocol, 5);
        QVERIFY(parsed.checksum.isEmpty());
    }

    void setFromStringKeepsPartsNotRead()
    {
        LumoVersion version(QStringLiteral("9.8.7.6"), 1, 0);
        version.setFromString(QStringLiteral("1.2"));
        QCOMPARE(version.toString(), QStringLiteral("1.2.7.6"));
    }

    void orderIgnoresBuildAndProtocols()
    {
        QVERIFY(LumoVersion("7.3.0.9", 1, 0) < LumoVersion("7.3.1.0", 1, 0));
        QVERIFY(LumoVersion("7.2.9.9", 1, 0) < LumoVersion("7.3.0.0", 1, 0));
        // With the next line, which swaps the builds, this shows that neither is less than the
        // other, so versions differing only in build or protocols rank as equal.
        QVERIFY(!(LumoVersion("7.3.0.1", 1, 0) < LumoVersion("7.3.0.9", 5, 5)));
        QVERIFY(!(LumoVersion("7.3.0.9", 1, 0) < LumoVersion("7.3.0.1", 1, 0)));
    }

    void levelIsRegisteredForQueuedSignals()
    {
        CUpdater updater;
        // Looking a type up by name finds it only once it is registered at run time, so the
        // updater is created first.
        QVERIFY(QMetaType::type("CUpdater::VersionMajorityLevel") != QMetaType::UnknownType);
        QCOMPARE(int(CUpdater::na), -1);
        QCOMPARE(int(CUpdater::critical), 3);
    }
};

KV_TEST_MAIN_CORE(TestVersionFile)
#include "tst_versionfile.moc"
