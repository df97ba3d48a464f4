// Data-channel packets: header layout, size checks against the received
// length, sequence numbering and the digest of stress packets.

#include "testsupport/TestMain.h"
#include "viewer/packets/PingPacket.h"
#include "viewer/packets/PongPacket.h"
#include "viewer/packets/ResultStressPacket.h"
#include "viewer/packets/RfbPacket.h"
#include "viewer/packets/StressPacket.h"

#include <QtEndian>

using namespace mdmchannel;

namespace {

// Builds a header with the same writer that the packets use. The buffer has to be at full size
// beforehand, because writeHeader fills it in place and returns 0 for a shorter one. Passing
// another magic gives a header that readers must refuse.
QByteArray header(uint8_t type, uint32_t size, uint64_t sequence, uint16_t magic = PACKET_MAGIC)
{
    QByteArray bytes(PACKET_HEADER_SIZE, '\0');
    PacketHeader h;
    h.magic = magic;
    h.type = type;
    h.size = size;
    h.sequence = sequence;
    h.writeHeader(bytes);
    return bytes;
}

} // namespace

// Most tests feed hand-built bytes to deserialize, or pass a packet through serialize and back.
// Rejections are checked by return value and by the exact critical message. The sequence counters
// outlive a single packet object, so a new test that serializes pings or pongs must come after the
// counting test.
class TestPackets : public QObject
{
    Q_OBJECT

private slots:
    void headerIsLittleEndianOnTheWire()
    {
        const QByteArray bytes = header(3, 0x01020304, 0x1122334455667788ull);
        // Fields lie without padding: 2 bytes of magic, 1 of type, 4 of size and 8 of sequence
        // make 15. Size 0x01020304 therefore appears as 04030201.
        QCOMPARE(bytes.toHex(), QByteArray("75ab03040302018877665544332211"));
        PacketHeader h;
        QCOMPARE(h.readHeader(bytes), 15);
        QCOMPARE(h.size, 0x01020304u);
        QCOMPARE(h.sequence, 0x1122334455667788ull);
        // One byte short is refused in both directions, with 0 in place of the 15 bytes handled.
        QCOMPARE(h.readHeader(bytes.left(14)), 0);
        QByteArray tooShort(14, '\0');
        QCOMPARE(h.writeHeader(tooShort), 0);
    }

