#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace FenViewer {

// The RFB receive buffer: bytes are appended at the back and read through a
// cursor at the front, so consuming a message never moves the rest. The
// unread tail is moved to the start only when the consumed part outgrows it.
class RfbReceiveBuffer
{
public:
    // The store keeps its capacity when emptied, so steady streaming
    // allocates nothing.
    RfbReceiveBuffer() { mStore.reserve(1 << 16); }

    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(mStore.constData()) + mRead; }
    size_t size() const { return static_cast<size_t>(mStore.size()) - mRead; }
    bool isEmpty() const { return size() == 0; }

    void append(const char* bytes, size_t n);
    void append(const QByteArray& bytes) { append(bytes.constData(), static_cast<size_t>(bytes.size())); }
    // Drops n bytes from the front (all of them when fewer are held).
    void consume(size_t n);
    void clear();

private:
    QByteArray mStore;
    size_t mRead = 0;
};

} // namespace FenViewer
