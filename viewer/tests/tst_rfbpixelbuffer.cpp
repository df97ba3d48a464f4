// Pixel buffer, decoder factory, CopyRect and pseudo-encoding rectangles.
#include "testsupport/TestMain.h"
#include "viewer/rfb/CopyRectDecoder.h"
#include "viewer/rfb/DecoderFactory.h"
#include "viewer/rfb/PseudoDecoder.h"
#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbReceiveBuffer.h"
#include "viewer/rfb/RfbWire.h"
#include "viewer/rfb/TightDecoder.h"
#include "viewer/tests/RfbTestClient.h"

#include <algorithm>
#include <cstring>

using namespace FenViewer;

namespace {
// Exercises the pixel store and the decoders that write to it, without a network. The helpers at
// the top build a pixel format, the 12 header bytes of a rectangle, the matching parsed RfbRect,
// and a store whose pixels hold their own index. Decoder tests append header and payload to an
// RfbReceiveBuffer, pass it with the RfbRect to processRect, then check the result code, the bytes
// left over and the pixels. A decoder has to be given its buffer through init before processRect.
// The remaining tests cover the life of the store and the receive buffer itself.
_RFB_PIXEL_FORMAT format(uint32_t bpp)
{
    _RFB_PIXEL_FORMAT f;
    f.bitsPerPixel = bpp;
    // Only 32 selects the true-colour layout; any other value gets the small one, while
    // bitsPerPixel keeps the number passed in. So call this with 32 or 8.
    f.depth = bpp == 32 ? 24 : 8;
    f.redMax = f.greenMax = f.blueMax = bpp == 32 ? 255 : 7;
    f.redShift = bpp == 32 ? 16 : 0;
    f.greenShift = bpp == 32 ? 8 : 3;
    f.blueShift = bpp == 32 ? 0 : 6;
    return f;
}

// Builds the header in wire order: four 16-bit fields and the encoding as a 32-bit word, 12 bytes
// in all. The encoding is signed because pseudo-encodings are negative; the cast keeps their bit
// pattern.
QByteArray rectHeader(int x, int y, int w, int h, int32_t encoding)
{
    QByteArray out;
    wire::putU16(out, uint32_t(x));
    wire::putU16(out, uint32_t(y));
    wire::putU16(out, uint32_t(w));
    wire::putU16(out, uint32_t(h));
    wire::putU32(out, uint32_t(encoding));
    return out;
}

// Must be called with the same numbers as rectHeader, as processRect receives both. The right and
// bottom edges are exclusive: x 15 with width 10 gives right 25, which lies outside a buffer 20
// pixels wide.
RfbRect rectOf(int x, int y, int w, int h)
{
    RfbRect r;
    r.x = uint16_t(x);
    r.y = uint16_t(y);
    r.width = uint16_t(w);
    r.height = uint16_t(h);
    r.right = uint16_t(x + w);
    r.bottom = uint16_t(y + h);
    return r;
}

// Fills each pixel with its own index so moved blocks are recognisable.
void numberPixels(RfbPixelBuffer& b)
{
    // Valid for 32-bit formats only. Rows are packed without padding, so pixel x,y holds y * width
    // + x. The loop numbers width * height pixels, which is the first half of the store, as the
    // store is twice the packed size.
    auto* p = static_cast<uint32_t*>(b.data);
    for (uint64_t i = 0; i < b.width * b.height; ++i)
        p[i] = uint32_t(i);
}
} // namespace

class TstRfbPixelBuffer : public QObject
{
    Q_OBJECT

private slots:
    void storeIsTwiceThePackedSize()
    {
        RfbPixelBuffer b;
        // 100 * 50 pixels * 4 bytes * 2 = 40000. With the 8-bit format below, the same area takes
        // 100 * 50 * 1 * 2 = 10000, so reAllocate has to follow the new format even though the
        // dimensions stay the same.
        QVERIFY(b.init(100, 50, format(32)));
        QCOMPARE(b.storeSize(), uint64_t(40000));
        QVERIFY(b.allocated && b.initialized);
        QVERIFY(b.reAllocate(100, 50, format(8)));
        QCOMPARE(b.storeSize(), uint64_t(10000));
        b.release();
        QVERIFY(!b.allocated && !b.initialized);
        QCOMPARE(b.width, uint64_t(0));
    }

