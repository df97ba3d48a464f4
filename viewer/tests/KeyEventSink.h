/*
 * Picks key and pointer events out of captured messages and turns them into comparable values.
 * Both length and type byte must fit, so each list entry has to hold exactly one message; others
 * are skipped.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// Decodes the RFB KeyEvent and PointerEvent messages a test captured.
struct SentKey {
    bool down = false;
    quint32 keysym = 0;
    bool operator==(const SentKey& o) const { return down == o.down && keysym == o.keysym; }
};
struct SentPointer {
    quint8 mask = 0;
    int x = 0;
    int y = 0;
    bool operator==(const SentPointer& o) const { return mask == o.mask && x == o.x && y == o.y; }
};

// Bytes 00 00 FF 0D give 0xFF0D. The quint8 casts stop bytes above 0x7F from sign-extending, and
// at + 3 must lie inside m.
inline quint32 be32(const QByteArray& m, int at)
{
    return (quint32(quint8(m[at])) << 24) | (quint32(quint8(m[at + 1])) << 16) | (quint32(quint8(m[at + 2])) << 8)
           | quint32(quint8(m[at + 3]));
}

inline QList<SentKey> keysOf(const QList<QByteArray>& messages)
{
    QList<SentKey> keys;
    for (const QByteArray& m : messages)
        if (m.size() == 8 && m[0] == 4)
            keys.append({m[1] != 0, be32(m, 4)});
    return keys;
}

inline QList<SentPointer> pointersOf(const QList<QByteArray>& messages)
{
    QList<SentPointer> pointers;
    // Bytes 05 01 01 2C 00 0A give mask 1, x 300, y 10.
    for (const QByteArray& m : messages)
        if (m.size() == 6 && m[0] == 5)
            pointers.append({quint8(m[1]), (quint8(m[2]) << 8) | quint8(m[3]), (quint8(m[4]) << 8) | quint8(m[5])});
    return pointers;
}
