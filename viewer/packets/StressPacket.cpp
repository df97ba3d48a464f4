/*
 * Makes, sends and checks random payloads for testing the channel. generateRandom() fills and
 * hashes the data, serialize() streams data, hash and flag behind the envelope, and deserialize()
 * on the other side hashes the data again and compares. factoryResultStressPacket() turns the
 * outcome into the answer.
 */
#include "viewer/packets/StressPacket.h"

#include "viewer/packets/ResultStressPacket.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QtGlobal>

#include <cstring>
#include <mutex>

namespace mdmchannel {

std::atomic<uint64_t> StressPacket::counter{0};

QByteArray StressPacket::streamBody() const
{
    QByteArray body;
    QDataStream stream(&body, QIODevice::WriteOnly);
    // Writer and reader pin the same stream version, so the layout does not shift with the Qt
    // release. Each array takes a 4-byte length plus its bytes: 100 data bytes give 104 + 24 + 1 =
    // 129.
    stream.setVersion(QDataStream::Qt_5_12);
    stream << data << hash << qint8(flag);
    return body;
}

uint32_t StressPacket::bodySize() const
{
    // The size is known only by streaming the whole body, so it is kept. serialize() measures
    // afresh and does not rely on the kept value.
    if (cachedBodySize < 0)
        cachedBodySize = int32_t(streamBody().size());
    return uint32_t(cachedBodySize);
}

bool StressPacket::serialize(QByteArray& out) const
{
    sequence = counter.fetch_add(1);
    const QByteArray body = streamBody();
    cachedBodySize = int32_t(body.size());
    const bool ok = writeEnvelope(out, uint32_t(body.size()));
    std::memcpy(out.data() + PACKET_HEADER_SIZE, body.constData(), size_t(body.size()));
    return ok;
}

bool StressPacket::deserialize(const QByteArray& in)
{
    cachedBodySize = -1;
    data.clear();
    hash.clear();
    uint32_t size = 0;
    if (!readEnvelope(in, size) || !checkSize(in, size))
        return false;
    cachedBodySize = int32_t(size);
    const QByteArray body = in.mid(PACKET_HEADER_SIZE);
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_5_12);
    qint8 readFlag = 0;
    stream >> data >> hash >> readFlag;
    flag = readFlag;
    // The sequence is already set at this point, so the answer can still name the packet that
    // failed.
    if (QCryptographicHash::hash(data, QCryptographicHash::Sha1) != hash) {
        qCritical("Invalid packet sha1. size: %d", int(size));
        valid = false;
        return false;
    }
    valid = true;
    return true;
}

void StressPacket::generateRandom(unsigned short wanted)
{
    // The process-wide generator of Qt, seeded once from the wall clock.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    static std::once_flag seeded;
    std::call_once(seeded, [] { qsrand(uint(QDateTime::currentMSecsSinceEpoch() * 1000)); });
    data.clear();
    data.reserve(wanted);
    // Records the requested count on this side only; it is not streamed, so deserialize() leaves
    // it alone.
    length = wanted;
    for (unsigned i = 0; i < wanted; ++i)
        data.append(char((qrand() & 0xFF) ^ 0x80));
    QT_WARNING_POP
    calcHashByData();
}

void StressPacket::calcHashByData()
{
    hash = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

std::unique_ptr<ResultStressPacket> StressPacket::factoryResultStressPacket() const
{
    auto result = std::make_unique<ResultStressPacket>();
    result->stressSequence = sequence;
    // Call this after deserialize(): valid starts out true, so a packet that was never read would
    // report success.
    result->result = isValid();
    return result;
}

} // namespace mdmchannel