    // A store never shows old heap memory: an area no rectangle painted yet is black.
    void freshStoreReadsAsZeroes_data()
    {
        QTest::addColumn<int>("bpp");
        QTest::addColumn<int>("how"); // 0 init, 1 allocate, 2 reAllocate to another size
        QTest::addColumn<int>("width");
        QTest::newRow("init, 32 bits") << 32 << 0 << 33;
        QTest::newRow("init, 8 bits") << 8 << 0 << 33;
        QTest::newRow("allocate again") << 32 << 1 << 33;
        QTest::newRow("reAllocate to a new size") << 32 << 2 << 33;
        QTest::newRow("large store, reAllocate") << 32 << 2 << 1919; // beyond 2 MiB
        QTest::newRow("large store, init") << 32 << 0 << 1919;
    }
    void freshStoreReadsAsZeroes()
    {
        QFETCH(int, bpp);
        QFETCH(int, how);
        QFETCH(int, width);
        // The small store is 33 x 17 and the large one 1919 x 1079. At 32 bits the large one takes
        // 1919 * 1079 * 4 * 2 = 16564808 bytes.
        const uint64_t height = width > 100 ? 1079 : 17;
        // Repeating the cycle gives the heap a chance to hand back memory that an earlier round
        // filled with the pattern, which a single pass might not show.
        for (int round = 0; round < 3; ++round) {
            RfbPixelBuffer b;
            QVERIFY(b.init(uint64_t(width), height, format(uint32_t(bpp))));
            // The pattern covers the whole store, spare half included, so a leftover byte anywhere
            // in it would read as 0xAB.
            std::memset(b.data, 0xAB, size_t(b.storeSize()));
            if (how == 0) {
                b.release();
                QVERIFY(b.init(uint64_t(width), height, format(uint32_t(bpp))));
            } else if (how == 1) {
                QVERIFY(b.allocate());
            } else {
                // Both dimensions change, and the area grows slightly: 33 x 17 = 561 pixels become
                // 31 x 19 = 589. An implementation that kept the old memory would leave the
                // pattern visible.
                QVERIFY(b.reAllocate(uint64_t(width - 2), height + 2, format(uint32_t(bpp))));
            }
            const auto* bytes = static_cast<const uint8_t*>(b.data);
            // storeSize is read again here because reAllocate has changed it; the check has to
            // span the new length.
            QVERIFY(std::all_of(bytes, bytes + b.storeSize(), [](uint8_t v) { return v == 0; }));
        }
    }

    void allocateBeforeInitFails()
    {
        RfbPixelBuffer b;
        // The expected warning must be announced before the call that logs it. QtTest also fails
        // the test if the warning never arrives, so the texts here have to match the code's
        // messages exactly.
        QTest::ignoreMessage(QtWarningMsg, "Pixel Buffer hasn't been initialized");
        QVERIFY(!b.allocate());
        QVERIFY(!b.allocated);
        QTest::ignoreMessage(QtWarningMsg, "Pixel buffer hasn't been allocated yet");
        QCOMPARE(b.getPixel(0, 0), 0u);
    }

    void copiesIntoAnEmptyTarget()
    {
        RfbPixelBuffer a, target;
        QVERIFY(a.init(8, 4, format(32)));
        numberPixels(a);
        // The target has had no init, so the copy has to bring along dimensions and format as well
        // as pixels. Pixel 7,3 reads 3 * 8 + 7 = 31 only if the width of 8 came across too.
        a.coptyTo(&target);
        QVERIFY(target.allocated);
        QCOMPARE(target.getPixel(7, 3), 31u);
    }

