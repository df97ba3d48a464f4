#pragma once

#include <QString>

#include <functional>

class QIODevice;
class QObject;

// SHA-256 of installer packages as lowercase hexadecimal text. A package is
// a few hundred megabytes: the GUI thread hands it to a worker with
// sha256OfFileAsync rather than hashing it in one go.
namespace updater {

// Of all data still to be read from an open device; empty text when the
// device is not readable or a read fails.
QString sha256OfDevice(QIODevice* device);
// Of a file; empty text when it cannot be opened or read.
QString sha256OfFile(const QString& path);

// Hashes the file on the global thread pool and calls `done` with the text on
// `context`'s thread; never once `context` is gone.
void sha256OfFileAsync(const QString& path, QObject* context, std::function<void(const QString&)> done);

} // namespace updater
