#pragma once

#include "remote/filesys/transfer/LockedOpen.h"
#include "remote/filesys/transfer/StreamHasher.h"
#include "remote/filesys/transfer/TempFile.h"

#include <QByteArray>
#include <QtGlobal>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <utility>

namespace remote::filesys {

// What a hashing device has hashed: the digest of its first `bytes` bytes.
class HashingDevice
{
public:
    virtual ~HashingDevice() = default;
    virtual std::pair<QByteArray, qint64> hashState() = 0;
};

// A file device that keeps the SHA-256 of exactly the bytes that pass it:
// a contiguous prefix of the file, from byte 0 up to totalRead(). A part
// read again after a seek back is not hashed twice. Reading takes a shared
// lock, writing an exclusive one, both without waiting (LockedOpen.h), so a
// file that another transfer writes cannot be read or written meanwhile.
// Hashing runs on a StreamHasher thread; the device itself is used by one
// thread. Base is QFile or TempFile.
template <typename Base>
class FileHash : public Base, public HashingDevice
{
public:
    explicit FileHash(const QString& name, QObject* parent = nullptr)
        : Base(name, parent)
        , m_name(name)
    {
    }
    ~FileHash() override { Base::close(); }

    // Read-only with a shared lock. Only a regular file opens: a FIFO, device
    // or socket would never end. With `fixSize` the device reads and reports
    // no more than the size the file has now, however it grows.
    bool openRead(bool fixSize) { return openReadAt(AT_FDCWD, QFile::encodeName(fileName()), 0, fixSize); }
    // The same for the entry `name` of the open folder `folderFd`, opened
    // with `flags` (O_NOFOLLOW, say) too.
    bool openReadAt(int folderFd, const QByteArray& name, int flags, bool fixSize)
    {
        if (Base::isOpen())
            return false;
        qDebug("Opening '%s' for reading", qUtf8Printable(fileName()));
        const int fd = openLockedAt(folderFd, name, O_RDONLY | flags, 0, FileLock::Shared);
        if (fd < 0)
            return failOpen(QString::fromLocal8Bit(std::strerror(errno)));
        struct stat info = {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            return failOpen(QStringLiteral("Not a regular file"));
        }
        if (!Base::open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return false;
        }
        m_readLimit = fixSize ? qint64(info.st_size) : 0;
        m_reportedSize = fixSize ? qint64(info.st_size) : -1;
        resetDigest();
        return true;
    }

    // Read-write with an exclusive lock. A plain file is created when
    // missing (0644 less the umask) and emptied; a TempFile is created
    // exclusively with mode 0600.
    bool openWrite()
    {
        if (Base::isOpen())
            return false;
        int fd;
        if constexpr (std::is_base_of_v<TempFile, Base>) {
            fd = this->createExclusive();
            m_name = Base::fileName();
        } else {
            fd = openLocked(fileName(), O_RDWR | O_CREAT, 0644, FileLock::Exclusive);
        }
        qDebug("Opening '%s' for writing", qUtf8Printable(fileName()));
        if (fd < 0)
            return failOpen(QString::fromLocal8Bit(std::strerror(errno)));
        if (!Base::open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return false;
        }
        // An empty file is left as it is: truncating one makes ext4 write
        // it out when it is closed, a disk flush per small file.
        if (Base::size() != 0)
            Base::resize(0);
        resetDigest();
        return true;
    }

    QString fileName() const override { return m_name; }
    qint64 size() const override { return m_reportedSize >= 0 ? m_reportedSize : Base::size(); }

    bool seek(qint64 pos) override
    {
        if (!Base::seek(pos))
            return false;
        m_seekPosition = pos;
        m_readSinceSeek = 0;
        return true;
    }

    qint64 totalRead() const { return m_totalRead; }
    qint64 readLimit() const { return m_readLimit; }
    void setReadLimit(qint64 limit) { m_readLimit = limit; }
    qint64 reportedSize() const { return m_reportedSize; }
    void setReportedSize(qint64 size) { m_reportedSize = size; }

    std::pair<QByteArray, qint64> hashState() override { return {m_hasher.result(), m_totalRead}; }

    // The digest and hashed byte count of a hashing device; empty and 0 for
    // any other device.
    static std::pair<QByteArray, qint64> getHash(QFileDevice* device)
    {
        if (auto* hashing = dynamic_cast<HashingDevice*>(device))
            return hashing->hashState();
        return {QByteArray(), 0};
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 position = m_seekPosition + m_readSinceSeek;
        if (m_readLimit > 0)
            maxSize = std::min(maxSize, std::max<qint64>(0, m_readLimit - position));
        if (maxSize == 0)
            return 0;
        if (position == m_totalRead)
            return readOnward(data, maxSize);
        const qint64 got = Base::readData(data, maxSize);
        if (got < 0) {
            qDebug("FileHash::readData fails, return: %lld, file_->totalRead: %lld", got, m_totalRead);
            return got;
        }
        // Only bytes that continue the hashed prefix are hashed; a read that
        // starts beyond it (after a seek forward) cannot be.
        const qint64 end = position + got;
        if (end > m_totalRead && position <= m_totalRead) {
            const qint64 fresh = end - m_totalRead;
            m_hasher.addData(data + got - fresh, fresh);
            m_totalRead = end;
        }
        m_readSinceSeek += got;
        return got;
    }

    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 written = Base::writeData(data, size);
        if (written < 0) {
            qDebug("FileHash::writeData fails, return: %lld, file_->totalRead: %lld", written, m_totalRead);
            return written;
        }
        m_hasher.addData(data, written);
        m_totalRead += written;
        return written;
    }

private:
    // A read that continues the hashed prefix: the bytes come from the file
    // once, into the hasher's chunk, and are handed on from there.
    qint64 readOnward(char* data, qint64 maxSize)
    {
        qint64 done = 0;
        while (done < maxSize) {
            qint64 room = 0;
            char* into = m_hasher.room(maxSize - done, room);
            const qint64 got = Base::readData(into, room);
            if (got < 0) {
                qDebug("FileHash::readData fails, return: %lld, file_->totalRead: %lld", got, m_totalRead);
                return done > 0 ? done : got;
            }
            std::memcpy(data + done, into, size_t(got));
            m_hasher.added(got);
            m_totalRead += got;
            m_readSinceSeek += got;
            done += got;
            if (got < room)
                break;
        }
        return done;
    }

    bool failOpen(const QString& reason)
    {
        Base::setErrorString(reason);
        return false;
    }

    void resetDigest()
    {
        m_hasher.reset();
        m_totalRead = 0;
        m_readSinceSeek = 0;
        m_seekPosition = 0;
    }

    QString m_name;
    StreamHasher m_hasher;
    qint64 m_totalRead = 0;
    qint64 m_readSinceSeek = 0;
    qint64 m_seekPosition = 0;
    qint64 m_readLimit = 0;
    qint64 m_reportedSize = -1;
};

using FileHashFile = FileHash<QFile>;
using FileHashTempFile = FileHash<TempFile>;

} // namespace remote::filesys