    void copyRectMovesBlocks_data()
    {
        QTest::addColumn<int>("srcX");
        QTest::addColumn<int>("srcY");
        QTest::addColumn<int>("dstX");
        QTest::addColumn<int>("dstY");
        // The 10 x 3 block overlaps its destination in all four rows. Moving down, a copy running
        // from top to bottom would overwrite source row 1 before reading it; moving up has the
        // opposite hazard. The two sideways rows do the same within a line.
        QTest::newRow("down one row") << 0 << 0 << 0 << 1;
        QTest::newRow("up one row") << 0 << 1 << 0 << 0;
        QTest::newRow("right five") << 0 << 0 << 5 << 0;
        QTest::newRow("left three") << 5 << 0 << 2 << 0;
    }
    void copyRectMovesBlocks()
    {
        QFETCH(int, srcX);
        QFETCH(int, srcY);
        QFETCH(int, dstX);
        QFETCH(int, dstY);
        RfbPixelBuffer b;
        QVERIFY(b.init(20, 6, format(32)));
        numberPixels(b);
        CopyRectDecoder decoder;
        QVERIFY(decoder.init(nullptr, &b));
        RfbReceiveBuffer data;
        // Twelve header bytes plus the source x and y make 16. The header is still at the front of
        // the data when processRect runs, and an empty buffer afterwards shows that both parts
        // were consumed.
        QByteArray bytes = rectHeader(dstX, dstY, 10, 3, RfbEncoding::CopyRect);
        wire::putU16(bytes, uint32_t(srcX));
        wire::putU16(bytes, uint32_t(srcY));
        data.append(bytes);
        RfbRect r = rectOf(dstX, dstY, 10, 3);
        QCOMPARE(decoder.processRect(data, &r), int(DecoderInterface::Done));
        QVERIFY(data.isEmpty());
        // Each destination pixel must carry the index its source had before the move. For "down
        // one row", the block's last pixel lands on 9,3 and must read 2 * 20 + 9 = 49.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 10; ++x)
                QCOMPARE(b.getPixel(uint64_t(dstX + x), uint64_t(dstY + y)), uint32_t((srcY + y) * 20 + srcX + x));
    }

    void copyRectWaitsForItsSixteenBytes()
    {
        RfbPixelBuffer b;
        QVERIFY(b.init(20, 6, format(32)));
        CopyRectDecoder decoder;
        decoder.init(nullptr, &b);
        RfbReceiveBuffer data;
        // 12 + 3 = 15 bytes, one short. The decoder must consume nothing while it waits, so that
        // the next call can start again from the header.
        data.append(rectHeader(0, 0, 2, 2, 1) + QByteArray(3, '\0'));
        RfbRect r = rectOf(0, 0, 2, 2);
        QCOMPARE(decoder.processRect(data, &r), int(DecoderInterface::NeedMoreData));
        QCOMPARE(data.size(), size_t(15));
    }

    void copyRectOutsideTheBufferIsSkipped()
    {
        RfbPixelBuffer b;
        QVERIFY(b.init(20, 6, format(32)));
        numberPixels(b);
        CopyRectDecoder decoder;
        decoder.init(nullptr, &b);
        RfbReceiveBuffer data;
        // Both areas leave the 20 x 6 buffer: the destination spans columns 15 to 24, and the
        // source, starting at 0,5, spans rows 5 to 7.
        QByteArray bytes = rectHeader(15, 0, 10, 3, 1);
        wire::putU16(bytes, 0);
        wire::putU16(bytes, 5);
        data.append(bytes);
        RfbRect r = rectOf(15, 0, 10, 3);
        QTest::ignoreMessage(QtWarningMsg, "CopyRect outside the framebuffer skipped");
        QCOMPARE(decoder.processRect(data, &r), int(DecoderInterface::Done));
        // A skipped rectangle still has its 16 bytes consumed, otherwise the next rectangle would
        // be read from the wrong place. Pixel 15,0 keeps its 15; a copy would have put 5 * 20 =
        // 100 there.
        QVERIFY(data.isEmpty());
        QCOMPARE(b.getPixel(15, 0), 15u);
    }

    // Only the screen frees its buffer: replacing or destroying decoders leaves it.
    void replacingDecodersKeepsTheBuffer()
    {
        RfbPixelBuffer b;
        QVERIFY(b.init(16, 16, format(32)));
        void* store = b.data;
        {
            // The inner block makes the factory's destructor run before the final checks, so
            // replacement, removeAllFactory and destruction are all covered. Comparing the data
            // pointer afterwards also rules out a store that was freed and allocated anew.
            DecoderFactory factory;
            factory.addDecoder(new TightDecoder, RfbEncoding::Tight);
            QVERIFY(factory.decoder(RfbEncoding::Tight)->init(nullptr, &b));
            factory.addDecoder(new CopyRectDecoder, RfbEncoding::CopyRect);
            QVERIFY(factory.decoder(RfbEncoding::CopyRect)->init(nullptr, &b));
            factory.addDecoder(new TightDecoder, RfbEncoding::Tight); // replaces the first
            QVERIFY(b.allocated);
            factory.removeAllFactory();
        }
        QVERIFY(b.allocated);
        QCOMPARE(b.data, store);
    }

