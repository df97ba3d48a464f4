/*
 * Packs a folder tree into a ZIP archive, and unpacks one below an open folder, with QuaZip.
 * packWalk() turns what a FolderWalk finds into entries, lists unreadable files as skipped, and
 * stops on a cancel, an archive error or a passed size limit. Unpacking goes through the archive
 * twice: checkEntries() judges names, count and declared sizes before anything is written, then
 * extractEntry() writes one entry at a time. It does so through an ExtractionTarget, which works
 * from folder descriptors and records what it makes so that a cancel can take it back.
 */
#include "remote/filesys/transfer/FolderArchive.h"

#include "remote/filesys/FolderWalk.h"
#include "remote/filesys/PathRules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtDebug>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>
#include <quazip/quazipnewinfo.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace remote::filesys {

namespace {

constexpr int kChunkBytes = 65536;
constexpr int kReadAttempts = 5;
constexpr int kReadRetryMs = 20;
constexpr int kFolderLevel = Z_DEFAULT_COMPRESSION;
// The fastest deflate level: file data is packed for speed, not for the smallest archive.
constexpr int kFileLevel = 1;

const base::ErrorCode kEmptyArchive = base::ErrorCode(1010);
const base::ErrorCode kBadArchive = base::ErrorCode(1013);

bool openEntry(QuaZipFile& entry, const QuaZipNewInfo& info, int level)
{
    // Negative window bits make zlib write bare deflate data without its own header and trailer,
    // which is the form ZIP entries hold.
    return entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, level, false, -MAX_WBITS, 8,
                      Z_DEFAULT_STRATEGY);
}

// An entry's time and mode as the walk read them: nothing is read by path
// again, where a link might have taken the entry's place.
QuaZipNewInfo entryInfo(const QString& name, const WalkEntry& item)
{
    QuaZipNewInfo info(name);
    info.dateTime = QDateTime::fromMSecsSinceEpoch(item.modified);
    info.setPermissions(QFileDevice::Permissions(item.permissionBits(0)));
    return info;
}

base::Error tooLarge(qint64 limit)
{
    // The message counts in millions of bytes, not in MiB: a limit of 2500000 reads 2.5M.
    return base::Error(base::FILE_TOO_LARGE, QStringLiteral("The archive exceeds size limit (%1M)")
                                                 .arg(QString::number(double(limit) / 1e6, 'f', 1)));
}

// Copies one file into the open entry; false when the walk must stop.
bool copyIntoEntry(QFile& source, QuaZipFile& entry, const QString& name, QStringList& skipped, QIODevice* archive,
                   qint64 sizeLimit, const AbortCheck& isAborted, base::Error& error)
{
    QByteArray buffer(kChunkBytes, Qt::Uninitialized);
    int failures = 0;
    while (!source.atEnd()) {
        if (isAborted()) {
            error = base::Error(base::CANCELED);
            return false;
        }
        const qint64 got = source.read(buffer.data(), buffer.size());
        if (got < 0) {
            // Only failures in a row count, as a good read sets the counter back. A file that
            // keeps failing costs four pauses of 20 ms, 80 ms in all, and is given up at the fifth
            // try. True is returned because one bad file must not end the walk; what was already
            // copied stays in its entry.
            if (++failures == kReadAttempts) {
                skipped.append(name);
                return true;
            }
            QThread::msleep(kReadRetryMs);
            continue;
        }
        failures = 0;
        if (got == 0)
            break;
        if (entry.write(buffer.constData(), got) != got) {
            error = base::Error(base::FAIL,
                                QStringLiteral("Error writing file to ZIP archive (error %1)").arg(entry.getZipError()),
                                entry.getZipError());
            return false;
        }
        // A single large file ends the walk as soon as the archive is over.
        if (archive->size() > sizeLimit) {
            error = tooLarge(sizeLimit);
            return false;
        }
    }
    return true;
}

// ---- unpacking ----------------------------------------------------------

bool isSafeEntryName(const QString& name)
{
    // The length is measured in UTF-8 bytes, so a name with accented letters reaches the limit
    // with fewer characters.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)) || name.toUtf8().size() > kMaxEntryNameBytes)
        return false;
    // Whole path parts are compared: a/../b is refused, while a..b/c passes. Empty parts and
    // single dots pass here and are stepped over in openParent().
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral(".."));
}

