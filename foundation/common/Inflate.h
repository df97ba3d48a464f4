#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace common {

enum class InflateResult { Ok, TooShort, DeclaredTooLarge, TooLarge, NoMemory, Damaged };

// Inflates a block in Qt's qCompress layout (4-byte big-endian length, then
// a zlib stream) without trusting it: a declared length above maxBytes is
// refused before any inflating, the output may not pass maxBytes, and the
// stream must end cleanly. out holds the bytes on Ok; zlibStatus, when
// given, the last zlib status.
InflateResult inflateQtBlock(const QByteArray& packed, quint32 maxBytes, QByteArray& out, int* zlibStatus = nullptr);

// The length a qCompress block declares (0 for a block too short to say).
quint32 declaredInflatedSize(const QByteArray& packed);

} // namespace common
