#pragma once

#include "remote/filesys/transfer/FileHash.h"

#include <QByteArray>
#include <QObject>

namespace remote::filesys {

// Reads and hashes the first `offset` bytes of a resumed upload's file, one
// 16 KiB step per event-loop turn, so that the task's thread keeps handling
// its commands meanwhile. Afterwards the device reads on from the offset and
// reports the size of the rest.
class PrerollHelper : public QObject
{
    Q_OBJECT
public:
    PrerollHelper(FileHashFile* device, qint64 offset, QObject* parent = nullptr);

    // False (with a "failed to preroll" debug line) unless the device is
    // open at position 0 and holds at least `offset` bytes.
    bool start();

public slots:
    void abort() { m_aborted = true; }

signals:
    void finished();
    void failed();
    void cancelled();

private:
    void preroll();

    FileHashFile* m_device;
    int m_chunkSize = 16384;
    QByteArray m_buffer;
    qint64 m_left;
    qint64 m_offset;
    qint64 m_savedLimit = 0;
    bool m_aborted = false;
};

} // namespace remote::filesys
