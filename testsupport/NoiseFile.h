#pragma once

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace testsupport {

// Writes `size` bytes of noise to `path`, the same bytes for the same seed
// in every run; false when the file cannot be written.
inline bool writeNoiseFile(const QString& path, int size, quint32 seed)
{
    QRandomGenerator noise(seed);
    QByteArray bytes(size, '\0');
    noise.fillRange(reinterpret_cast<quint32*>(bytes.data()), qsizetype(size / int(sizeof(quint32))));
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace testsupport
