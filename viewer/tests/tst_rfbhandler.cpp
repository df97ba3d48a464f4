// The RFB client's handshake, message loop, update accounting and displays.
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/VistrelSettings.h"
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbHandlerThread.h"
#include "viewer/rfb/RfbWire.h"
#include "viewer/tests/RfbTestClient.h"

#include <QSettings>
#include <QSignalSpy>

using namespace FenViewer;

namespace {

// Writes the 12-byte header that opens a rectangle: four 16-bit fields, then the 32-bit encoding.
// Pseudo encodings such as LastRect are negative, and the cast to uint32_t keeps their two's
// complement bits for the wire.
QByteArray rect(int x, int y, int w, int h, int32_t encoding)
{
    QByteArray out;
    wire::putU16(out, uint32_t(x));
    wire::putU16(out, uint32_t(y));
    wire::putU16(out, uint32_t(w));
    wire::putU16(out, uint32_t(h));
    wire::putU32(out, uint32_t(encoding));
    return out;
}

// Message type 0 and a padding byte, then the rectangle count. The caller must append as many
// rectangles as it announces, or close the update with a LastRect rectangle, or the handler goes
// on waiting for more.
QByteArray updateHeader(int rects)
{
    QByteArray out = QByteArray::fromHex("0000");
    wire::putU16(out, uint32_t(rects));
    return out;
}

// A Tight fill: control byte 0x80, then the colour as three bytes from high to low, so 0x203040
// goes out as 20 30 40. This fits only the 32-bit pixel format; with 8-bit pixels the colour is a
// single byte, which followsTheEncodingOptions spells out by hand.
QByteArray fill(int x, int y, int w, int h, uint32_t pixel)
{
    QByteArray out = rect(x, y, w, h, RfbEncoding::Tight);
    out.append(char(0x80)).append(char(pixel >> 16)).append(char(pixel >> 8)).append(char(pixel));
    return out;
}

// The request the handler is expected to send: type 3, the incremental flag, a zero x and y in
// four bytes, then the size. An incremental request for 64x48 is 03 01 00000000 0040 0030. A flag
// of 0 asks for the whole screen again.
QByteArray updateRequest(bool incremental, int w, int h)
{
    QByteArray out = QByteArray::fromHex("03");
    out.append(char(incremental ? 1 : 0));
    out.append(QByteArray(4, '\0'));
    wire::putU16(out, uint32_t(w));
    wire::putU16(out, uint32_t(h));
    return out;
}

// Runs a 3.8 handshake (or the extension's 101.000) up to the message loop.
void startSession(RfbTestClient& c, bool extended = false, int w = 64, int h = 48)
{
    // Many tests compare c.sent as a whole right after this call, so they count on it holding none
    // of the handshake's messages.
    c.startSession(w, h, extended);
    QCOMPARE(c.handler.rfbState(), RfbHandler::Streaming);
}

} // namespace

// Nearly every test plays the server by feeding bytes to an RfbTestClient, whose second feed
// argument is the chunk size. The outcome is read from c.sent (messages to the server),
// c.snapshots (one for each completed update), c.errors and the pixels in c.buffer. The request
// sent after an update tells how it went: incremental when the stream is intact, full when the
// picture has to be fetched anew.
class TstRfbHandler : public QObject
{
    Q_OBJECT

private slots:
    // The encoding options come from the settings store, as in the viewer.
    void initTestCase() { settings::Configuration::instance()->initialize(); }

