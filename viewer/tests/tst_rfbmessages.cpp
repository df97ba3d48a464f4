// The client messages are byte-exact against hand-written wire fixtures.
#include "testsupport/TestMain.h"
#include "viewer/rfb/RfbMessages.h"
#include "viewer/rfb/RfbPixelFormats.h"

#include <functional>

using namespace FenViewer;
using namespace FenViewer::RfbMessages;

// Runs a table of message builders through one check. QtTest calls buildsWireBytes_data first,
// then runs buildsWireBytes once per row; each row pairs a lambda that calls a messageData
// function with the bytes it must append. The lambdas travel through the table as QVariant values,
// which is why the std::function type has to be registered as a metatype here, at global scope. A
// separate test looks up the names of message types by number.
Q_DECLARE_METATYPE(std::function<void(QByteArray&)>)


class TstRfbMessages : public QObject
{
    Q_OBJECT
    using Builder = std::function<void(QByteArray&)>;

private slots:
    void buildsWireBytes_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("version 3.8") << Builder([](QByteArray& o) { ProtocolMessageReply::messageData(3, 8, o); })
                                     << QByteArray("RFB 003.008\n");
        QTest::newRow("version 3.3") << Builder([](QByteArray& o) { ProtocolMessageReply::messageData(3, 3, o); })
                                     << QByteArray("RFB 003.003\n");
        QTest::newRow("SetEncodings defaults")
            << Builder([](QByteArray& o) {
                   // Pseudo-encodings are negative numbers sent as unsigned 32-bit words, so the
                   // cast wraps them: -232 goes out as FFFFFF18 and -25 as FFFFFFE7. The header is
                   // type 02, a zero byte and the 16-bit count 0007, which must match the seven
                   // words that follow.
                   SetEncoderClientMessage::messageData({7, 1, uint32_t(-232), uint32_t(-224), uint32_t(-223),
                                                         uint32_t(-247), uint32_t(-25)},
                                                        o);
               })
            << QByteArray::fromHex("02000007" "00000007" "00000001" "FFFFFF18" "FFFFFF20" "FFFFFF21" "FFFFFF09"
                                   "FFFFFFE7");
        // Twenty bytes: type 00 and three padding bytes, then 32 bits per pixel (20), depth 24
        // (18), two flags set to 1, three maxima of 255, shifts 16, 8 and 0, and three padding
        // bytes.
        QTest::newRow("SetPixelFormat 32") << Builder([](QByteArray& o) { SetPixelClientMessage::messageData(rfbPixelFormat32(), o); })
                                           << QByteArray::fromHex("0000000020180101" "00FF00FF00FF1008" "00000000");
        // Here the maxima differ by channel: 7, 7 and 3 with shifts 0, 3 and 6, which fills
        // exactly 3 + 3 + 2 = 8 bits.
        QTest::newRow("SetPixelFormat 8") << Builder([](QByteArray& o) { SetPixelClientMessage::messageData(rfbPixelFormat8(), o); })
                                          << QByteArray::fromHex("0000000008080101000700070003000306000000");
        // The second byte is the incremental flag, 00 for a full update. The area starts at 0,0,
        // and its size is big-endian: 1920 is 0780 and 1080 is 0438.
        QTest::newRow("full update request 1080p")
            << Builder([](QByteArray& o) { SendUpdateRequestClientMessage::messageData(false, 1920, 1080, o); })
            << QByteArray::fromHex("03000000000007800438");
        QTest::newRow("incremental update request")
            << Builder([](QByteArray& o) { SendUpdateRequestClientMessage::messageData(true, 800, 600, o); })
            << QByteArray::fromHex("03010000000003200258");
        QTest::newRow("EnumDisplays") << Builder([](QByteArray& o) { EnumDisplaysMessage::messageData(o); })
                                      << QByteArray::fromHex("FC00000700000000");
        // The word after FC000008 is 4 for SingleDisplay and 0 for AllDisplays in the next row;
        // the display number 2 fills the word behind it.
        QTest::newRow("SetViewMode display 2")
            << Builder([](QByteArray& o) { SetViewModeMessage::messageData(SingleDisplay, o, 2, 0); })
            << QByteArray::fromHex("FC000008" "00000004" "00000002" "00000000");
        QTest::newRow("SetViewMode all") << Builder([](QByteArray& o) { SetViewModeMessage::messageData(AllDisplays, o, 0, 0); })
                                         << QByteArray::fromHex("FC000008000000000000000000000000");
        QTest::newRow("key down a") << Builder([](QByteArray& o) { SendKeyEventClientMessage::messageData(true, 0x61, o); })
                                    << QByteArray::fromHex("0401000000000061");
        QTest::newRow("key up F1") << Builder([](QByteArray& o) { SendKeyEventClientMessage::messageData(false, 0xFFBE, o); })
                                   << QByteArray::fromHex("040000000000FFBE");
        QTest::newRow("pointer right at 300,2000")
            << Builder([](QByteArray& o) { PointerEventClientMessage::messageData(0x04, 300, 2000, o); })
            << QByteArray::fromHex("0504012C07D0");
        // An x of 0x1FFFF does not fit the 16-bit field and must go out as FFFF without spilling
        // into y, which stays 0001.
        QTest::newRow("pointer wheel down, wide values cut")
            << Builder([](QByteArray& o) { PointerEventClientMessage::messageData(0x10, 0x1FFFF, 1, o); })
            << QByteArray::fromHex("0510FFFF0001");
        QTest::newRow("cut text counts UTF-8 bytes")
            << Builder([](QByteArray& o) {
                   // Two characters but three bytes, since U+00E9 encodes as C3 A9; the length
                   // field must therefore read 3. The string is a named local because QStringRef
                   // only points at it and it has to outlive the call.
                   const QString text = QString::fromUtf8("\xC3\xA9!");
                   CutTextEventClientMessage::messageData(QStringRef(&text), o);
               })
            << QByteArray::fromHex("0600000000000003C3A921");
    }
    void buildsWireBytes()
    {
        QFETCH(Builder, build);
        QFETCH(QByteArray, expected);
        QByteArray out("keep");
        build(out);
        QCOMPARE(out.left(4), QByteArray("keep")); // appends, never clears
        QCOMPARE(out.mid(4).toHex(), expected.toHex());
    }

    // Despite the function's name, the numbers are those of messages coming from the server.
    // Unknown numbers give an empty string, both in a gap (5) and just past the highest name
    // checked here (9).
    void namesServerMessages()
    {
        QCOMPARE(ClientMessageTypeToString(0), QStringLiteral("FramebufferUpdate"));
        QCOMPARE(ClientMessageTypeToString(3), QStringLiteral("ServerCutText"));
        QCOMPARE(ClientMessageTypeToString(8), QStringLiteral("SetViewModeReply"));
        QVERIFY(ClientMessageTypeToString(5).isEmpty());
        QVERIFY(ClientMessageTypeToString(9).isEmpty());
    }
};

KV_TEST_MAIN_CORE(TstRfbMessages)
#include "tst_rfbmessages.moc"