    void rfbPacketReading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("data");
        // The critical message that the row must log; an empty string means that none is expected.
        QTest::addColumn<QString>("message");
        const QByteArray body20(20, 'b');
        QTest::newRow("empty body") << header(1, 0, 0) << true << QByteArray() << QString();
        // For this packet size 0 means that no length was given, so all 100 bytes behind the
        // header become data. Ping and pong refuse a size of 0, as a later test shows.
        QTest::newRow("size 0 takes the rest") << header(1, 0, 0) + QByteArray(100, 'r') << true
                                               << QByteArray(100, 'r') << QString();
        QTest::newRow("exact size") << header(1, 20, 0) + body20 << true << body20 << QString();
        // A body longer than announced is refused as well as a shorter one; the surplus is not cut
        // off.
        QTest::newRow("size 10, 20 follow") << header(1, 10, 0) + body20 << false << QByteArray()
                                            << QStringLiteral("Invalid packet size. Expected: 10, real: 20");
        QTest::newRow("size larger than what came") << header(1, 1000000, 0) + body20 << false << QByteArray()
                                                     << QStringLiteral("Invalid packet size. Expected: 1000000, real: 20");
        QTest::newRow("14 bytes") << header(1, 0, 0).left(14) << false << QByteArray()
                                  << QStringLiteral("Invalid packet header.");
        QTest::newRow("magic swapped") << header(1, 0, 0, 0x75AB) << false << QByteArray()
                                       << QStringLiteral("Invalid packet header.");
    }

    void rfbPacketReading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, valid);
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        // The message must be registered before deserialize runs. Qt Test also fails the test if a
        // registered message does not come, so this checks the logging too.
        if (!message.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        RfbPacket packet;
        // Old content shows that a rejected packet leaves data empty and does not keep what an
        // earlier read put there.
        packet.data = "stale";
        QCOMPARE(packet.deserialize(bytes), valid);
        QCOMPARE(packet.isValid(), valid);
        QCOMPARE(packet.data, data);
    }

    void sequenceKeepsItsLow32Bits()
    {
        RfbPacket packet;
        // The header itself carries all 64 bits, as the first test shows; the cut happens when the
        // packet takes the value over: 2^32 + 5 becomes 5.
        QVERIFY(packet.deserialize(header(1, 0, (1ull << 32) + 5)));
        QCOMPARE(packet.sequence, 5ull);
        PingPacket ping;
        QTest::ignoreMessage(QtCriticalMsg, "Invalid packet size. Expected: 3, real: 8");
        QVERIFY(!ping.deserialize(header(2, 3, (1ull << 32) + 7) + QByteArray(8, '\0')));
        QCOMPARE(ping.sequence, 7ull); // kept from the header although rejected
    }

    void fixedBodiesNeedTheirSize_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Announced and real size agree here, yet the packet is refused: a fixed body cannot be
        // empty.
        QTest::newRow("ping size 0") << 2 << header(2, 0, 0) << QStringLiteral("Invalid packet size. Expected: 0, real: 0");
        QTest::newRow("pong size 0 with body") << 3 << header(3, 0, 0) + QByteArray(16, 'p')
                                               << QStringLiteral("Invalid packet size. Expected: 0, real: 16");
        // Here the size check passes with 4 equal to 4, and the second check catches it: a pong
        // needs two 64-bit values, 16 bytes.
        QTest::newRow("pong body too short") << 3 << header(3, 4, 0) + QByteArray(4, 'p')
                                             << QStringLiteral("Invalid packet body. Expected at least: 16, real: 4");
        QTest::newRow("result body too short") << 5 << header(5, 8, 0) + QByteArray(8, 'r')
                                               << QStringLiteral("Invalid packet body. Expected at least: 9, real: 8");
    }

    void fixedBodiesNeedTheirSize()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message));
        // Going through the base class checks that deserialize and isValid reach the concrete
        // packet. The number matches the type byte the row wrote into its header.
        std::unique_ptr<IPacket> packet;
        if (type == 2)
            packet = std::make_unique<PingPacket>();
        else if (type == 3)
            packet = std::make_unique<PongPacket>();
        else
            packet = std::make_unique<ResultStressPacket>();
        QVERIFY(!packet->deserialize(bytes));
        QVERIFY(!packet->isValid());
    }

    // Runs first among the counting tests: nothing else serializes pings or pongs.
    void countersNumberEachClassFromZero()
    {
        PingPacket ping;
        QByteArray first, second;
        QVERIFY(ping.serialize(first));
        // The number is given out by serialize, not by the constructor, so sending the same object
        // twice yields 0 and then 1.
        QCOMPARE(ping.sequence, 0ull);
        QVERIFY(ping.serialize(second));
        QCOMPARE(ping.sequence, 1ull);
        PingPacket read;
        QVERIFY(read.deserialize(second));
        QCOMPARE(read.sequence, 1ull);
        QCOMPARE(read.sendTime, ping.sendTime);

        ping.sendTime = 0x0102030405060708ull;
        const auto pong = ping.factoryPongPacket();
        // The pong takes the number of the ping's latest serialization, which was 1.
        QCOMPARE(pong->pingSequence, 1ull);
        QByteArray pongBytes;
        QVERIFY(pong->serialize(pongBytes));
        // 15 bytes of header and 16 of body. The ping's time starts at offset 15 and its sequence
        // at 23.
        QCOMPARE(pongBytes.size(), 31);
        QCOMPARE(pong->sequence, 0ull); // from the pong counter, not the ping's
        QCOMPARE(qFromLittleEndian<quint64>(pongBytes.constData() + 15), 0x0102030405060708ull);
        QCOMPARE(qFromLittleEndian<quint64>(pongBytes.constData() + 23), 1ull);
        PongPacket back;
        QVERIFY(back.deserialize(pongBytes));
        QCOMPARE(back.pingTime, 0x0102030405060708ull);
        // The 16-byte body is filled by the ping's time and sequence, so the arrival time is not
        // sent. The reader sets its own, which cannot be earlier than the pong's if the clock runs
        // forward.
        QVERIFY(back.arrivalTime >= pong->arrivalTime);
    }

    void rfbPacketWrapsOnceBehindTheHeader()
    {
        const QByteArray payload(16384, 'z');
        const QByteArray bytes = RfbPacket::wrap(payload);
        // 16384 + 15. A second header would show here as 15 more bytes, and in the comparison of
        // the payload below.
        QCOMPARE(bytes.size(), 16399);
        PacketHeader h;
        QCOMPARE(h.readHeader(bytes), 15);
        QCOMPARE(h.type, uint8_t(1));
        QCOMPARE(h.size, 16384u);
        QCOMPARE(h.sequence, 0ull);
        QCOMPARE(bytes.mid(15), payload);
    }

    void stressPacketCarriesItsDigest()
    {
        StressPacket empty;
        empty.generateRandom(0);
        QVERIFY(empty.data.isEmpty());
        // No data still has a digest, that of an empty input, so an empty stress packet can be
        // verified like a full one.
        QCOMPARE(empty.hash, QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha1));
        QByteArray emptyBytes;
        QVERIFY(empty.serialize(emptyBytes));
        QCOMPARE(emptyBytes.size(), 44);

        StressPacket stress;
        stress.generateRandom(300);
        QCOMPARE(stress.data.size(), 300);
        // An empty packet takes 44 bytes, so 300 bytes of data make 344. The size computed in
        // advance has to agree with what serialize writes.
        QCOMPARE(stress.fullSize(), 344u);
        QByteArray bytes;
        QVERIFY(stress.serialize(bytes));
        QCOMPARE(bytes.size(), 344);
        StressPacket read;
        QVERIFY(read.deserialize(bytes));
        QCOMPARE(read.data, stress.data);
        QCOMPARE(read.sequence, stress.sequence);
        // The answer is made from the received packet, so it reports the reader's own digest check
        // and names the sender's sequence.
        const auto result = read.factoryResultStressPacket();
        QVERIFY(result->result);
        QCOMPARE(result->stressSequence, stress.sequence);
        QByteArray resultBytes;
        QVERIFY(result->serialize(resultBytes));
        // 15 bytes of header and 9 of body, the minimum that the size test demands.
        QCOMPARE(resultBytes.size(), 24);
        ResultStressPacket resultRead;
        QVERIFY(resultRead.deserialize(resultBytes));
        QVERIFY(resultRead.result);

        // Flipping one bit of the digest leaves the data and all sizes intact, so only the digest
        // comparison can refuse the packet.
        stress.hash[0] = char(stress.hash.at(0) ^ 1);
        stress.cachedBodySize = -1;
        QVERIFY(stress.serialize(bytes));
        // The size in the message is that of the body: 344 - 15 = 329.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid packet sha1. size: 329");
        StressPacket bad;
        QVERIFY(!bad.deserialize(bytes));
        // A refused packet can still be answered, with a negative result.
        QVERIFY(!bad.factoryResultStressPacket()->result);
        // A body cut short yields empty items and fails the digest.
        QByteArray cut = header(4, 6, 0) + QByteArray("\x00\x00\x00\x09zz", 6);
        // The header announces 6 and 6 bytes follow, so the size check passes. The inner length of
        // 9 has only two bytes behind it, and the failure shows up at the digest.
        QTest::ignoreMessage(QtCriticalMsg, "Invalid packet sha1. size: 6");
        QVERIFY(!bad.deserialize(cut));
    }
};

KV_TEST_MAIN_CORE(TestPackets)
#include "tst_packets.moc"
