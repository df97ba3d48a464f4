// Tight rectangles built by hand: every sub-encoding, lengths, streams, errors.
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/RfbReceiveBuffer.h"
#include "viewer/rfb/RfbWire.h"
#include "viewer/rfb/RectDecodeQueue.h"
#include "viewer/rfb/TightDecoder.h"
#include "viewer/tests/TightRects.h"

#include <QRegularExpression>

#include <atomic>
#include <thread>

using namespace FenViewer;
using namespace tightrects;

namespace {

// Sets the same maximum for red, green and blue and leaves the rest of the 32-bit format alone; a
// maximum of 31 makes the decoder scale JPEG components.
_RFB_PIXEL_FORMAT format32(uint32_t maxValue = 255)
{
    _RFB_PIXEL_FORMAT f = rfbPixelFormat32();
    f.redMax = f.greenMax = f.blueMax = maxValue;
    return f;
}

_RFB_PIXEL_FORMAT format8()
{
    return rfbPixelFormat8();
}

// The decoder holds the address of the buffer, so the buffer is declared first and destroyed last.
struct Fixture {
    RfbPixelBuffer buffer;
    TightDecoder decoder;
    explicit Fixture(_RFB_PIXEL_FORMAT f = format32(), int w = 16, int h = 16)
    {
        buffer.init(uint64_t(w), uint64_t(h), f);
        // Pixels start at 0, which lets the tests tell an untouched pixel from a drawn one.
        buffer.setAs(0);
        decoder.init(nullptr, &buffer);
    }
    // Feeds one message, header included, through a fresh receive buffer. The result is 0 for a
    // rectangle accepted, 1 for more data needed and 2 for an error; left receives the number of
    // bytes not consumed. Decoder state such as the zlib streams carries over from call to call,
    // while leftover bytes are dropped.
    int decode(const QByteArray& bytes, size_t* left = nullptr)
    {
        RfbReceiveBuffer data;
        data.append(bytes);
        RfbRect r;
        // The header is only read here, not removed: processRect expects its 12 bytes still at the
        // front of the data.
        const uint8_t* h = data.data();
        r.x = wire::u16(h);
        r.y = wire::u16(h + 2);
        r.width = wire::u16(h + 4);
        r.height = wire::u16(h + 6);
        // right and bottom are exclusive: x 2 with width 5 gives 7, the first column outside.
        r.right = uint16_t(r.x + r.width);
        r.bottom = uint16_t(r.y + r.height);
        const int result = decoder.processRect(data, &r);
        if (left)
            *left = data.size();
        return result;
    }
    uint32_t pixel(int x, int y) const { return buffer.getPixel(uint64_t(x), uint64_t(y)); }
};

} // namespace