// QuaZip refuses to open an archive without entries; its end record tells.
bool holdsNoEntries(QFile* archive)
{
    // The end record has 22 fixed bytes and may be followed by a comment of up to 65535, so it
    // starts within the last 65557 bytes of the file.
    constexpr qint64 kEndRecord = 22;
    constexpr qint64 kMaxComment = 65535;
    const qint64 size = archive->size();
    const bool wasOpen = archive->isOpen();
    // False here means no verdict, not that entries exist: an archive that is too short or cannot
    // be opened is left for QuaZip to report.
    if (size < kEndRecord || (!wasOpen && !archive->open(QIODevice::ReadOnly)))
        return false;
    const qint64 from = std::max<qint64>(0, size - kEndRecord - kMaxComment);
    archive->seek(from);
    const QByteArray tail = archive->readAll();
    // The archive is handed back open or closed as it came. An open one is set to its start, not
    // to its former position.
    if (wasOpen)
        archive->seek(0);
    else
        archive->close();
    // The search runs from the end because the same bytes may also occur earlier, inside packed
    // data.
    const int at = tail.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (at < 0 || at + kEndRecord > tail.size())
        return false;
    // The two counts, in total and on this disk, are little-endian: bytes 01 02 give 1 + 2 * 256 =
    // 513. uchar keeps bytes above 127 from turning negative.
    const auto byte = [&tail, at](int i) { return uchar(tail.at(at + i)); };
    return (byte(10) | byte(11) << 8) == 0 && (byte(8) | byte(9) << 8) == 0;
}

base::Error zipError(const QString& format, int code)
{
    return base::Error(base::FAIL, format.arg(code), code);
}

// Refuses the archive before anything is written.
base::Error checkEntries(QuaZip& zip, qint64 archiveSize)
{
    const int count = zip.getEntriesCount();
    if (count < 0)
        return zipError(QStringLiteral("Unable to extract files from ZIP archive (error %1)"), zip.getZipError());
    if (count == 0)
        return base::Error(kEmptyArchive, QStringLiteral("ZIP archive is empty"));
    if (count > kMaxArchiveEntries)
        return base::Error(kBadArchive, QStringLiteral("The ZIP archive holds too many entries (%1)").arg(count));
    // The smaller of a fixed ceiling and a multiple of the archive's own size applies, so a small
    // archive may not announce a huge content. An archive size of 0 is counted as 1 to keep the
    // limit above zero.
    const qint64 byteLimit = std::min(kMaxUnpackedBytes, kMaxUnpackRatio * std::max<qint64>(archiveSize, 1));
    qint64 unpacked = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return zipError(QStringLiteral("Unable to extract files from ZIP archive (error %1)"), zip.getZipError());
        if (!isSafeEntryName(info.name))
            return base::Error(kBadArchive, QStringLiteral("Invalid entry name in ZIP archive: '%1'")
                                                .arg(QString(info.name).replace(QChar(0), QStringLiteral("\\0"))));
        // The declared size is unsigned and 64 bits wide. Cutting it to one above the ceiling
        // keeps the conversion from going negative and still puts that single entry over the
        // limit. The sum cannot run away either, as the loop ends once it passes byteLimit.
        unpacked += qint64(std::min<quint64>(info.uncompressedSize, quint64(kMaxUnpackedBytes) + 1));
        if (unpacked > byteLimit)
            return base::Error(kBadArchive, QStringLiteral("The ZIP archive unpacks to more than %1 bytes").arg(byteLimit));
    }
    // The loop also ends when moving on fails; the error code tells that from the regular end of
    // the list.
    if (zip.getZipError() != UNZ_OK)
        return zipError(QStringLiteral("Unable to extract files from ZIP archive (error %1)"), zip.getZipError());
    return base::Error();
}

// Writes below one folder without following a link: every folder of a path
// is opened relative to its parent with O_NOFOLLOW. Remembers what it made.
class ExtractionTarget
{
public:
    // Takes the descriptor of the open folder `root`.
    ExtractionTarget(int rootFd, const QString& root)
        : m_root(root)
        , m_rootFd(rootFd)
    {
    }
    ~ExtractionTarget()
    {
        if (m_rootFd >= 0)
            ::close(m_rootFd);
    }

    bool isOpen() const { return m_rootFd >= 0; }

