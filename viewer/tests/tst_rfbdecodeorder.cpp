// Rectangles decoded beside the handler thread give the picture a decode in
// stream order gives: overlapping rectangles, a zlib stream's rectangles and
// CopyRect sources keep their order.
#include "testsupport/TestMain.h"
#include "viewer/rfb/CopyRectDecoder.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/RfbReceiveBuffer.h"
#include "viewer/rfb/TightDecoder.h"
#include "viewer/tests/RfbTestClient.h"
#include "viewer/tests/TightRects.h"

#include <QLoggingCategory>

using namespace tightrects;

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// A large JPEG over the whole screen and a small one over its middle, in
// one update: the small one is drawn last.
QByteArray jpegOverlapUpdate()
{
    TightWriter w;
    return updateHeader(2) + w.jpeg(0, 0, 400, 300, jpegOf(400, 300, 40)) + w.jpeg(100, 100, 64, 64, jpegOf(64, 64, 220));
}

QVector<uint32_t> colours(int n)
{
    QVector<uint32_t> out;
    for (int i = 0; i < n; ++i)
        out << uint32_t(0x102030 * (i + 1)) % 0xFFFFFF;
    return out;
}

QByteArray indices(int w, int h, int colourCount, int seed)
{
    QByteArray out;
    const int rowBytes = colourCount > 2 ? w : (w + 7) / 8;
    for (int i = 0; i < rowBytes * h; ++i)
        out.append(char(colourCount > 2 ? (i * 7 + seed) % colourCount : (i * 37 + seed) & 0xFF));
    return out;
}

// Updates whose rectangles overlap in every way: fill over JPEG, JPEG over
// zlib, zlib after zlib of the same stream, a reset between them, palette
// over palette of another stream, CopyRect from and onto pending areas.
QByteArray overlappingUpdates()
{
    TightWriter w;
    QByteArray first;
    int n = 0;
    const auto add = [&](const QByteArray& rect) {
        first += rect;
        ++n;
    };
    add(w.jpeg(0, 0, 320, 120, jpegOfPixels(noisyRgb(320, 120, 1), 320, 120)));
    add(w.fill(20, 20, 40, 40, 0xAA0000));                                   // fill over a pending JPEG
    add(w.fullColour(100, 100, 96, 96, noisyRgb(96, 96, 2)));                // stream 0
    add(w.jpeg(120, 120, 80, 80, jpegOfPixels(noisyRgb(80, 80, 3), 80, 80))); // JPEG over pending zlib
    add(w.fullColour(250, 150, 40, 40, noisyRgb(40, 40, 4)));                // stream 0 again, small
    add(copyRect(200, 0, 100, 100, 0, 0));                                   // from the pending JPEG
    add(w.palette(0, 150, 130, 64, 2, colours(5), indices(130, 64, 5, 1)));  // stream 2
    add(w.palette(60, 170, 200, 60, 1, colours(2), indices(200, 60, 2, 2))); // stream 1 over stream 2
    add(copyRect(240, 140, 60, 60, 0, 200));                                 // onto a pending zlib area
    w.resetStream(0);
    add(w.jpeg(300, 200, 90, 90, jpegOfPixels(noisyRgb(90, 90, 5), 90, 90), 0x01)); // ends stream 0
    add(w.fullColour(310, 210, 80, 80, noisyRgb(80, 80, 6)));                      // a new stream 0
    add(w.palette(330, 0, 64, 130, 2, colours(200), indices(64, 130, 200, 3)));   // stream 2, 200 colours
    QByteArray second;
    second += w.fill(0, 0, 380, 280, 0x336699);
    second += w.fullColour(10, 10, 120, 90, noisyRgb(120, 90, 7));
    second += copyRect(150, 150, 120, 90, 10, 10); // reads what the zlib rectangle wrote
    second += w.jpeg(200, 180, 120, 90, jpegOfPixels(noisyRgb(120, 90, 8), 120, 90));
    second += w.fill(210, 190, 10, 10, 0x00FF00);
    // Small character cells, as a terminal sends them, among other rectangles.
    QByteArray third;
    int cells = 0;
    const auto cell = [&](int x, int y, int stream, int colourCount, int seed) {
        third += w.palette(x, y, 8, 16, stream, colours(colourCount), indices(8, 16, colourCount, seed));
        ++cells;
    };
    for (int i = 0; i < 40; ++i)
        cell((i * 56) % 392, (i * 37) % 284, 1, 2, i);
    third += copyRect(300, 10, 8, 16, 56, 37);   // from a cell
    cell(16, 16, 2, 6, 1);                       // another stream
    third += w.fill(18, 18, 4, 4, 0xFFFF00);     // over a cell
    for (int i = 0; i < 30; ++i)
        cell((i * 24 + 4) % 392, (i * 53) % 284, i % 3 == 0 ? 2 : 1, i % 3 == 0 ? 5 : 2, i + 50);
    third += w.jpeg(0, 0, 200, 100, jpegOfPixels(noisyRgb(200, 100, 9), 200, 100)); // over cells
    cell(50, 50, 1, 2, 99);
    return updateHeader(n) + first + updateHeader(5) + second + updateHeader(cells + 3) + third;
}