class TstTightDecoder : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheRectangle()
    {
        Fixture f;
        size_t left = 99;
        // Control byte 0x80 is a fill with one colour. The rectangle covers x 2 to 6 and y 3 to 6,
        // so (6, 6) is its last pixel, and (7, 6) and (2, 7) are just outside. The four bytes of
        // "next" must stay for the following message.
        QCOMPARE(f.decode(header(2, 3, 5, 4) + QByteArray(1, '\x80') + rgb(0x123456) + "next", &left), 0);
        QCOMPARE(left, size_t(4));
        QCOMPARE(f.pixel(2, 3), 0x123456u);
        QCOMPARE(f.pixel(6, 6), 0x123456u);
        QCOMPARE(f.pixel(7, 6), 0u);
        QCOMPARE(f.pixel(2, 7), 0u);
    }

    void fillsAnEightBitFramebuffer()
    {
        Fixture f(format8());
        // With an 8-bit format the fill colour is one byte, C5, instead of three.
        QCOMPARE(f.decode(header(0, 0, 4, 2) + QByteArray::fromHex("80C5")), 0);
        QCOMPARE(f.pixel(3, 1), 0xC5u);
    }

    void emptyRectangleTakesOnlyItsHeader()
    {
        Fixture f;
        size_t left = 0;
        // With a width of 0 not even a control byte is read, so all three bytes of "abc" remain.
        QCOMPARE(f.decode(header(0, 0, 0, 5) + "abc", &left), 0);
        QCOMPARE(left, size_t(3));
    }

    void smallDataComesRawAndLargeCompressed()
    {
        Fixture f;
        // 3 x 1 pixels are 9 raw bytes: no length, no zlib.
        QCOMPARE(f.decode(header(0, 0, 3, 1) + QByteArray(1, '\0') + rgb(0x010203) + rgb(0x040506) + rgb(0x070809)), 0);
        QCOMPARE(f.pixel(2, 0), 0x070809u);
        // 4 x 1 pixels are 12 bytes: a compact length and zlib data follow.
        Deflater deflater;
        // The raw rectangle above did not touch zlib stream 0, so a new deflater still matches the
        // decoder's stream here.
        const QByteArray raw = rgb(0xA) + rgb(0xB) + rgb(0xC) + rgb(0xD);
        const QByteArray z = deflater(raw);
        QCOMPARE(f.decode(header(0, 1, 4, 1) + QByteArray(1, '\0') + compactLength(z.size()) + z), 0);
        QCOMPARE(f.pixel(3, 1), 0xDu);
    }

    void twoColourPaletteUsesBitsPerRow()
    {
        Fixture f;
        // 9 wide: two bytes per row, most significant bit first.
        const QByteArray bits = QByteArray::fromHex("A580" "0100");
        // 0x40 announces a filter byte, 01 selects the palette, and the next 01 is the number of
        // colours less one. The four bytes of bits are below the 12-byte limit, so they come
        // without a length.
        QCOMPARE(f.decode(header(0, 0, 9, 2) + QByteArray::fromHex("4001" "01") + rgb(0x111111) + rgb(0x222222) + bits), 0);
        const uint32_t a = 0x111111, b = 0x222222;
        // A5 80 is 10100101 1 followed by padding; a set bit picks the second colour, b. In the
        // next row 01 00 sets only the eighth bit, x = 7.
        const uint32_t row0[9] = {b, a, b, a, a, b, a, b, b};
        for (int x = 0; x < 9; ++x)
            QCOMPARE(f.pixel(x, 0), row0[x]);
        for (int x = 0; x < 7; ++x)
            QCOMPARE(f.pixel(x, 1), a);
        QCOMPARE(f.pixel(7, 1), b);
        QCOMPARE(f.pixel(8, 1), a);
    }

    void paletteUsesOneBytePerPixel()
    {
        Fixture f;
        // From three colours on each pixel takes a whole byte, so nine pixels are nine bytes,
        // again few enough to come raw.
        const QByteArray indices = QByteArray::fromHex("000102020100020100");
        QCOMPARE(f.decode(header(0, 0, 9, 1) + QByteArray::fromHex("4001" "02") + rgb(0xAA) + rgb(0xBB) + rgb(0xCC)
                          + indices),
                 0);
        QCOMPARE(f.pixel(0, 0), 0xAAu);
        QCOMPARE(f.pixel(2, 0), 0xCCu);
        QCOMPARE(f.pixel(6, 0), 0xCCu);
    }

    void gradientFilterPredictsFromNeighbours()
    {
        Fixture f;
        const int w = 5, h = 4;
        uint8_t image[h][w][3];
        // The sums wrap at 256, which gives steep jumps between neighbours and so predictions that
        // need clamping.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    image[y][x][c] = uint8_t(x * 37 + y * 11 + c * 90 + (x * y) % 7);
        QByteArray residuals;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int left = x > 0 ? image[y][x - 1][c] : 0;
                    const int above = y > 0 ? image[y - 1][x][c] : 0;
                    const int corner = x > 0 && y > 0 ? image[y - 1][x - 1][c] : 0;
                    // At x = 3, y = 1, c = 2 the neighbours are left 11, above 35 and corner 254.
                    // The sum is -208, clamped to 0, and the residual is the value itself, 49.
                    // Without the clamp, encoder and decoder would disagree.
                    const int predicted = x == 0 ? above : qBound(0, left + above - corner, 255);
                    // Residuals are kept modulo 256: a value of 35 predicted as 254 gives -219,
                    // stored as 37, and adding it back wraps to 35.
                    residuals.append(char(uint8_t(image[y][x][c] - predicted)));
                }
        Deflater deflater;
        const QByteArray z = deflater(residuals);
        // Drawing at (1, 1) instead of the origin shows up any mix of rectangle and framebuffer
        // coordinates in the prediction.
        QCOMPARE(f.decode(header(1, 1, w, h) + QByteArray::fromHex("4002") + compactLength(z.size()) + z), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                QCOMPARE(f.pixel(1 + x, 1 + y),
                         (uint32_t(image[y][x][0]) << 16) | (uint32_t(image[y][x][1]) << 8) | image[y][x][2]);
    }

    // Streams keep their dictionary across rectangles and across a second init
    // after a resize; a reset bit ends a stream.
    void streamsLiveAcrossRectanglesAndInit()
    {
        Fixture f;
        Deflater deflater;
        QByteArray raw;
        for (int i = 0; i < 16; ++i)
            raw += rgb(uint32_t(0x10101 * i));
        const QByteArray first = deflater(raw);
        const QByteArray second = deflater(raw); // refers back to the first block
        // The high half of 0x10 selects stream 1, and its low four bits, one reset bit per stream,
        // are clear.
        QCOMPARE(f.decode(header(0, 0, 4, 4) + QByteArray(1, '\x10') + compactLength(first.size()) + first), 0);
        QVERIFY(f.buffer.reAllocate(32, 32, format32()));
        // The sender's deflater knows nothing of the resize, so an init that dropped the streams
        // would make the second block undecodable.
        QVERIFY(f.decoder.init(nullptr, &f.buffer));
        QCOMPARE(f.decode(header(8, 8, 4, 4) + QByteArray(1, '\x10') + compactLength(second.size()) + second), 0);
        // Pixel (11, 11) is the last of the 16, with i = 15, so the whole block was restored.
        QCOMPARE(f.pixel(11, 11), 0x0F0F0Fu);
        // Resetting stream 1 before the data makes the back reference invalid.
        const QByteArray third = deflater(raw);
        // 0x12 is stream 1 with reset bit 1 set: the decoder starts with an empty dictionary while
        // the deflater still refers to earlier blocks.
        QCOMPARE(f.decode(header(0, 0, 4, 4) + QByteArray(1, '\x12') + compactLength(third.size()) + third), 2);
    }

    void resetBitsEndStreamsBeforeAFill()
    {
        // Drives the C state machine directly. Each start or continue call returns how many bytes
        // the next continue must be given, 0 when the rectangle is done, or -1 on an error.
        tight_decode_state s;
        tight_decode_init(&s);
        std::vector<uint32_t> fb(64);
        const _RFB_PIXEL_FORMAT fmt = format32();
        QCOMPARE(tight_decode_set_framebuffer(&s, fb.data(), 8, 8, 8, &fmt), 1);
        Deflater deflater;
        const QByteArray z = deflater(QByteArray(48, '\x01'));
        QCOMPARE(tight_decode_start(&s, 0, 0, 4, 4), 1);
        QCOMPARE(tight_decode_continue(&s, reinterpret_cast<const uint8_t*>("\x20")), 1);
        const QByteArray len = compactLength(z.size());
        // Forty-eight equal bytes deflate to fewer than 128, so the length fits the single byte
        // asked for and the answer is already the size of the zlib data.
        QCOMPARE(tight_decode_continue(&s, reinterpret_cast<const uint8_t*>(len.constData())), z.size());
        QCOMPARE(tight_decode_continue(&s, reinterpret_cast<const uint8_t*>(z.constData())), 0);
        QVERIFY(s.zstream_initialized[2]);
        QCOMPARE(tight_decode_start(&s, 0, 0, 1, 1), 1);
        // 0x8F is a fill with all four reset bits. They take effect with the control byte, before
        // the three colour bytes are read and although a fill uses no zlib data.
        QCOMPARE(tight_decode_continue(&s, reinterpret_cast<const uint8_t*>("\x8F")), 3);
        QVERIFY(!s.zstream_initialized[2]);
        QCOMPARE(tdstat_get_zlib_reset_mask(&s), 0xF);
        QCOMPARE(tight_decode_continue(&s, reinterpret_cast<const uint8_t*>("\x01\x02\x03")), 0);
        QCOMPARE(fb[0], 0x010203u);
        // A finished rectangle needs a new start; going on without one is an error, not a no-op.
        QCOMPARE(tight_decode_continue(&s, reinterpret_cast<const uint8_t*>("\x00")), -1);
        QCOMPARE(QByteArray(tight_decode_get_error(&s)), QByteArray("Invalid decoder state"));
        tight_decode_cleanup(&s);
    }

    // Every engine gives back what was deflated, across blocks that refer to
    // earlier ones; the adaptive engine hands the stream between zlib and
    // ISA-L as the block sizes change.
    void inflateEnginesGiveTheSameBytes_data()
    {
        QTest::addColumn<int>("engine");
        QTest::newRow("zlib") << int(TD_INFLATE_ZLIB);
        // ISA-L is not available in every build, so its row is added only where the engine can be
        // created.
        if (td_inflate_engine_available(TD_INFLATE_ISAL))
            QTest::newRow("ISA-L") << int(TD_INFLATE_ISAL);
        QTest::newRow("adaptive") << int(TD_INFLATE_ADAPTIVE);
    }
    void inflateEnginesGiveTheSameBytes()
    {
        QFETCH(int, engine);
        Deflater deflater;
        char error[256] = {};
        // One inflater serves all the blocks, as the deflater does; a new one per block would lose
        // the dictionary the later blocks refer to.
        td_inflater* z = td_inflater_new(td_inflate_engine(engine), error);
        QVERIFY2(z, error);
        const QByteArray text = noisyRgb(64, 64, 3); // repeated below, so later blocks refer back
        // Small and large sizes alternate to make the adaptive engine switch both ways, and 70000
        // is more than zlib's 32 KiB window.
        const int sizes[] = {16, 20000, 40, 9000, 3, 70000, 100, 5000, 5000, 12};
        for (int i = 0; i < int(sizeof sizes / sizeof *sizes); ++i) {
            QByteArray raw;
            while (raw.size() < sizes[i])
                raw += text.mid((i * 977) % text.size(), sizes[i] - raw.size());
            const QByteArray packed = deflater(raw);
            // The buffer is TD_INFLATE_SLACK longer than the size passed to the inflater. Only the
            // first raw.size() bytes are compared, so what the slack holds does not matter.
            QByteArray out(raw.size() + TD_INFLATE_SLACK, '\0');
            QCOMPARE(td_inflater_run(z, reinterpret_cast<const uint8_t*>(packed.constData()), packed.size(),
                                     reinterpret_cast<uint8_t*>(out.data()), raw.size(), error),
                     0);
            QVERIFY2(out.left(raw.size()) == raw, qPrintable(QStringLiteral("block %1 differs").arg(i)));
        }
        // Data that inflates to more than its rectangle says is refused.
        const QByteArray packed = deflater(QByteArray(64, 'x'));
        QByteArray out(64 + TD_INFLATE_SLACK, '\0');
        // The block holds 64 bytes but 32 are announced, and the buffer is big enough for both, so
        // the refusal comes from the size given.
        QCOMPARE(td_inflater_run(z, reinterpret_cast<const uint8_t*>(packed.constData()), packed.size(),
                                 reinterpret_cast<uint8_t*>(out.data()), 32, error),
                 -1);
        QVERIFY(QByteArray(error).contains("more than expected"));
        td_inflater_free(z);
    }

    void compactLengthsOfOneToThreeBytes()
    {
        // Two bytes give seven bits each, low bits first, and a set high bit means another byte
        // follows. 80 80 01 is 0 + 0 + (1 << 14) = 16384.
        QCOMPARE(testSize(QByteArray::fromHex("90808001")), 16384);
        QCOMPARE(testSize(QByteArray::fromHex("907F")), 127);
        QCOMPARE(testSize(QByteArray::fromHex("90FF7F")), 16383);
        // The third byte has no continuation bit and counts in full: 127 + (127 << 7) + (255 <<
        // 14) = 4194303, the largest length.
        QCOMPARE(testSize(QByteArray::fromHex("90FFFFFF")), 4194303);
        Fixture f;
        size_t left = 0;
        QCOMPARE(f.decode(header(0, 0, 4, 4) + QByteArray::fromHex("90808001") + QByteArray(100, 'j'), &left), 1);
        // Of 16384 announced bytes only 100 are there, so nothing is consumed: the 12-byte header,
        // control byte, three length bytes and data all remain for the next try.
        QCOMPARE(left, size_t(12 + 4 + 100));
        // A length of zero ends the rectangle with nothing drawn.
        QCOMPARE(f.decode(header(0, 0, 4, 4) + QByteArray::fromHex("9000"), &left), 0);
        QCOMPARE(left, size_t(0));
        QCOMPARE(f.pixel(0, 0), 0u);
    }

    void partialRectangleIsDecodedWhenComplete()
    {
        Fixture f;
        const QByteArray jpeg = jpegOf(8, 8, 200);
        const QByteArray whole = header(0, 0, 8, 8) + QByteArray(1, '\x90') + compactLength(jpeg.size()) + jpeg;
        RfbReceiveBuffer data;
        RfbRect r;
        // x and y are left at their defaults, which have to be 0 to agree with the header.
        r.width = r.height = r.right = r.bottom = 8;
        for (int at = 0; at < whole.size(); ++at) {
            data.append(whole.constData() + at, 1);
            const int result = f.decoder.processRect(data, &r);
            // Every shorter prefix must ask for more, wherever it is cut: in the header, the
            // length or the JPEG data. Only the last byte completes the rectangle.
            QCOMPARE(result, at + 1 == whole.size() ? 0 : 1);
        }
        QVERIFY(data.isEmpty());
        const uint32_t p = f.pixel(4, 4);
        // JPEG is lossy, so the components are compared with a tolerance; jpegOf gives 200 in the
        // lowest byte and about half of it in the highest.
        QVERIFY(qAbs(int(p & 0xFF) - 200) <= 2);
        QVERIFY(qAbs(int((p >> 16) & 0xFF) - 100) <= 2);
    }

    void jpegComponentsAreScaledForOtherMaxima()
    {
        Fixture f(format32(31));
        const QByteArray jpeg = jpegOf(8, 8, 255);
        QCOMPARE(f.decode(header(0, 0, 8, 8) + QByteArray(1, '\x90') + compactLength(jpeg.size()) + jpeg), 0);
        // An exact comparison works despite JPEG losses, because decoded values from 251 to 255
        // all scale to 31.
        QCOMPARE(f.pixel(3, 3) & 0xFF, 31u); // (255 * 31 + 127) / 255
    }

    void failuresAreErrorsOfTheRectangle_data()
    {
        // Each row is a complete message, so that the decoder has to answer 2 for an error rather
        // than 1 for more data.
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray jpeg = jpegOf(8, 8, 90);
        // The high half of the control byte is 10, beyond fill (8) and JPEG (9).
        QTest::newRow("sub-encoding 0xA0") << header(0, 0, 4, 4) + QByteArray(1, '\xA0');
        QTest::newRow("filter 3") << header(0, 0, 4, 4) + QByteArray::fromHex("4003");
        // 10 + 8 = 18 passes the 16-pixel edge in both directions.
        QTest::newRow("outside the framebuffer") << header(10, 10, 8, 8) + QByteArray::fromHex("80010203");
        QTest::newRow("jpeg of another size") << header(0, 0, 8, 4) + QByteArray(1, '\x90') + compactLength(jpeg.size()) + jpeg;
        QByteArray broken = jpeg;
        // The first 20 bytes and the two-byte end marker stay, so the data still begins and ends
        // like a JPEG.
        for (int i = 20; i < broken.size() - 2; ++i)
            broken[i] = char(0xFF ^ i);
        QTest::newRow("corrupt jpeg") << header(0, 0, 8, 8) + QByteArray(1, '\x90') + compactLength(broken.size()) + broken;
        // The length field says 40 as well, which makes the message complete and only the picture
        // cut short.
        QTest::newRow("truncated jpeg") << header(0, 0, 8, 8) + QByteArray(1, '\x90') + compactLength(40) + jpeg.left(40);
        QTest::newRow("not a jpeg") << header(0, 0, 8, 8) + QByteArray(1, '\x90') + compactLength(30) + QByteArray(30, 'z');
        // The low four bits of a zlib stream's first byte must be 8 for deflate; 0x55 has 5 there.
        QTest::newRow("corrupt zlib") << header(0, 0, 4, 4) + QByteArray(1, '\0') + compactLength(10) + QByteArray(10, '\x55');
        Deflater deflater;
        // A 4 x 4 rectangle needs 48 bytes, and this stream yields 20.
        const QByteArray shortData = deflater(QByteArray(20, '\x02'));
        QTest::newRow("zlib data too short")
            << header(0, 0, 4, 4) + QByteArray(1, '\0') + compactLength(shortData.size()) + shortData;
    }
    void failuresAreErrorsOfTheRectangle()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        size_t left = 0;
        QCOMPARE(f.decode(bytes, &left), 2);
        // After an error nothing has been taken from the receive buffer, not even the header.
        QCOMPARE(left, size_t(bytes.size()));
        // The decoder goes on with the next good rectangle.
        QCOMPARE(f.decode(header(0, 0, 1, 1) + QByteArray::fromHex("80FFFFFF")), 0);
        QCOMPARE(f.pixel(0, 0), 0xFFFFFFu);
    }

    // Large JPEG rectangles decode on worker threads; later rectangles that
    // overlap them, and the end of the update, wait for them.
    void largeJpegRectanglesDecodeInTheBackground()
    {
        Fixture f(format32(), 256, 128);
        f.decoder.setDecodeWorkers(2);
        f.decoder.setJpegPooling(0); // every JPEG rectangle to the workers
        // The fixture has already called init once; this second call comes after the worker
        // settings.
        QVERIFY(f.decoder.init(nullptr, &f.buffer));
        const QByteArray dark = jpegOf(256, 64, 40), light = jpegOf(256, 64, 220);
        auto jpegRect = [](int y, const QByteArray& jpeg) {
            return header(0, y, 256, 64) + QByteArray(1, '\x90') + compactLength(jpeg.size()) + jpeg;
        };
        // For a rectangle given to a worker, 0 means accepted, not drawn; the pixels can be read
        // only after flushPending.
        QCOMPARE(f.decode(jpegRect(0, dark)), 0);
        QCOMPARE(f.decode(jpegRect(64, dark)), 0);
        QCOMPARE(f.decode(jpegRect(32, light)), 0); // overlaps both: drawn after them
        QCOMPARE(f.decode(header(0, 120, 4, 4) + QByteArray::fromHex("80010203")), 0); // waits too
        QVERIFY(f.decoder.flushPending());
        // The light picture covers rows 32 to 95, so row 10 keeps the first dark one, row 50 is
        // light and row 100 keeps the second dark one. Any other drawing order would change row
        // 50.
        QVERIFY(qAbs(int(f.pixel(10, 10) & 0xFF) - 40) <= 3);
        QVERIFY(qAbs(int(f.pixel(10, 50) & 0xFF) - 220) <= 3);
        QVERIFY(qAbs(int(f.pixel(10, 100) & 0xFF) - 40) <= 3);
        QCOMPARE(f.pixel(2, 122), 0x010203u);

        // Only the last quarter is damaged, so the headers still parse and the rectangle is
        // accepted with 0; the failure comes up in the worker and is reported by flushPending.
        QByteArray broken = light;
        for (int i = broken.size() * 3 / 4; i < broken.size() - 2; ++i)
            broken[i] = char(i * 7);
        QCOMPARE(f.decode(jpegRect(0, broken)), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("JPEG rectangle failed"));
        QVERIFY(!f.decoder.flushPending());
        QVERIFY(f.decoder.flushPending()); // the failure is reported once
        QCOMPARE(f.decode(header(0, 0, 1, 1) + QByteArray::fromHex("80FFFFFF")), 0);
        QCOMPARE(f.pixel(0, 0), 0xFFFFFFu);
    }

    // JPEG goes to the workers from the first tile of a small video's frame
    // on; a rectangle of 2048 pixels or fewer decodes at once. The queue's
    // one worker is kept busy, so a rectangle handed to the queue is not
    // drawn before the update's end.
    void jpegGoesToTheWorkersFromTheFirstTile()
    {
        // Declared before the fixture, whose decoder gets its address, so that the queue is
        // destroyed after the decoder.
        RectDecodeQueue queue(1);
        std::atomic<bool> held {false}, release {false};
        // Occupies the worker until release is set, and tells through held that it has begun.
        const auto hold = [&](std::string*) {
            held = true;
            while (!release)
                std::this_thread::yield();
            return true;
        };
        Fixture f(format32(), 512, 512);
        f.decoder.setDecodeQueue(&queue);
        // The worker goes free however the test ends, before the decoder
        // and the queue wait for it.
        struct LetGo {
            std::atomic<bool>& release;
            ~LetGo() { release = true; }
        } letGo {release};
        QVERIFY(f.decoder.init(nullptr, &f.buffer));
        // Away from the picture, so nothing the decoder draws waits for
        // them; the second calls the worker.
        queue.submit({9000, 9000, 1, 1}, 0, 0, hold);
        queue.submit({9100, 9000, 1, 1}, 0, 0, hold);
        // Until the worker is really inside hold it could still take and draw a JPEG rectangle,
        // and the checks below would depend on timing.
        QVERIFY(QTest::qWaitFor([&] { return held.load(); }));

        // Reads the centre pixel right after decoding. The buffer starts at 0 and the picture is
        // bright, so a pixel still 0 means the rectangle was not drawn yet.
        const auto drawnAtOnce = [&](int x, int y, int w, int h) {
            const QByteArray jpeg = jpegOf(w, h, 200);
            const int result = f.decode(header(x, y, w, h) + QByteArray(1, '\x90') + compactLength(jpeg.size()) + jpeg);
            return result == 0 && f.pixel(x + w / 2, y + h / 2) != 0;
        };
        // The tiles lie 102 rows apart and do not overlap; a decoder waiting for an earlier tile
        // would hang here, as the worker is held.
        for (int i = 0; i < 4; ++i) // a 480x272 video frame's two tiles, a 640x360 one's first
            QVERIFY2(!drawnAtOnce(0, 102 * i, 480, 102), qPrintable(QString::number(i)));
        QVERIFY(drawnAtOnce(0, 420, 64, 32)); // 2048 pixels
        // 65 x 32 is 2080 pixels, just over the limit of 2048 that the rectangle before it meets
        // exactly.
        QVERIFY(!drawnAtOnce(100, 420, 65, 32));
        // Must come before flushPending, which would otherwise wait for a worker that is still
        // held.
        release = true;
        QVERIFY(f.decoder.flushPending()); // the update's end
        QVERIFY(f.pixel(240, 51) != 0);
        // The centre of the 65 x 32 rectangle: drawn now, so it was waiting in the queue before
        // and had not failed.
        QVERIFY(f.pixel(132, 436) != 0);
    }

    void copyRectCopiesIntoAnotherBuffer()
    {
        Fixture f;
        QCOMPARE(f.decode(header(0, 0, 16, 16) + QByteArray::fromHex("80102030")), 0);
        RfbPixelBuffer target;
        QVERIFY(target.init(16, 16, format32()));
        target.setAs(0);
        RfbRect r;
        r.x = 2;
        r.y = 2;
        r.width = r.height = 3;
        r.right = r.bottom = 5;
        // Copies from the decoder's framebuffer to the same place in the target: (4, 4) is the
        // last pixel copied and (5, 5) the first left alone.
        QVERIFY(f.decoder.copyRect(&r, &target));
        QCOMPARE(target.getPixel(4, 4), 0x102030u);
        QCOMPARE(target.getPixel(5, 5), 0u);
        // Only right changes, to one past the 16-pixel width; the copy must be refused although
        // width still says 3.
        r.right = 17;
        QVERIFY(!f.decoder.copyRect(&r, &target));
    }
};

KV_TEST_MAIN_CORE(TstTightDecoder)
#include "tst_tightdecoder.moc"