    // The descriptor of the folder that holds `parts` (all but the last),
    // made where missing; -1 with errno on failure. The caller closes it.
    int openParent(const QStringList& parts, int depth)
    {
        // Works on a duplicate, so the caller can close the result in every case, also at depth 0
        // where it is the root itself.
        int fd = ::dup(m_rootFd);
        QString relative;
        for (int i = 0; i < depth && fd >= 0; ++i) {
            const QByteArray part = QFile::encodeName(parts.at(i));
            if (part.isEmpty() || part == ".")
                continue;
            // For a/b/c.txt at depth 2 this makes and enters a, then a/b. The relative path is
            // kept just for m_created; the calls below use one name and its parent's descriptor.
            relative += (relative.isEmpty() ? QString() : QStringLiteral("/")) + parts.at(i);
            if (::mkdirat(fd, part.constData(), 0755) == 0)
                m_created.push_back(relative + QLatin1Char('/'));
            else if (errno != EEXIST) {
                ::close(fd);
                return -1;
            }
            // An existing name is accepted by mkdirat() whatever it is. This open decides: a link
            // or a plain file in that place fails, and the loop ends with -1.
            const int next = ::openat(fd, part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            const int error = errno;
            ::close(fd);
            // close() may change errno, so the value from openat() is put back for the caller's
            // message.
            errno = error;
            fd = next;
        }
        return fd;
    }

    // A new or emptied regular file; never a link.
    int createFile(int parentFd, const QStringList& parts)
    {
        const QByteArray leaf = QFile::encodeName(parts.last());
        // O_EXCL separates a file made here from one that was there before. Only the former goes
        // into m_created, so removeCreated() does not delete a file that existed already.
        int fd = ::openat(parentFd, leaf.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            m_created.push_back(parts.join(QLatin1Char('/')));
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        // Without O_CREAT, as the name is known to exist; if it has vanished meanwhile, the call
        // fails.
        return ::openat(parentFd, leaf.constData(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    }

    // Removes what this extraction made, deepest first.
    void removeCreated()
    {
        // Folders are recorded before what is put into them, so going backwards empties them
        // first: a/b.txt goes before a/. A folder that holds something else as well is not empty
        // and stays.
        for (auto it = m_created.rbegin(); it != m_created.rend(); ++it) {
            const QString relative = it->endsWith(QLatin1Char('/')) ? it->chopped(1) : *it;
            const QByteArray name = QFile::encodeName(relative);
            ::unlinkat(m_rootFd, name.constData(), it->endsWith(QLatin1Char('/')) ? AT_REMOVEDIR : 0);
        }
        m_created.clear();
    }

    // For messages only; files and folders are reached through descriptors, not through this path.
    QString pathOf(const QString& name) const { return QDir::cleanPath(m_root + QLatin1Char('/') + name); }

private:
    QString m_root;
    int m_rootFd;
    // Paths relative to the root in the order they were made; a trailing slash marks a folder.
    std::vector<QString> m_created;
};

void setTimes(int fd, const QDateTime& modified)
{
    if (!modified.isValid())
        return;
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_NOW;
    const qint64 ms = modified.toMSecsSinceEpoch();
    times[1].tv_sec = time_t(ms / 1000);
    times[1].tv_nsec = long((ms % 1000) * 1000000);
    // Division rounds toward zero, so times before 1970 can leave a negative rest, which
    // futimens() refuses. For -1500 ms, -1 s and -500000000 ns become -2 s and 500000000 ns, the
    // same moment.
    if (times[1].tv_nsec < 0) {
        times[1].tv_sec -= 1;
        times[1].tv_nsec += 1000000000;
    }
    ::futimens(fd, times);
}

QString fileError(const QString& format, const QString& path, int error)
{
    return format.arg(path, QString::fromLocal8Bit(std::strerror(error))).arg(error);
}

// Extracts the current entry; false when the walk must stop.
bool extractEntry(QuaZip& zip, ExtractionTarget& target, base::Error& last)
{
    QuaZipFileInfo64 info;
    const bool hasInfo = zip.getCurrentFileInfo(&info);
    const QString name = info.name;
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly)) {
        last = base::Error(base::FAIL, QStringLiteral("Failed to open file '%1' in ZIP archive (error %2)")
                                           .arg(name).arg(entry.getZipError()),
                           entry.getZipError());
        return false;
    }
    QStringList parts = name.split(QLatin1Char('/'));
    // A trailing slash marks a folder and leaves an empty last part: a/b/ splits into a, b and
    // nothing. With that part gone, openParent() goes through all parts and returns the folder
    // itself; for a file it stops one part earlier.
    const bool isFolder = name.endsWith(QLatin1Char('/'));
    if (isFolder)
        parts.removeLast();
    const QString path = target.pathOf(name);
    const int parentFd = target.openParent(parts, isFolder ? parts.size() : parts.size() - 1);
    if (parentFd < 0) {
        last = base::Error(base::IO_FAILURE, QStringLiteral("Couldn't create directory path: '%1'").arg(name), errno);
        return true;
    }
    if (isFolder) {
        if (hasInfo)
            setTimes(parentFd, info.dateTime);
        ::close(parentFd);
        return true;
    }
    const int fd = target.createFile(parentFd, parts);
    // Saved before close(), which may overwrite it.
    const int openError = errno;
    ::close(parentFd);
    if (fd < 0) {
        last = base::Error(base::IO_FAILURE,
                           fileError(QStringLiteral("Error opening file '%1' for writing: %2 (%3)"), path, openError),
                           openError);
        return false;
    }
    QByteArray buffer(kChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = entry.read(buffer.data(), buffer.size());
        if (got < 0) {
            last = base::Error(base::FAIL, QStringLiteral("Error reading file '%1' from ZIP archive (error %2)")
                                               .arg(path).arg(entry.getZipError()),
                               entry.getZipError());
            break;
        }
        if (got == 0)
            break;
        qint64 done = 0;
        // write() may take less than it was given: of 65536 bytes it may accept 40000, and the
        // next round offers the other 25536. An interrupted call is repeated, and a write of 0
        // bytes is treated as EIO so that the loop cannot spin.
        while (done < got) {
            const ssize_t written = ::write(fd, buffer.constData() + done, size_t(got - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                const int error = written < 0 ? errno : EIO;
                last = base::Error(
                    base::IO_FAILURE,
                    fileError(QStringLiteral("Error writing file '%1' when extracting from ZIP archive: %2 (%3)"), path,
                              error),
                    error);
                break;
            }
            done += written;
        }
        // The inner break left just the write loop; this one ends the entry after a write error.
        if (done < got)
            break;
    }
    if (hasInfo)
        setTimes(fd, info.dateTime);
    ::close(fd);
    entry.close();
    // Closing a fully read entry compares its checksum, so damaged data may show up only now. An
    // error already in last is kept.
    if (entry.getZipError() != UNZ_OK && last.errorCode() == base::OK)
        last = base::Error(base::FAIL, QStringLiteral("Error reading file '%1' from ZIP archive (error %2)")
                                           .arg(path).arg(entry.getZipError()),
                           entry.getZipError());
    return true;
}

} // namespace

namespace {

// Packs what the walk finds below the folder; entry names start with the
// folder's own name.
base::Error packWalk(FolderWalk& walk, const QString& folderPath, QuaZip& zip, QStringList& skipped, qint64 sizeLimit,
                     const AbortCheck& isAborted)
{
    const QString parent = QFileInfo(folderPath).path();
    // The folder's own name must stay in the entry names. For /home/docs the parent /home has 5
    // characters, so /home/docs/a.txt is cut to /docs/a.txt and, without its slash, gives
    // docs/a.txt.
    const int prefix = parent == QLatin1String("/") ? 0 : parent.size();
    QIODevice* archive = zip.getIoDevice();
    while (const WalkEntry* item = walk.next()) {
        if (isAborted())
            return base::Error(base::CANCELED);
        QString name = item->path.mid(prefix);
        if (name.startsWith(QLatin1Char('/')))
            name.remove(0, 1);
        // One per round: the archive can have a single entry open at a time, and the destructor
        // closes a folder's entry at continue.
        QuaZipFile entry(&zip);
        if (item->isDir()) {
            if (!openEntry(entry, entryInfo(name + QLatin1Char('/'), *item), kFolderLevel))
                return base::Error(base::FAIL,
                                   QStringLiteral("Error creating folder in archive (error %1)").arg(entry.getZipError()),
                                   entry.getZipError());
            continue;
        }
        // Only regular files are packed; a FIFO or device must not block the
        // walk, and a link that leads nowhere the walk may go is left out.
        const int fd = walk.openFile();
        QFile source;
        if (fd < 0 || !source.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            if (fd >= 0)
                ::close(fd);
            // The source is opened before its archive entry, so a file skipped here leaves no
            // empty entry behind.
            skipped.append(name);
            continue;
        }
        if (!openEntry(entry, entryInfo(name, *item), kFileLevel))
            return base::Error(base::FAIL,
                               QStringLiteral("Error adding file to ZIP archive (error %1)").arg(entry.getZipError()),
                               entry.getZipError());
        base::Error error;
        if (!copyIntoEntry(source, entry, name, skipped, archive, sizeLimit, isAborted, error))
            return error;
        entry.close();
        // Closing flushes what the compressor still held, so the archive can pass the limit only
        // now, above all with small files.
        if (archive->size() > sizeLimit)
            return tooLarge(sizeLimit);
    }
    // An archive without a folder that could not be read would pass for
    // the whole.
    return walk.failure();
}

} // namespace

std::pair<base::Error, QStringList> zipFolder(const QString& folderPath, QFile* archive, qint64 sizeLimit,
                                              const AbortCheck& isAborted, const BoundFolder& bound)
{
    QStringList skipped;
    const QString cleanPath = QDir::cleanPath(folderPath);
    FolderWalk walk(cleanPath, true, bound);
    // Asked before the archive is created, so a refused folder writes nothing into it.
    if (walk.startsOutsideBound())
        return {outsideSharedFolder(), skipped};
    QuaZip zip(archive);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return {base::Error(base::IO_FAILURE,
                            QStringLiteral("Unable to create ZIP archive (error %1)").arg(zip.getZipError()),
                            archive->error()),
                skipped};
    const QString name = QDir(cleanPath).dirName() + QLatin1Char('/');
    {
        // The block ends the entry's life before packWalk() opens the next one. Writing the folder
        // itself first also gives an empty folder an archive with one entry, which
        // extractArchive() would otherwise refuse as empty.
        QuaZipFile entry(&zip);
        if (!openEntry(entry, QuaZipNewInfo(name, cleanPath), kFolderLevel))
            return {base::Error(base::FAIL,
                                QStringLiteral("Error creating folder in ZIP archive (%1)").arg(entry.getZipError())),
                    skipped};
    }
    base::Error error = packWalk(walk, cleanPath, zip, skipped, sizeLimit, isAborted);
    // Closing writes the ZIP directory and runs after a failed walk too. Its own error is reported
    // only if the walk had none, so the first cause is kept.
    zip.close();
    if (error.errorCode() == base::OK && zip.getZipError() != ZIP_OK)
        error = base::Error(base::IO_FAILURE,
                            QStringLiteral("Unable to create ZIP archive (error %1)").arg(zip.getZipError()),
                            archive->error());
    return {error, skipped};
}

// Packs into an archive the caller has opened and must close, so several folders can share one. No
// entry for the folder itself is added here, but the names still begin with its name, as in
// docs/a.txt.
base::Error zipFolderContent(const QString& folderPath, QuaZip& zip, QStringList& skipped, qint64 sizeLimit,
                             const AbortCheck& isAborted, const BoundFolder& bound)
{
    const QString cleanPath = QDir::cleanPath(folderPath);
    FolderWalk walk(cleanPath, true, bound);
    if (walk.startsOutsideBound())
        return outsideSharedFolder();
    return packWalk(walk, cleanPath, zip, skipped, sizeLimit, isAborted);
}

base::Error extractArchive(const QString& folder, QFile* archive, const AbortCheck& isAborted)
{
    const int fd = ::open(QFile::encodeName(QDir::cleanPath(folder)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failed open passes -1 on; the other overload turns that into an error once the archive has
    // passed its checks. It works on a duplicate, so the descriptor is still closed here.
    const base::Error result = extractArchive(fd, folder, archive, isAborted);
    if (fd >= 0)
        ::close(fd);
    return result;
}

base::Error extractArchive(int folderFd, const QString& folder, QFile* archive, const AbortCheck& isAborted)
{
    const qint64 archiveSize = archive->size();
    // Asked first, since QuaZip would report an archive without entries as one it cannot open, and
    // the caller would lose the distinct error code.
    if (holdsNoEntries(archive))
        return base::Error(kEmptyArchive, QStringLiteral("ZIP archive is empty"));
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return zipError(QStringLiteral("Unable to open ZIP archive (error %1)"), zip.getZipError());
    const base::Error refused = checkEntries(zip, archiveSize);
    if (refused.errorCode() != base::OK)
        return refused;
    // The target closes its descriptor when it goes, so it gets a copy and the caller keeps
    // folderFd.
    ExtractionTarget target(folderFd >= 0 ? ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0) : -1, QDir::cleanPath(folder));
    if (!target.isOpen())
        return base::Error(base::IO_FAILURE, QStringLiteral("Couldn't create directory path: '%1'").arg(folder), errno);
    base::Error last;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        // Checked between entries, so a large file is written to its end before a cancel takes
        // effect. The cleanup then covers whole entries.
        if (isAborted()) {
            target.removeCreated();
            return base::Error(base::CANCELED);
        }
        if (!extractEntry(zip, target, last))
            break;
    }
    return last;
}

} // namespace remote::filesys