    void answersTheServersVersion_data()
    {
        QTest::addColumn<QByteArray>("server");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("extended");
        QTest::newRow("3.3") << QByteArray("RFB 003.003\n") << QByteArray("RFB 003.003\n") << false;
        QTest::newRow("3.7") << QByteArray("RFB 003.007\n") << QByteArray("RFB 003.007\n") << false;
        QTest::newRow("3.8") << QByteArray("RFB 003.008\n") << QByteArray("RFB 003.008\n") << false;
        // Versions above 3.8 that the client does not know are answered with 3.8, the highest it
        // speaks.
        QTest::newRow("3.9") << QByteArray("RFB 003.009\n") << QByteArray("RFB 003.008\n") << false;
        QTest::newRow("4.1") << QByteArray("RFB 004.001\n") << QByteArray("RFB 003.008\n") << false;
        // The extension also gets 3.8 as its answer, so only isExtendedProtocol tells it apart
        // from a plain 3.8 session.
        QTest::newRow("101.0 extension") << QByteArray("RFB 101.000\n") << QByteArray("RFB 003.008\n") << true;
    }
    void answersTheServersVersion()
    {
        QFETCH(QByteArray, server);
        QFETCH(QByteArray, answer);
        QFETCH(bool, extended);
        RfbTestClient c;
        // Byte by byte, so the answer may only come once all 12 bytes of the version have arrived.
        c.feed(server, 1);
        QCOMPARE(c.sent.value(0), answer);
        QCOMPARE(c.handler.rfbState(), RfbHandler::Handshake);
        QCOMPARE(c.handler.isExtendedProtocol(), extended);
    }

    void malformedVersionStopsTheHandshake()
    {
        RfbTestClient c;
        // QtTest fails the test if this warning does not appear, so the line is a check as well as
        // a filter.
        QTest::ignoreMessage(QtWarningMsg, "Parse error.");
        // Padded to the full 12 bytes, so that the handler has a complete version line to judge
        // and does not just wait for more input.
        c.feed(QByteArray("RFB 3.8\n").leftJustified(12, ' '), 12);
        QVERIFY(c.sent.isEmpty());
        QCOMPARE(c.handler.rfbState(), RfbHandler::Start);
        QCOMPARE(c.errors.size(), 1);
    }

    // Every supported version reaches the message loop, whatever the chunking.
    void completesTheHandshake_data()
    {
        QTest::addColumn<QByteArray>("security");
        QTest::addColumn<QList<QByteArray>>("replies");
        // The same byte serves twice in the replies: as the choice of security type 1 and as the
        // ClientInit message with its shared flag set.
        const QByteArray one(1, '\x01');
        // In 3.3 the server dictates the type as a 32-bit number and the client does not answer
        // it, so the single reply byte here is the ClientInit.
        QTest::newRow("3.3 server-chosen None") << QByteArray("RFB 003.003\n") + QByteArray::fromHex("00000001")
                                                << QList<QByteArray> {"RFB 003.003\n", one};
        // A list of one type, which the client confirms. Version 3.7 sends no security result for
        // None, so ServerInit follows at once; waiting for a result would swallow its first four
        // bytes.
        QTest::newRow("3.7 one type, no result") << QByteArray("RFB 003.007\n") + QByteArray::fromHex("0101")
                                                 << QList<QByteArray> {"RFB 003.007\n", one, one};
        QTest::newRow("3.8 one type (two bytes)")
            << QByteArray("RFB 003.008\n") + QByteArray::fromHex("0101" "00000000")
            << QList<QByteArray> {"RFB 003.008\n", one, one};
        // Types 2, 16 and 1 are offered, and the client has to find type 1 although it comes last.
        // The four zero bytes are the successful security result.
        QTest::newRow("3.8 three types") << QByteArray("RFB 003.008\n") + QByteArray::fromHex("03021001" "00000000")
                                         << QList<QByteArray> {"RFB 003.008\n", one, one};
    }
    void completesTheHandshake()
    {
        QFETCH(QByteArray, security);
        QFETCH(QList<QByteArray>, replies);
        // Chunks of 1 and 3 bytes split fields in the middle, while the large one puts the whole
        // handshake in the buffer at once, so each step must leave the rest for the next.
        for (int chunk : {1, 3, 1 << 20}) {
            RfbTestClient c;
            c.feed(security + serverInit(32, 16, "hello"), chunk);
            QCOMPARE(c.handler.rfbState(), RfbHandler::Streaming);
            // Only the first replies are compared, because the handler sends its own setup
            // messages after ServerInit.
            QCOMPARE(c.sent.mid(0, replies.size()), replies);
            QCOMPARE(c.handler.serverSettings().name, QStringLiteral("hello"));
            QVERIFY(c.errors.isEmpty());
        }
    }

