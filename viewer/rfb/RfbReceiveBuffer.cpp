/*
 * Moves the unread tail only when appending; consuming just advances the cursor, or resets it once
 * nothing is left.
 */
#include "viewer/rfb/RfbReceiveBuffer.h"

#include <cstring>

namespace FenViewer {

void RfbReceiveBuffer::append(const char* bytes, size_t n)
{
    if (n == 0)
        return;
    // With 100 bytes stored and 60 read, the 40 unread bytes move to the front and the cursor
    // returns to 0.
    if (mRead > 0 && mRead >= size()) {
        // Each byte is moved at most once per doubling: linear overall.
        const size_t rest = size();
        std::memmove(mStore.data(), mStore.constData() + mRead, rest);
        mStore.resize(static_cast<int>(rest));
        mRead = 0;
    }
    mStore.append(bytes, static_cast<int>(n));
}

void RfbReceiveBuffer::consume(size_t n)
{
    if (n >= size()) {
        clear();
        return;
    }
    mRead += n;
}

void RfbReceiveBuffer::clear()
{
    mStore.resize(0);
    mRead = 0;
}

} // namespace FenViewer
