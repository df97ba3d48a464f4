/*
 * Checks the case-sensitivity query with a probe that gives fixed answers, so each file-system
 * type is covered without mounting such a volume. The table feeds a type and folder flags through
 * the probe and compares the verdict. The tests of unanswerable paths and of tmpfs ask the real
 * system, so they need the probe removed first.
 */
#include "platform/VolumeCaseSensitivity.h"
#include "testsupport/TestMain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <linux/fs.h>
#include <sys/vfs.h>

using platform::CaseSensitivity;
using platform::VolumeProbe;

namespace {

constexpr long kTmpfs = 0x01021994;

// The lambdas hold copies of the arguments, so the probe stays usable after this call. With
// flagsReadable false the flags are still filled in, which shows that the query goes by the
// returned result.
VolumeProbe answering(long type, long flags = 0, bool flagsReadable = true)
{
    VolumeProbe probe;
    probe.statfsType = [type](const QByteArray&, long& answer) {
        answer = type;
        return true;
    };
    probe.folderFlags = [flags, flagsReadable](const QByteArray&, long& answer) {
        answer = flags;
        return flagsReadable;
    };
    return probe;
}

} // namespace

class TestVolumeCase : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row; the empty members bring back
    // the system calls.
    void cleanup() { platform::setVolumeProbeForTesting({}); }

    void typeTable_data()
    {
        QTest::addColumn<long>("type");
        QTest::addColumn<long>("flags");
        QTest::addColumn<bool>("caseSensitive");
        QTest::newRow("vfat") << 0x4d44L << 0L << false;
        QTest::newRow("exfat") << 0x2011BAB0L << 0L << false;
        QTest::newRow("ntfs") << 0x5346544eL << 0L << false;
        QTest::newRow("ntfs3") << 0x7366746eL << 0L << false;
        QTest::newRow("hfs") << 0x4244L << 0L << false;
        QTest::newRow("hfsplus") << 0x482bL << 0L << false;
        QTest::newRow("cifs") << long(0xFF534D42) << 0L << false;
        QTest::newRow("smb2") << long(0xFE534D42) << 0L << false;
        // As a signed 32-bit word 0xFF534D42 is -11317950; widened to a 64-bit long its upper half
        // is all ones, so only a comparison of the low 32 bits finds it in the table.
        QTest::newRow("cifs as a negative word") << long(int(0xFF534D42)) << 0L << false;
        QTest::newRow("ext4") << 0xEF53L << 0L << true;
        QTest::newRow("ext4 folder folding case") << 0xEF53L << long(FS_CASEFOLD_FL) << false;
        // The folder flag counts for ext4 alone, so here it must change nothing.
        QTest::newRow("tmpfs ignores the flag") << kTmpfs << long(FS_CASEFOLD_FL) << true;
        QTest::newRow("btrfs") << 0x9123683EL << 0L << true;
    }

    void typeTable()
    {
        QFETCH(long, type);
        QFETCH(long, flags);
        QFETCH(bool, caseSensitive);
        platform::setVolumeProbeForTesting(answering(type, flags));
        // The path need not exist, because the probe answers for it.
        const CaseSensitivity answer = platform::isCaseSensitiveItem(QStringLiteral("/anything"));
        QVERIFY(answer.valid);
        QCOMPARE(answer.caseSensitive, caseSensitive);
        QCOMPARE(answer.isCaseSensitive(), caseSensitive);
    }

    void unreadableFolderFlagsCountAsSensitive()
    {
        platform::setVolumeProbeForTesting(answering(0xEF53, FS_CASEFOLD_FL, false));
        QVERIFY(platform::isCaseSensitiveItem(QStringLiteral("/x")).isCaseSensitive());
    }

    void pathsThatCannotBeAsked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << QStringLiteral("/no/such/folder/anywhere");
        QTest::newRow("empty") << QString();
        // Cut at the NUL, this would be /tmp, an existing folder, and the answer would wrongly be
        // valid.
        QTest::newRow("NUL inside") << QStringLiteral("/tmp") + QChar(0) + QStringLiteral("x");
    }

    void pathsThatCannotBeAsked()
    {
        QFETCH(QString, path);
        const CaseSensitivity answer = platform::isCaseSensitiveItem(path);
        QVERIFY(!answer.valid);
        QVERIFY(!answer.caseSensitive);
        QVERIFY(!answer.isCaseSensitive());
    }

    void tmpfsIsCaseSensitive()
    {
        struct statfs info;
        // The check needs a real tmpfs, so it is skipped where /dev/shm is missing or of another
        // type.
        if (::statfs("/dev/shm", &info) != 0 || long(info.f_type) != kTmpfs)
            QSKIP("no tmpfs at /dev/shm");
        QTemporaryDir dir(QStringLiteral("/dev/shm/kv-case-XXXXXX"));
        QVERIFY(dir.isValid());
        const CaseSensitivity answer = platform::isCaseSensitiveItem(dir.path());
        QVERIFY(answer.valid);
        QVERIFY(answer.caseSensitive);
    }
};

KV_TEST_MAIN_CORE(TestVolumeCase)
#include "tst_volumecase.moc"