    void desktopSizeRectangleReallocates()
    {
        RfbTestClient client;
        // A complete server handshake in one piece: version, one security type (01), result 0,
        // size 0280 x 01E0 = 640 x 480, a 16-byte pixel format and an empty name. The handler
        // needs it to set up its pixel buffer.
        client.feed(QByteArray("RFB 003.008\n") + QByteArray::fromHex("0101" "00000000" "028001E0" "20180001" "00FF00FF00FF1008" "00000000" "00000000"), 1 << 20);
        RfbHandler& handler = client.handler;
        RfbPixelBuffer* b = handler.pixelBuffer();
        QCOMPARE(b->width, uint64_t(640));
        PseudoDecoder pseudo;
        QVERIFY(pseudo.init(nullptr, b));
        RfbReceiveBuffer data;
        // This rectangle is a header without payload; its width and height are the new desktop
        // size. The four bytes of "rest" stand for whatever follows in the stream and must stay
        // untouched.
        data.append(rectHeader(0, 0, 1280, 720, RfbEncoding::DesktopSize) + QByteArray("rest"));
        RfbRect r = rectOf(0, 0, 1280, 720);
        QCOMPARE(pseudo.processRect(data, &r, RfbEncoding::DesktopSize, &handler), PseudoDecoder::Done);
        QCOMPARE(data.size(), size_t(4));
        // The pointer was taken before the resize, so this also checks that the handler's buffer
        // object is resized in place.
        QCOMPARE(b->width, uint64_t(1280));
        QCOMPARE(b->height, uint64_t(720));
        QVERIFY(b->allocated);
    }

    void cursorRectangleNeedsPixelsAndMask()
    {
        RfbPixelBuffer b;
        QVERIFY(b.init(16, 16, format(32)));
        PseudoDecoder pseudo;
        pseudo.init(nullptr, &b);
        RfbReceiveBuffer data;
        const QByteArray header = rectHeader(0, 0, 9, 2, RfbEncoding::Cursor);
        // The payload is 9 * 2 * 4 = 72 pixel bytes plus a mask with one bit per pixel, each row
        // padded to whole bytes: 9 pixels need 2 bytes, times 2 rows is 4. One byte is held back,
        // leaving 75 of 76.
        data.append(header + QByteArray(9 * 2 * 4 + 2 * 2 - 1, 'x'));
        RfbRect r = rectOf(0, 0, 9, 2);
        QCOMPARE(pseudo.processRect(data, &r, RfbEncoding::Cursor, nullptr), PseudoDecoder::NeedMoreData);
        // The "x" completes the rectangle and the "y" belongs to what comes next, so exactly one
        // byte must remain.
        data.append(QByteArray("xy"));
        QCOMPARE(pseudo.processRect(data, &r, RfbEncoding::Cursor, nullptr), PseudoDecoder::Done);
        QCOMPARE(data.size(), size_t(1));
    }

    void receiveBufferKeepsItsTail()
    {
        RfbReceiveBuffer buffer;
        QByteArray all;
        for (int i = 0; i < 1000; ++i) {
            const QByteArray piece = QByteArray::number(i) + ',';
            buffer.append(piece);
            all += piece;
            // Each piece has at least two bytes, so consuming two never asks for more than is
            // there. The plain QByteArray goes through the same steps and serves as the reference
            // for the contents.
            if (i % 3 == 0) {
                buffer.consume(2);
                all.remove(0, 2);
            }
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.data()), int(buffer.size())), all);
        }
        // Far more than the roughly 3 KB left: consuming past the end must empty the buffer, not
        // underflow its size.
        buffer.consume(1 << 20);
        QVERIFY(buffer.isEmpty());
    }
};

KV_TEST_MAIN_CORE(TstRfbPixelBuffer)
#include "tst_rfbpixelbuffer.moc"
