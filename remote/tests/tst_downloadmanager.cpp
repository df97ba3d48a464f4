/*
 * Runs downloads with DownloadManager against a LoopbackRelay that the test class starts once and
 * shares. A test points its manager at the relay, preloads content under a token or holds it back,
 * appends items and runs the event loop until an item reaches the expected state. The relay and
 * the temporary folder live as long as the class, so each download uses a token of its own. The
 * reading of the relay's error bodies is also tested directly, without a download.
 */
#include "remote/filesys/transfer/DownloadManager.h"
#include "remote/filesys/transfer/RelayTexts.h"
#include "remote/filesys/transfer/Sha256.h"
#include "testsupport/LogCapture.h"
#include "testsupport/LoopbackRelay.h"
#include "testsupport/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using remote::filesys::DownloadManager;
using remote::filesys::Sha256;
using testsupport::LoopbackRelay;

namespace {

const int kWaitMs = 20000;

// A file that can't be opened reads as empty, so a comparison with non-empty content also proves
// that the file is there.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives -1 for a token the manager doesn't hold, so a wait can poll it without a null check. The
// item is looked up anew at each call and no pointer is kept while the event loop runs.
int stateOf(DownloadManager& manager, const QString& token)
{
    const DownloadManager::DownloadItem* item = manager.getItem(token);
    return item ? item->progress.state : -1;
}

} // namespace

class TestDownloadManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    LoopbackRelay m_relay;

    QString at(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

private slots:
    void initTestCase()
    {
        // When this fails Qt Test runs none of the test functions, so they may rely on a relay
        // that listens.
        QVERIFY(m_relay.start());
        m_relay.setDownloadWait(15000);
    }

    void duplicateAppendIsRefused()
    {
        DownloadManager manager;
        manager.setServiceUrl(m_relay.url().toString());
        m_relay.preload("dup-1", "one");
        // Has to exist before the items are appended, as the refusal is logged during the second
        // call.
        testsupport::LogCapture log;
        // The file is called dup.txt and not dup-1.txt: its name may appear in the log, and the
        // last check would take it for the token.
        QVERIFY(manager.appendItem("dup-1", at("dup.txt"), 0, 3));
        QVERIFY(!manager.appendItem("dup-1", at("other.txt"), 0, 3));
        QCOMPARE(manager.getItem("dup-1")->path, at("dup.txt"));
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(manager, "dup-1"), int(DownloadManager::Completed), kWaitMs);
        QCOMPARE(readFile(at("dup.txt")), QByteArray("one"));
        QVERIFY(log.contains("is already appended"));
        // Log lines name files, never tokens or the address query.
        QVERIFY(!log.contains("dup-1"));
    }

    void relayErrorTextIsReadAsUtf8()
    {
        // Characters of two and three bytes in UTF-8, which would come out garbled if the body
        // were read as Latin-1.
        const QString text = QStringLiteral("Datei zu gro\u00df \u2013 \u6587\u4ef6");
        DownloadManager manager;
        manager.setServiceUrl(m_relay.url().toString());
        LoopbackRelay::Knobs knobs;
        knobs.status = 413;
        knobs.body = "{\"error\":\"" + text.toUtf8() + "\"}";
        // The content is never delivered; the knobs make the relay answer with status 413 and the
        // JSON body.
        m_relay.preload("too-large", "never");
        m_relay.setDownloadKnobs("too-large", knobs);
        testsupport::LogCapture log;
        QVERIFY(manager.appendItem("too-large", at("large.txt"), 0, 5));
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(manager, "too-large"), int(DownloadManager::Failed), kWaitMs);
        QVERIFY2(log.contains(QStringLiteral("vuqa-relay error: ") + text), qPrintable(log.lines().join('\n')));
    }

    void relayErrorOfBodies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8") << QByteArray("{\"error\":\"gro\xc3\x9f\"}") << QStringLiteral("gro\u00df");
        QTest::newRow("escaped") << QByteArray("{\"error\":\"\\u00e9t\\u00e9\"}") << QStringLiteral("\u00e9t\u00e9");
        // The length is given because a plain literal would end at the NUL: 13 bytes of JSON, the
        // NUL and 4 of "junk" make 18. The reader has to stop at the NUL, as the bytes behind it
        // would spoil the JSON.
        QTest::newRow("ends at nul") << QByteArray("{\"error\":\"x\"}\0junk", 18) << QStringLiteral("x");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("not json") << QByteArray("<html>413</html>") << QString();
        // Valid JSON that contains the word "error", but not as the key of an object.
        QTest::newRow("array") << QByteArray("[\"error\"]") << QString();
        QTest::newRow("no error") << QByteArray("{\"other\":\"x\"}") << QString();
        QTest::newRow("not a text") << QByteArray("{\"error\":3}") << QString();
    }

    void relayErrorOfBodies()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QCOMPARE(remote::filesys::relaytexts::relayError(body), text);
    }

    void sixthItemWaitsWhileFiveRun()
    {
        DownloadManager manager;
        manager.setServiceUrl(m_relay.url().toString());
        QSignalSpy errors(&manager, &DownloadManager::sigError);
        QSignalSpy complete(&manager, &DownloadManager::sigDownloadComplete);
        // Held by the relay until their data is there.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(manager.appendItem(QStringLiteral("held-%1").arg(i), at(QStringLiteral("held%1").arg(i)), 0, 4));
        // Five run at once and no more: both items appended next stay Queued although nothing is
        // wrong with the second.
        QCOMPARE(manager.activeCount(), 5);
        // A file that cannot be opened, then a good one, both queued.
        QVERIFY(manager.appendItem("held-6", at("no/such/folder/x"), 0, 4));
        QVERIFY(manager.appendItem("held-7", at("seventh"), 0, 4));
        QCOMPARE(stateOf(manager, "held-6"), int(DownloadManager::Queued));
        QCOMPARE(stateOf(manager, "held-7"), int(DownloadManager::Queued));
        // The item was appended as "seventh"; asking in capitals shows that file names are
        // compared without regard to case. A queued item already counts as downloading.
        QVERIFY(manager.isDownloadingFile(at("SEVENTH").replace(m_dir.path().toUpper(), m_dir.path())));
        // The data for held-7 is put in place before held-1 is released, so it is there when its
        // turn comes.
        m_relay.preload("held-7", "7777");
        m_relay.preload("held-1", "1111");
        // held-1 ends within its first second, while the others still count
        // as queued; held-6 fails to open, and held-7 takes the place.
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(manager, "held-7"), int(DownloadManager::Completed), kWaitMs);
        QCOMPARE(stateOf(manager, "held-1"), int(DownloadManager::Completed));
        QCOMPARE(stateOf(manager, "held-6"), int(DownloadManager::Failed));
        // Only held-6 has raised an error, and 1007 is IO_FAILURE. Its failure must not use up the
        // free place, or held-7 would never start.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(1).toInt(), 1007);
        QCOMPARE(readFile(at("seventh")), QByteArray("7777"));
        QVERIFY(!manager.isDownloadingFile(at("seventh")));

        // Cancelling all leaves the finished items as they ended.
        manager.cancelAllDownloads();
        // Cancelled items need the event loop to wind down, so the states are read only after the
        // active count has dropped to 0.
        QTRY_COMPARE_WITH_TIMEOUT(manager.activeCount(), 0, kWaitMs);
        for (int i = 2; i <= 5; ++i)
            QCOMPARE(stateOf(manager, QStringLiteral("held-%1").arg(i)), int(DownloadManager::Canceled));
        QCOMPARE(stateOf(manager, "held-7"), int(DownloadManager::Completed));
        QCOMPARE(stateOf(manager, "held-6"), int(DownloadManager::Failed));
        // No partial file is left behind by a cancelled download.
        QVERIFY(!QFile::exists(at("held2")));
    }

    void expectedHashIsChecked_data()
    {
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<bool>("good");
        const QByteArray data = "checked content";
        QTest::newRow("matching") << Sha256::hash(data).toHex() << true;
        QTest::newRow("other") << Sha256::hash("other").toHex() << false;
        // Four digits where a SHA-256 in hex has 64: a hash of the wrong length must fail the
        // download and not be treated as if none was given.
        QTest::newRow("short") << QByteArray("abcd") << false;
    }

    void expectedHashIsChecked()
    {
        QFETCH(QByteArray, hash);
        QFETCH(bool, good);
        DownloadManager manager;
        manager.setServiceUrl(m_relay.url().toString());
        QSignalSpy errors(&manager, &DownloadManager::sigError);
        // Each row gets its own token, such as hash-matching, because the relay is shared by all
        // of them.
        const QString token = QStringLiteral("hash-%1").arg(QTest::currentDataTag());
        m_relay.preload(token, "checked content");
        // Built by hand because the hash is set on the item itself. The token is needed twice,
        // once for the item and once for the progress entry that reports it.
        DownloadManager::DownloadItem item;
        item.token = token;
        item.path = at("hashed.txt");
        item.expectedHash = hash;
        item.progress.token = token;
        QVERIFY(manager.appendItem(item));
        // Waits for any final state, so that a wrong outcome shows up in the comparison below and
        // not as a timeout. This relies on the final states being numbered from Completed upwards.
        QTRY_VERIFY_WITH_TIMEOUT(stateOf(manager, token) >= DownloadManager::Completed, kWaitMs);
        if (good) {
            QCOMPARE(stateOf(manager, token), int(DownloadManager::Completed));
            QCOMPARE(readFile(item.path), QByteArray("checked content"));
        } else {
            QCOMPARE(stateOf(manager, token), int(DownloadManager::Failed));
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.first().at(1).toInt(), 1009);
            QCOMPARE(errors.first().at(2).toString(), QStringLiteral("Integrity error"));
            // All rows write to the same path and the "matching" row comes first, so a failed
            // check must also leave no file from before.
            QVERIFY(!QFile::exists(item.path));
        }
    }

    void progressIsReportedEachSecond()
    {
        DownloadManager manager;
        manager.setServiceUrl(m_relay.url().toString());
        QSignalSpy progress(&manager, &DownloadManager::sigDownloadProgress);
        m_relay.preload("tick", "tock");
        QVERIFY(manager.appendItem("tick", at("tick.txt"), 0, 4));
        QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 2, kWaitMs);
        // The signal carries one list with all items, not one signal per item. A finished item
        // stays in it until it is removed.
        const auto list = progress.last().at(0).value<QList<DownloadManager::ProgressInfo>>();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().token, QStringLiteral("tick"));
        QCOMPARE(list.first().state, int(DownloadManager::Completed));
        manager.removeItem("tick");
        const int seen = progress.count();
        // Longer than the one-second interval, so a report that still came after the removal would
        // be counted.
        QTest::qWait(1500);
        QCOMPARE(progress.count(), seen);
    }
};

KV_TEST_MAIN_CORE(TestDownloadManager)
#include "tst_downloadmanager.moc"