    void refusalsEndTheHandshakeCleanly_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // A type count of zero means refusal: a 32-bit length and the reason text follow, here 4
        // and "busy". The 3.3 row below has the same layout after a 32-bit type of zero.
        QTest::newRow("3.8 no types") << QByteArray("RFB 003.008\n") + QByteArray::fromHex("00" "00000004") + "busy"
                                      << QStringLiteral("busy");
        QTest::newRow("3.3 refused") << QByteArray("RFB 003.003\n") + QByteArray::fromHex("00000000" "00000003") + "bad"
                                     << QStringLiteral("bad");
        QTest::newRow("3.3 password only") << QByteArray("RFB 003.003\n") + QByteArray::fromHex("00000002")
                                           << QStringLiteral("security type 2");
        QTest::newRow("3.8 password only") << QByteArray("RFB 003.008\n") + QByteArray::fromHex("0102")
                                           << QStringLiteral("no supported security type");
        // The type is accepted, but the security result is 1, so a reason follows it, as 3.8
        // prescribes: length 6 and "denied".
        QTest::newRow("3.8 result failed")
            << QByteArray("RFB 003.008\n") + QByteArray::fromHex("0101" "00000001" "00000006") + "denied"
            << QStringLiteral("denied");
        // The announced reason would be almost 4 GB and none of it is sent. The error must be
        // raised without waiting for the text or reserving room for it.
        QTest::newRow("reason length huge") << QByteArray("RFB 003.008\n") + QByteArray::fromHex("00" "FFFFFFFF")
                                            << QStringLiteral("refused");
        QTest::newRow("version 2") << QByteArray("RFB 002.000\n") << QStringLiteral("Unsupported RFB protocol version");
    }
    void refusalsEndTheHandshakeCleanly()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        RfbTestClient c;
        c.feed(bytes, 1 << 20);
        QCOMPARE(c.errors.size(), 1);
        QVERIFY2(c.errors[0].contains(reason), qPrintable(c.errors[0]));
        QVERIFY(c.handler.hasFailed());
        // A valid ServerInit after the refusal must not revive the session. The check below relies
        // on the states being declared in the order they are passed through.
        c.feed(serverInit(32, 16, "x"), 1 << 20); // nothing more is taken
        QVERIFY(c.handler.rfbState() < RfbHandler::StreamingRequest);
    }

    void serverInitCapsAndColours_data()
    {
        QTest::addColumn<QByteArray>("init");
        // The last argument clears the true colour flag; the client does not take colour-mapped
        // servers.
        QTest::newRow("not true colour") << serverInit(32, 16, "x", 0);
        // The name length occupies bytes 20 to 23, after the size (4 bytes) and the pixel format
        // (16). With both outer bytes set to 0x7F it reads 0x7F00007F, or 2130706559 bytes.
        QByteArray longName = serverInit(32, 16, "");
        longName[23] = char(0x7F);
        longName[20] = char(0x7F);
        QTest::newRow("name of 2 GB") << longName;
        // The value fits the 16-bit field, so it is the client's own size cap that refuses it.
        QTest::newRow("40000 pixels wide") << serverInit(40000, 16, "x");
    }
    void serverInitCapsAndColours()
    {
        QFETCH(QByteArray, init);
        RfbTestClient c;
        c.feed(QByteArray("RFB 003.008\n") + QByteArray::fromHex("0101" "00000000"), 1 << 20);
        c.feed(init, 1 << 20);
        QCOMPARE(c.errors.size(), 1);
        // The state does not move on: a refused ServerInit never reaches the message loop.
        QCOMPARE(c.handler.rfbState(), RfbHandler::ClientInit);
    }

    void firstMessagesAfterTheServerInit()
    {
        RfbTestClient c;
        c.feed(QByteArray("RFB 101.000\n") + QByteArray::fromHex("0101" "00000000"), 1 << 20);
        // Drops the version, the type choice and the ClientInit, so that the indices below start
        // at the first message after ServerInit.
        c.sent.clear();
        c.feed(serverInit(1920, 1080, "desk"), 1 << 20);
        QCOMPARE(c.handler.serverSettings().width, uint16_t(1920));
        QCOMPARE(c.buffer.width, uint64_t(1920));
        QCOMPARE(c.sent.size(), 4);
        // Type 2, padding and a count of 7, then one 32-bit number per encoding. The last two
        // carry the compression and quality levels in their low digits; followsTheEncodingOptions
        // shows how they move with the options.
        QCOMPARE(c.sent[0].toHex(), QByteArray("02000007" "00000007" "00000001" "ffffff18" "ffffff20" "ffffff21"
                                               "ffffff09" "ffffffe7"));
        // Type 0 and three padding bytes, then 32 bits per pixel, depth 24, big-endian and true
        // colour. Each channel has a maximum of 255, with shifts 16, 8 and 0, which is why pixels
        // read as 0xRRGGBB in these tests.
        QCOMPARE(c.sent[1].toHex(), QByteArray("0000000020180101" "00ff00ff00ff1008" "00000000"));
        QCOMPARE(c.sent[2], updateRequest(true, 1920, 1080));
        QCOMPARE(c.sent[3].toHex(), QByteArray("fc00000700000000"));
    }

    // The options are read at every change: encodings at once, the pixel
    // format with the next update request, which then asks for everything.
    void followsTheEncodingOptions()
    {
        RfbTestClient c;
        startSession(c);
        // As the options dialog stores them.
        settings::VistrelSettings options;
        // Without CopyRect the entry 00000001 disappears and the count falls from 7 to 6.
        // Compression level 1 gives ffffff01 and quality level 2 gives ffffffe2.
        options.useCopyRect = false;
        options.imageQualityLevel = 2;
        options.imageCompLevel = 1;
        options.use256Colors = true;
        settings::Configuration::instance()->setVistrel(options);
        c.handler.slotUpdateEncoderOptions();
        QCOMPARE(c.sent.value(0).toHex(),
                 QByteArray("02000006" "00000007" "ffffff18" "ffffff20" "ffffff21" "ffffff01" "ffffffe2"));
        c.sent.clear();
        // Sends nothing yet. The update fed next is still in the 32-bit format, as the server has
        // not heard of the change; switching the decoders earlier would misread it.
        c.handler.slotUpdatePixelFormat();
        c.feed(updateHeader(1) + fill(0, 0, 2, 2, 0x102030), 1 << 20);
        QCOMPARE(c.sent.size(), 2);
        // Eight bits per pixel with maxima 7, 7 and 3 at shifts 0, 3 and 6. The pixel 0xC7 used
        // below is binary 11 000 111: full blue, no green, full red.
        QCOMPARE(c.sent[0].toHex(), QByteArray("0000000008080101000700070003000306000000"));
        // Not incremental, because the buffer changes its pixel format and the whole picture has
        // to be sent again.
        QCOMPARE(c.sent[1], updateRequest(false, 64, 48));
        QCOMPARE(c.buffer.pixelFormat.bitsPerPixel, 8u);
        c.feed(updateHeader(1) + rect(0, 0, 2, 2, RfbEncoding::Tight) + QByteArray::fromHex("80C7"), 1 << 20);
        QCOMPARE(c.buffer.getPixel(1, 1), 0xC7u);
        // The settings store is shared by the whole process, so the defaults are put back for the
        // tests that follow.
        settings::Configuration::instance()->setVistrel(settings::VistrelSettings());
    }

    void updateIsDecodedInAnyChunking()
    {
        // The CopyRect body holds the source position (8, 8). Pixel (21, 1) of the target
        // therefore comes from (9, 9), inside the small fill, and is right only if that fill was
        // drawn before the copy.
        const QByteArray update = updateHeader(3) + fill(0, 0, 64, 48, 0x203040) + fill(8, 8, 4, 4, 0xFFEEDD)
                                  + rect(20, 0, 4, 4, RfbEncoding::CopyRect) + QByteArray::fromHex("00080008");
        for (int chunk : {1, 5, 13, 1 << 20}) {
            RfbTestClient c;
            startSession(c);
            c.feed(update, chunk);
            QCOMPARE(c.snapshots.size(), 1);
            QCOMPARE(c.buffer.getPixel(9, 9), 0xFFEEDDu);
            QCOMPARE(c.buffer.getPixel(21, 1), 0xFFEEDDu);
            // One request per update, however many chunks it came in.
            QCOMPARE(c.sent, QList<QByteArray> {updateRequest(true, 64, 48)});
        }
    }

    // Pseudo rectangles count toward the update; LastRect ends it.
    void everyRectangleCountsAndLastRectCompletes()
    {
        RfbTestClient c;
        startSession(c);
        // The cursor position rectangle draws nothing but is the first of the two. If it were not
        // counted, the handler would wait for a third and no snapshot would appear.
        c.feed(updateHeader(2) + rect(0, 0, 0, 0, RfbEncoding::PointerPos) + fill(0, 0, 2, 2, 0x010101), 1 << 20);
        QCOMPARE(c.snapshots.size(), 1);
        // The count 0xFFFF stands for "not known in advance", so only the LastRect rectangle can
        // finish this update.
        c.feed(updateHeader(0xFFFF) + fill(0, 0, 2, 2, 0x020202) + rect(0, 0, 0, 0, RfbEncoding::LastRect), 1 << 20);
        QCOMPARE(c.snapshots.size(), 2);
        QCOMPARE(c.sent.size(), 2);
        QCOMPARE(c.handler.messageStatus(), RfbHandler::AwaitingMessage);
        // The next message is read normally.
        c.feed(updateHeader(1) + fill(0, 0, 2, 2, 0x030303), 1 << 20);
        QCOMPARE(c.snapshots.size(), 3);
        QCOMPARE(c.buffer.getPixel(1, 1), 0x030303u);
    }

    void desktopSizeReallocatesAndAsksForAFullUpdate()
    {
        RfbTestClient c;
        startSession(c);
        QSignalSpy sizes(&c.handler, &RfbHandler::signalDesktopSizeChanged);
        // The new size is carried in the header's width and height, and no body follows. The
        // request must be a full one, since the resized buffer has nothing an incremental update
        // could build on.
        c.feed(updateHeader(1) + rect(0, 0, 1280, 720, RfbEncoding::DesktopSize), 1 << 20);
        QCOMPARE(c.buffer.width, uint64_t(1280));
        QCOMPARE(c.buffer.height, uint64_t(720));
        QCOMPARE(c.sent, QList<QByteArray> {updateRequest(false, 1280, 720)});
        QCOMPARE(sizes.size(), 1);
        // Sizes beyond the cap are ignored without losing the stream.
        c.sent.clear();
        // The fill behind the refused size shows that the handler consumed exactly one header and
        // went on. As the buffer was kept, the request is incremental again.
        c.feed(updateHeader(2) + rect(0, 0, 60000, 60000, RfbEncoding::DesktopSize) + fill(0, 0, 1, 1, 7), 1 << 20);
        QCOMPARE(c.buffer.width, uint64_t(1280));
        QCOMPARE(c.buffer.getPixel(0, 0), 7u);
        QCOMPARE(c.sent, QList<QByteArray> {updateRequest(true, 1280, 720)});
    }

    // A rectangle whose end cannot be found ends the session: the rest of the
    // broken update is never read as messages, and the window reconnects.
    void undecodableRectangleEndsTheSession_data()
    {
        QTest::addColumn<QByteArray>("broken");
        // What a server without zlib sends (compression level 0): raw data
        // that here looks like further updates.
        QByteArray lookAlike;
        for (int i = 0; i < 40; ++i)
            lookAlike += updateHeader(1) + fill(0, 0, 1, 1, 0x00AA00);
        // The bytes 80 06 are a Tight compact length with seven bits per byte, low part first: 0 +
        // 6 * 128 = 768, which is 16 * 16 * 3 bytes of raw pixels. The control byte 0xA0 announces
        // data without zlib, which the client does not decode.
        QTest::newRow("Tight without zlib") << rect(0, 0, 16, 16, RfbEncoding::Tight) + QByteArray(1, '\xA0')
                                                   + QByteArray::fromHex("8006") + lookAlike;
        // Control byte 0x40 says that a filter number follows, and 3 names none of the known
        // filters, so the length of the body cannot be worked out.
        QTest::newRow("unknown filter") << rect(0, 0, 16, 16, RfbEncoding::Tight) + QByteArray::fromHex("4003")
                                               + lookAlike;
        // On the 64x48 screen the rectangle would reach to x = 70 and y = 50.
        QTest::newRow("outside the screen") << fill(60, 40, 10, 10, 0x123456) + lookAlike;
        QTest::newRow("unsupported encoding") << rect(0, 0, 4, 4, RfbEncoding::Hextile) + lookAlike;
    }
    void undecodableRectangleEndsTheSession()
    {
        QFETCH(QByteArray, broken);
        for (int chunk : {7, 1 << 20}) {
            RfbTestClient c;
            startSession(c);
            QSignalSpy reconnect(&c.handler, &RfbHandler::signalReConnect);
            c.feed(updateHeader(3) + fill(0, 0, 2, 2, 0x010203) + broken, chunk);
            // A well-formed update that covers the whole screen. It must be ignored, so pixel (10,
            // 10) is still zero at the end.
            c.feed(updateHeader(1) + fill(0, 0, 64, 48, 0xFF0000), chunk);
            // The first fill was sound, but an update that breaks off is never shown as complete.
            QCOMPARE(c.snapshots.size(), 0);
            QCOMPARE(c.errors.size(), 1);
            QCOMPARE(reconnect.size(), 1);
            QVERIFY(c.sent.isEmpty()); // no update request after the break
            QVERIFY(c.handler.hasFailed());
            QCOMPARE(c.buffer.getPixel(10, 10), 0u);
        }
    }

    void invalidMessageTypeAsksForAFullUpdate()
    {
        RfbTestClient c;
        startSession(c);
        // Type 5 is not a server message the client knows, so its length is unknown too. The
        // handler recovers by asking for the whole screen.
        c.feed(QByteArray::fromHex("05000000"), 1 << 20);
        QCOMPARE(c.sent, QList<QByteArray> {updateRequest(false, 64, 48)});
    }

    void corruptRectangleIsDroppedAndTheClientGoesOn()
    {
        RfbTestClient c;
        startSession(c);
        // Control byte 0x90 announces a JPEG and 0x10 its length of 16. The data is not a JPEG,
        // but as its end is known the handler can step over it and finish the update with an
        // ordinary incremental request.
        c.feed(updateHeader(1) + rect(0, 0, 8, 8, RfbEncoding::Tight) + QByteArray::fromHex("9010") + QByteArray(16, 'x'),
               1 << 20);
        QCOMPARE(c.sent, QList<QByteArray> {updateRequest(true, 64, 48)});
        c.feed(updateHeader(1) + fill(0, 0, 1, 1, 9), 1 << 20);
        QCOMPARE(c.buffer.getPixel(0, 0), 9u);
        // A corrupt body of known length loses only its own rectangle: the
        // rest of the update is drawn and the update completes once.
        c.sent.clear();
        // Control byte 0x00 selects zlib stream 0, and 0x20 is the length of the 32 garbage bytes.
        QByteArray zlibGarbage = rect(0, 8, 8, 8, RfbEncoding::Tight) + QByteArray::fromHex("0020");
        zlibGarbage += QByteArray(32, '\x55');
        for (int chunk : {5, 1 << 20}) {
            // Four rectangles, two of them corrupt. The last fill lands at (20, 20) only if both
            // bad bodies were skipped to the byte.
            c.feed(updateHeader(4) + fill(0, 0, 2, 2, 0x0A0A0A) + rect(8, 0, 8, 8, RfbEncoding::Tight)
                       + QByteArray::fromHex("9010") + QByteArray(16, 'x') + zlibGarbage + fill(20, 20, 2, 2, 0x0B0B0B),
                   chunk);
            QCOMPARE(c.buffer.getPixel(21, 21), 0x0B0B0Bu);
        }
        // One snapshot for each of the first two updates and one for each chunk size in the loop.
        QCOMPARE(c.snapshots.size(), 4);
        QCOMPARE(c.sent, (QList<QByteArray> {updateRequest(true, 64, 48), updateRequest(true, 64, 48)}));
        QVERIFY(c.errors.isEmpty());
    }

    void bellWaitsForFourBytes()
    {
        RfbTestClient c;
        startSession(c);
        // A bell is a single byte without a body. Whatever the handler does with it while no more
        // input is there, the update fed next must be read from its own first byte.
        c.feed(QByteArray::fromHex("02"), 1);
        QCOMPARE(c.handler.messageStatus(), RfbHandler::AwaitingMessage);
        c.feed(updateHeader(1) + fill(0, 0, 1, 1, 5), 1 << 20);
        QCOMPARE(c.buffer.getPixel(0, 0), 5u);
    }

    void serverCutTextIsDeliveredOrSkippedExactly()
    {
        RfbTestClient c;
        startSession(c);
        QSignalSpy texts(&c.handler, &RfbHandler::signalSetClipboardText);
        QByteArray atLimit = QByteArray::fromHex("03000000");
        // Exactly 4 MiB, the longest text that is delivered. One byte more, as in the second
        // message, and the text is dropped.
        wire::putU32(atLimit, 4194304);
        atLimit += QByteArray(4194304, 'a');
        c.feed(atLimit, 65536);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0][0].toString().size(), 4194304);

        QByteArray over = QByteArray::fromHex("03000000");
        wire::putU32(over, 4194305);
        over += QByteArray(4194305, 'b');
        QByteArray next = QByteArray::fromHex("03000000");
        wire::putU32(next, 2);
        next += "ok";
        // The skip has to span many feeds and count exactly 4194305 bytes. The last chunk holds
        // the end of the dropped text together with the next message, so an error of one byte
        // would lose "ok".
        c.feed(over + next, 100000);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[1][0].toString(), QStringLiteral("ok"));
    }

    void colourMapEntriesAreSkipped()
    {
        RfbTestClient c;
        startSession(c);
        // Two entries of three 16-bit channels make 12 bytes to skip. With chunks of 3 bytes the
        // skip is interrupted several times before the update begins.
        c.feed(QByteArray::fromHex("010000000002" "000000000000" "000000000000") + updateHeader(1) + fill(0, 0, 1, 1, 4),
               3);
        QCOMPARE(c.buffer.getPixel(0, 0), 4u);
    }

    void displayListAndViewport()
    {
        RfbTestClient c;
        QCOMPARE(c.handler.getDisplaysCount(), 1);
        startSession(c, true);
        QSignalSpy changed(&c.handler, &RfbHandler::signalViewPortStateChanged);
        // Type 7 with a count of 3, then eight bytes per display beginning with its width and
        // height, here 1920x1080. Chunks of 5 bytes cut through the entries.
        QByteArray three = QByteArray::fromHex("07000000" "00000003");
        for (int i = 0; i < 3; ++i)
            three += QByteArray::fromHex("0780043800000000");
        c.feed(three, 5);
        QCOMPARE(c.handler.getDisplaysCount(), 3);
        QVERIFY(changed.size() >= 1);

        QList<int> cycle;
        for (int i = 0; i < 4; ++i) {
            c.handler.slotSwitchToNextDisplay();
            cycle << c.handler.getViewportState().display;
        }
        // Starting from 0, three displays give four stops: displays are numbered from 1, and after
        // the last one the cycle returns to 0.
        QCOMPARE(cycle, (QList<int> {1, 2, 3, 0}));
        c.handler.setViewPortToDisplay(3);
        c.sent.clear();
        changed.clear();
        // Only three displays exist, so the server is told nothing and display 3 stays selected.
        // The change signal is still emitted, which lets listeners return to the real state.
        c.handler.setViewPortToDisplay(5);
        QVERIFY(c.sent.isEmpty());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(c.handler.getViewportState().display, uint8_t(3));

        // A shorter list while display 3 is shown falls back to display 1.
        c.feed(QByteArray::fromHex("07000000" "00000002" "0780043800000000" "0500040007800000"), 1 << 20);
        QCOMPARE(c.handler.getViewportState().display, uint8_t(1));
        // The fallback is also reported to the server. The fields 4 and 1 are the single display
        // mode and the display number, the same values the server uses in its own message below.
        QCOMPARE(c.sent, QList<QByteArray> {QByteArray::fromHex("FC000008000000040000000100000000")});

        // The server may change the view itself: mode 4 is SingleDisplay, followed by display 2.
        c.feed(QByteArray::fromHex("08000000" "00000004" "00000002" "00000000"), 1 << 20);
        QCOMPARE(c.handler.getViewportState().viewMode, SingleDisplay);
        QCOMPARE(c.handler.getViewportState().display, uint8_t(2));
        QTest::ignoreMessage(QtWarningMsg, "Not implemented ViewMode:  2");
        // A mode the client does not implement is logged, and the selected display stays as it
        // was.
        c.feed(QByteArray::fromHex("08000000" "00000002" "00000000" "00000000"), 1 << 20);
        QCOMPARE(c.handler.getViewportState().display, uint8_t(2));
        // A lost channel discards what the server announced and returns to the initial single
        // display.
        c.handler.slotChannelDisconnected();
        QCOMPARE(c.handler.getViewportState().display, uint8_t(0));
        QCOMPARE(c.handler.getDisplaysCount(), 1);
    }

    void displayMessagesNeedTheExtension()
    {
        RfbTestClient c;
        startSession(c, false);
        // The same message that displayListAndViewport accepts. In a plain 3.8 session it is
        // handled like any unknown type, with a full request and no change to the list.
        c.feed(QByteArray::fromHex("07000000" "00000001" "0780043800000000"), 1 << 20);
        QCOMPARE(c.sent, QList<QByteArray> {updateRequest(false, 64, 48)});
        QCOMPARE(c.handler.getDisplaysCount(), 1);
    }

    void hugeDisplayCountIsRefused()
    {
        RfbTestClient c;
        startSession(c, true);
        // At eight bytes each, this many displays would need about 32 GB. The count is refused
        // before any entry is awaited, and the single request shows that the zero bytes behind it
        // cause no second one.
        c.feed(QByteArray::fromHex("07000000" "FFFFFFFF") + QByteArray(64, '\0'), 1 << 20);
        QCOMPARE(c.sent, QList<QByteArray> {updateRequest(false, 64, 48)});
    }

    // A second handshake replaces the decoders but keeps the screen's buffer.
    void secondHandshakeKeepsTheBuffer()
    {
        RfbTestClient c;
        startSession(c);
        c.handler.slotChannelDisconnected();
        QCOMPARE(c.handler.rfbState(), RfbHandler::Connecting);
        startSession(c);
        QVERIFY(c.buffer.allocated);
        c.feed(updateHeader(1) + fill(0, 0, 64, 48, 0x0A0B0C), 1 << 20);
        // The far corner of the screen, so the new decoders must be working on a buffer of the
        // full size.
        QCOMPARE(c.buffer.getPixel(63, 47), 0x0A0B0Cu);
    }

    void runsOnItsOwnThread()
    {
        RfbPixelBuffer buffer;
        auto* handler = new RfbHandler(&buffer);
        RfbHandlerThread thread;
        thread.adopt(handler);
        QString threadName;
        // A direct connection runs the lambda on the thread that emits the signal, so the name
        // recorded is the handler's own. It is connected before the spy, and Qt calls slots in
        // connection order, so the name is set by the time the spy counts the signal.
        QObject::connect(handler, &RfbHandler::signalSendRfbData, handler,
                         [&threadName](const QByteArray&) { threadName = QThread::currentThread()->objectName(); },
                         Qt::DirectConnection);
        QSignalSpy sent(handler, &RfbHandler::signalSendRfbData);
        thread.start();
        // Queued, so that the slot runs in the event loop of the handler's thread and not on the
        // test's thread.
        QMetaObject::invokeMethod(handler, "slotReceiveFromVncServer", Qt::QueuedConnection,
                                  Q_ARG(QByteArray, QByteArray("RFB 003.008\n")));
        QTRY_COMPARE(sent.size(), 1);
        QCOMPARE(threadName, QStringLiteral("rfb_handler_thread"));
        // The thread has to be stopped before the state is read and the handler deleted, as both
        // happen here on the test's thread. Stopping also returns the handler to Start, and it
        // does not delete it: the test still owns the object.
        thread.stop();
        QCOMPARE(handler->rfbState(), RfbHandler::Start);
        delete handler;
    }
};

KV_TEST_MAIN_CORE(TstRfbHandler)
#include "tst_rfbhandler.moc"
