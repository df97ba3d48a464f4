#pragma once

#include <QByteArray>

namespace common {

// Deflates plain into Qt's qCompress layout (4-byte big-endian length, then
// a zlib stream), readable by qUncompress and inflateQtBlock. The window
// and hash are sized to the input: a message of a few hundred bytes does
// not set up and clear zlib's full 256 KiB of state, and its stream header
// asks the reader for a small window too. A body too short to shrink is
// stored. Inputs of 32 KiB and more come out as qCompress makes them.
QByteArray deflateQtBlock(const QByteArray& plain);

} // namespace common
