// The client decodes a stream recorded from a real RFB server, in any chunking.
#include "testsupport/RfbRecording.h"
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/TightCodecWrapper.h"
#include "viewer/tests/RfbTestClient.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

using testsupport::RfbRecording;

// Feeds generated recordings to the client and compares its pixels with the framebuffers the
// server saved. initTestCase creates the three recordings once, and the tests only read them
// afterwards. Most tests push a stream through a fresh RfbTestClient, which collects snapshots,
// errors and sent messages, and checkAgainstServer matches the snapshots to the recorded updates
// by index. The chunk sizes vary because TCP may cut the stream at any byte. TightCodecWrapper is
// tested separately, on single updates cut out of the stream.
class TstRfbStream : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    RfbRecording mRecording; // 96 x 64, every scene
    RfbRecording mSmall;     // 32 x 24, for the split test
    RfbRecording mNoZlib;    // 96 x 64 at compression level 0

    // Runs the generator into a folder of its own, so recordings do not overwrite each other, then
    // loads the result. Loading is tried only if generating succeeded, and the error text is
    // logged because the caller's QVERIFY sees just false.
    bool record(RfbRecording& rec, const QString& name, int w, int h, const QString& suite = QStringLiteral("classic"),
                int repeats = 1)
    {
        const QString folder = mDir.filePath(name);
        QDir().mkpath(folder);
        QString error;
        if (!RfbRecording::generate(QStringLiteral(RFB_GENERATOR), folder, w, h, repeats, &error, suite)
            || !rec.load(folder, &error)) {
            qWarning().noquote() << error;
            return false;
        }
        return true;
    }

    // A failing check returns from this helper only; the calling test is marked as failed but
    // carries on with its next line.
    void checkAgainstServer(const RfbRecording& rec, const RfbTestClient& client)
    {
        QVERIFY(client.errors.isEmpty());
        // Has to come before the loop, which indexes the snapshots by update number.
        QCOMPARE(client.snapshots.size(), rec.updates.size());
        const qint64 pixels = qint64(rec.width) * rec.height;
        for (int u = 0; u < rec.updates.size(); ++u) {
            const QByteArray server = rec.framebuffer(u);
            QCOMPARE(server.size(), int(pixels * 4));
            const auto d = testsupport::comparePixels(reinterpret_cast<const uint32_t*>(client.snapshots[u].constData()),
                                                      reinterpret_cast<const uint32_t*>(server.constData()), pixels);
            // JPEG is lossy, so those scenes are allowed a small mean channel difference, below 4.
            // The other scenes must match to the pixel.
            if (rec.updates[u].scene.endsWith(QLatin1String("jpeg"))) {
                QVERIFY2(d.meanChannel < 4.0, qPrintable(QString::number(d.meanChannel)));
            } else {
                QVERIFY2(d.differentPixels == 0, qPrintable(rec.updates[u].scene + QStringLiteral(" differs in %1 pixels")
                                                                                     .arg(d.differentPixels)));
            }
        }
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(mDir.isValid());
        QVERIFY(record(mRecording, QStringLiteral("full"), 96, 64));
        QVERIFY(record(mSmall, QStringLiteral("small"), 32, 24));
        QVERIFY(record(mNoZlib, QStringLiteral("nozlib"), 96, 64, QStringLiteral("level0"), 2));
    }

    void decodesRecordedStream_data()
    {
        QTest::addColumn<int>("chunk");
        // One byte at a time puts a boundary inside every multi-byte field. The last row's 1 << 30
        // exceeds the stream length, so everything arrives in a single piece.
        QTest::newRow("one byte") << 1;
        QTest::newRow("seven bytes") << 7;
        QTest::newRow("16 KiB") << 16384;
        QTest::newRow("whole stream") << (1 << 30);
    }
    void decodesRecordedStream()
    {
        QFETCH(int, chunk);
        RfbTestClient client;
        client.feed(mRecording.stream, chunk);
        checkAgainstServer(mRecording, client);
        QCOMPARE(client.handler.rfbState(), FenViewer::RfbHandler::Streaming);
    }

    // A server at compression level 0 sends Tight data without zlib, which
    // the client does not read: the session ends at the first such
    // rectangle, and nothing after it is taken for further updates.
    void tightWithoutZlibEndsTheSession_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("seven bytes") << 7;
        QTest::newRow("16 KiB") << 16384;
        QTest::newRow("whole stream") << (1 << 30);
    }
    void tightWithoutZlibEndsTheSession()
    {
        QFETCH(int, chunk);
        // Finds the index of the first update holding a rectangle the client cannot read. As
        // updates count from 0, that index is also the number of updates before it.
        int decodable = -1; // updates before the first one without zlib
        for (const auto& r : qAsConst(mNoZlib.rects)) {
            // Encoding 7 is Tight. Its control byte follows the 12-byte rectangle header, and
            // values from 0xA0 up lie above fill (0x80) and JPEG (0x90). The cast matters: as a
            // signed char, such a byte would be negative and never pass the comparison.
            if (r.encoding == 7 && uint8_t(mNoZlib.stream[int(r.offset) + 12]) >= 0xA0) {
                decodable = r.update;
                break;
            }
        }
        // Catches the -1 of a recording without such a rectangle, and makes sure at least one
        // update is decoded before the failure.
        QVERIFY(decodable >= 1);
        RfbTestClient client;
        // The spy has to be connected before feeding, since the signal is raised while the data is
        // processed.
        QSignalSpy reconnect(&client.handler, &FenViewer::RfbHandler::signalReConnect);
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.critical=false"));
        client.feed(mNoZlib.stream, chunk);
        // The filter is restored before the checks, because a failing QCOMPARE leaves the function
        // at once and critical messages would stay hidden in later tests.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QCOMPARE(client.snapshots.size(), decodable);
        QCOMPARE(client.errors.size(), 1);
        QCOMPARE(reconnect.size(), 1);
        QVERIFY(client.handler.hasFailed());
        // Message type 3 is the framebuffer update request. The count shows that the client
        // stopped asking once it failed: with 2 decodable updates there must be 3 requests.
        const int requests = int(std::count_if(client.sent.begin(), client.sent.end(),
                                               [](const QByteArray& m) { return m.startsWith('\x03'); }));
        QCOMPARE(requests, decodable + 1); // the first request and one per completed update
    }

    void answersTheHandshakeAsTheViewer()
    {
        RfbTestClient client;
        client.feed(mSmall.stream.left(int(mSmall.handshakeLength())), 1 << 30);
        // Guards the indexing below. The order of the replies matters as much as their content, as
        // each is checked at its fixed position.
        QVERIFY(client.sent.size() >= 6);
        QCOMPARE(client.sent[0], QByteArray("RFB 003.008\n"));
        QCOMPARE(client.sent[1], QByteArray(1, '\x01')); // security None of the one offered type
        QCOMPARE(client.sent[2], QByteArray(1, '\x01')); // shared session
        QCOMPARE(client.sent[3].left(4), QByteArray::fromHex("02000007"));
        QCOMPARE(client.sent[4].left(6), QByteArray::fromHex("000000002018"));
        // An incremental request (01) for the whole screen, 0020 x 0018 = 32 x 24, the size of the
        // small recording.
        QCOMPARE(client.sent[5], QByteArray::fromHex("03010000000000200018"));
    }

    // The stand-alone Tight feeder decodes the same updates into its image.
    void codecWrapperDecodesTheTightUpdates_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::newRow("whole updates") << (1 << 30);
        QTest::newRow("100-byte pieces") << 100;
    }
    void codecWrapperDecodesTheTightUpdates()
    {
        QFETCH(int, chunk);
        const _RFB_PIXEL_FORMAT format = FenViewer::rfbPixelFormat32();
        FenViewer::TightCodecWrapper wrapper;
        // Points the snapshot file into the temporary folder, which is removed when the test
        // object goes away.
        wrapper.setSnapshotPath(mDir.filePath(QStringLiteral("snapshot.bmp")));
        QVERIFY(wrapper.init(uint64_t(mRecording.width), uint64_t(mRecording.height), format));
        int checked = 0;
        for (int u = 0; u < mRecording.updates.size(); ++u) {
            const auto& update = mRecording.updates[u];
            if (update.scene == QLatin1String("scroll"))
                break; // CopyRect is not the wrapper's
            // Cuts one update message out of the stream by its recorded offset and length. The
            // wrapper never sees the handshake, which is why it gets size and format through init.
            const QByteArray message = mRecording.stream.mid(int(update.offset), int(update.length));
            QByteArray pending;
            for (int at = 0; at < message.size(); at += chunk) {
                pending += message.mid(at, chunk);
                wrapper.getMessage(pending);
            }
            QCOMPARE(wrapper.state(), FenViewer::TightCodecWrapper::Finished);
            const QByteArray server = mRecording.framebuffer(u);
            const auto* expected = reinterpret_cast<const uint32_t*>(server.constData());
            // Only the wrapper's pixel is masked to its 24 colour bits, so the server's value must
            // have a zero top byte to match. A plain loop lets the failure name the update and the
            // position.
            for (int y = 0; y < mRecording.height; ++y)
                for (int x = 0; x < mRecording.width; ++x)
                    if ((wrapper.getPixel(uint64_t(x), uint64_t(y)) & 0xFFFFFF) != expected[y * mRecording.width + x])
                        QFAIL(qPrintable(QStringLiteral("update %1 differs at %2,%3").arg(u).arg(x).arg(y)));
            ++checked;
        }
        // The loop stops at the first scroll scene; without this minimum, a recording that began
        // with one would pass with nothing compared.
        QVERIFY(checked >= 5);
    }

    void everyByteSplitGivesTheSameFramebuffer()
    {
        RfbTestClient reference;
        reference.feed(mSmall.stream, 1 << 30);
        // Ties the reference to the server's framebuffers first, so that equality with it below
        // means a correct picture as well as a consistent one.
        checkAgainstServer(mSmall, reference);
        const QByteArray expected = reference.framebuffer();
        // Tries every cut from 1 to size - 1, so neither half is empty. The whole stream is
        // decoded again for each cut, so the time grows with the square of its length; that is why
        // the smallest recording is used.
        for (int split = 1; split < mSmall.stream.size(); ++split) {
            RfbTestClient client;
            client.handler.slotReceiveFromVncServer(mSmall.stream.left(split));
            client.handler.slotReceiveFromVncServer(mSmall.stream.mid(split));
            // The snapshot count is compared too, since a lost or doubled update could still end
            // in the same final picture.
            if (client.framebuffer() != expected || client.snapshots.size() != reference.snapshots.size())
                QFAIL(qPrintable(QStringLiteral("split at byte %1 decodes differently").arg(split)));
        }
    }
};

KV_TEST_MAIN_CORE(TstRfbStream)
#include "tst_rfbstream.moc"
