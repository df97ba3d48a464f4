#pragma once

// Real relay downloads between two temporary folders, "device" and "here",
// for the tests of the transfer pane's users: each download gets a new
// file of the given size, and the relay can be slowed so that a download
// stays running while a test looks at it.

#include "testsupport/LoopbackRelay.h"
#include "transfer/controller/TransferManagerController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class RelayDownloads
{
public:
    using Item = TransferManagerController::TransferItem;

    bool start()
    {
        return m_relay.start() && QDir().mkpath(QDir(m_dir.path()).filePath("device"))
               && QDir().mkpath(QDir(m_dir.path()).filePath("here"));
    }
    QString url() const { return m_relay.url().toString(); }

    // A download of a new device file; a missing source fails.
    Item download(qint64 size, bool exists = true)
    {
        const QString name = QStringLiteral("file%1").arg(++m_files);
        Item item;
        item.type = TransferType::Download;
        item.sourceFolder = QDir(m_dir.path()).filePath("device");
        item.destinationFolder = QDir(m_dir.path()).filePath("here");
        item.sourcePath = QDir(item.sourceFolder).filePath(name);
        item.destinationPath = QDir(item.destinationFolder).filePath(name);
        item.file.name = name;
        item.file.size = size;
        if (exists) {
            QFile file(item.sourcePath);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(int(size), 'x'));
        }
        return item;
    }

    // 64 KiB pieces 50 ms apart: an 8 MiB download runs for seconds.
    void slow(bool on)
    {
        testsupport::LoopbackRelay::Knobs knobs;
        if (on) {
            knobs.chunkBytes = 64 * 1024;
            knobs.chunkDelayMs = 50;
        }
        m_relay.setDownloadKnobs(QString(), knobs);
    }

private:
    QTemporaryDir m_dir;
    testsupport::LoopbackRelay m_relay;
    int m_files = 0;
};