// The updates decoded rectangle after rectangle by the decoders alone, on
// this thread: the picture after each update.
QVector<QByteArray> decodeInStreamOrder(const QByteArray& updates)
{
    FenViewer::RfbPixelBuffer buffer;
    buffer.init(kWidth, kHeight, FenViewer::rfbPixelFormat32());
    FenViewer::TightDecoder tight;
    tight.setDecodeWorkers(0);
    tight.init(nullptr, &buffer);
    FenViewer::CopyRectDecoder copy;
    copy.init(nullptr, &buffer);
    FenViewer::RfbReceiveBuffer input;
    input.append(updates);
    QVector<QByteArray> pictures;
    while (input.size() >= 4) {
        int rects = FenViewer::wire::u16(input.data() + 2);
        input.consume(4);
        for (; rects > 0; --rects) {
            FenViewer::RfbRect rect = FenViewer::rfbRectFromHeader(input.data());
            const int32_t encoding = int32_t(FenViewer::wire::u32(input.data() + 8));
            FenViewer::DecoderInterface& decoder = encoding == FenViewer::RfbEncoding::CopyRect
                                                       ? static_cast<FenViewer::DecoderInterface&>(copy)
                                                       : tight;
            if (decoder.processRect(input, &rect) != FenViewer::DecoderInterface::Done)
                return {};
        }
        pictures.append(QByteArray(static_cast<const char*>(buffer.data), int(buffer.width * buffer.height * 4)));
    }
    return pictures;
}

} // namespace

class TstRfbDecodeOrder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); }

    void smallJpegOverAPendingLargeOneStaysOnTop_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("on the handler thread") << 0;
        QTest::newRow("one worker") << 1;
        QTest::newRow("three workers") << 3;
    }
    void smallJpegOverAPendingLargeOneStaysOnTop()
    {
        QFETCH(int, workers);
        for (int round = 0; round < 5; ++round) {
            RfbTestClient c;
            c.handler.setDecodeWorkers(workers);
            c.handler.setJpegPooling(0); // every JPEG rectangle to the workers
            c.startSession(kWidth, kHeight);
            c.feed(jpegOverlapUpdate(), 1 << 20);
            QCOMPARE(c.snapshots.size(), 1);
            const uint32_t small = c.buffer.getPixel(130, 130), large = c.buffer.getPixel(10, 10);
            QVERIFY2(qAbs(int(channel(small, 0)) - 220) <= 3, qPrintable(QString::number(small, 16)));
            QVERIFY2(qAbs(int(channel(small, 16)) - 110) <= 3, qPrintable(QString::number(small, 16)));
            QVERIFY2(qAbs(int(channel(large, 0)) - 40) <= 3, qPrintable(QString::number(large, 16)));
        }
    }

    void overlappingRectanglesMatchAStreamOrderDecode_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<int>("chunk");
        QTest::newRow("one worker, whole") << 1 << (1 << 20);
        QTest::newRow("three workers, whole") << 3 << (1 << 20);
        QTest::newRow("three workers, 16 KiB") << 3 << 16384;
        QTest::newRow("four workers, 997 bytes") << 4 << 997;
    }
    void overlappingRectanglesMatchAStreamOrderDecode()
    {
        QFETCH(int, workers);
        QFETCH(int, chunk);
        const QByteArray stream = overlappingUpdates();
        const QVector<QByteArray> expected = decodeInStreamOrder(stream);
        QCOMPARE(expected.size(), 3);
        for (int round = 0; round < 8; ++round) {
            RfbTestClient c;
            c.handler.setDecodeWorkers(round == 0 ? 0 : workers); // the first round on the handler thread alone
            c.handler.setJpegPooling(0);
            c.startSession(kWidth, kHeight);
            c.feed(stream, chunk);
            QVERIFY(c.errors.isEmpty());
            QCOMPARE(c.snapshots.size(), 3);
            for (int u = 0; u < 3; ++u)
                QVERIFY2(c.snapshots[u] == expected[u],
                         qPrintable(QStringLiteral("update %1 differs in round %2").arg(u).arg(round)));
        }
    }
};

KV_TEST_MAIN_CORE(TstRfbDecodeOrder)
#include "tst_rfbdecodeorder.moc"
