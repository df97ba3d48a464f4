/*
 * Passes file-system requests to the session's provider and reports each answer with the arguments
 * of its request, by signal or through a handler. Callbacks hold a guarded pointer, so answers
 * that come after the manager is gone are dropped. Without a provider a request ends silently,
 * with no signal. Listings have a second route: an answer reported as too large is fetched again
 * in pages, for the latest listing only.
 */
#include "filemanager/controller/FileManager.h"

#include "filemanager/controller/PagedListing.h"

#include <QPointer>

using namespace remote::filesys;

FileManager::FileManager(std::shared_ptr<FileSysProvider> provider, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
{
    // Lets the record types in the signals travel through queued connections.
    registerFileSysMetaTypes();
}

void FileManager::fetchFiles(const QString& path, quint64 requestId)
{
    if (!m_provider)
        return;
    // An earlier listing is not cancelled: its answer is still emitted with its own id, by which
    // receivers can tell it apart. A paged read of it, however, is given up here.
    m_latestListing = requestId;
    if (m_pagedRead)
        m_pagedRead->abandon();
    m_pagedRead.clear();
    const QPointer<FileManager> self(this);
    m_provider->fetchFiles(path, common::makeCallback<FileListResult>([self, path, requestId](const FileListResult& result) {
        if (!self)
            return;
        // If listing 5 turns out too large after listing 6 was asked for, no pages are read for
        // it; its error is emitted as it came.
        if (isAnswerTooLarge(result.second) && requestId == self->m_latestListing)
            self->readInPages(path, requestId);
        else
            emit self->sigFilesFetchResult(path, requestId, result.first, result.second);
    }));
}

void FileManager::readInPages(const QString& path, quint64 requestId)
{
    const QPointer<FileManager> self(this);
    auto* read = new PagedListing(m_provider, path, [self, path, requestId](const FileListResult& result) {
        if (!self)
            return;
        // Abandoned rather than deleted: its call is still running, and it
        // goes once no page of it is out. The signal may start the next listing.
        if (PagedListing* done = self->m_pagedRead.data()) {
            // Cleared before the signal below, so a listing started by a receiver does not find
            // this finished read and abandon it again.
            self->m_pagedRead.clear();
            done->abandon();
        }
        emit self->sigFilesFetchResult(path, requestId, result.first, result.second);
    }, this);
    // Stored before start(), so a result delivered from inside that call finds the read and can
    // abandon it.
    m_pagedRead = read;
    read->start();
}

// The answer goes to this caller alone and sigVolumesReceived is not emitted. An empty handler is
// accepted and the answer dropped.
void FileManager::fetchVolumes(VolumesHandler handler)
{
    if (!m_provider)
        return;
    const QPointer<FileManager> self(this);
    m_provider->fetchVolumes(
        common::makeCallback<VolumeListResult>([self, handler = std::move(handler)](const VolumeListResult& result) {
            if (self && handler)
                handler({result.first, result.second});
        }));
}

void FileManager::fetchVolumes()
{
    if (!m_provider)
        return;
    const QPointer<FileManager> self(this);
    m_provider->fetchVolumes(common::makeCallback<VolumeListResult>([self](const VolumeListResult& result) {
        if (self)
            emit self->sigVolumesReceived(result.first, result.second);
    }));
}

// The provider gets only the path; isDir is carried along for the signal.
void FileManager::deleteFile(const QString& path, bool isDir)
{
    if (!m_provider)
        return;
    const QPointer<FileManager> self(this);
    m_provider->erase(path, common::makeCallback<FileOperationResult>([self, path, isDir](const FileOperationResult& result) {
        if (self)
            emit self->sigFileDeleteResult(path, result.second, isDir);
    }));
}

// overwrite is sent to the provider and repeated in the signal, while isDir is only repeated, so a
// receiver can handle the result without keeping the request.
void FileManager::renameFile(const QString& srcPath, const QString& dstPath, bool overwrite, bool isDir)
{
    if (!m_provider)
        return;
    const QPointer<FileManager> self(this);
    m_provider->rename(srcPath, dstPath, overwrite,
                       common::makeCallback<FileOperationResult>(
                           [self, srcPath, dstPath, overwrite, isDir](const FileOperationResult& result) {
                               if (self)
                                   emit self->sigFileRenameResult(srcPath, dstPath, result.second, overwrite, isDir);
                           }));
}

void FileManager::makeDir(const QString& path, File::Flags flags, File::Permissions permissions)
{
    if (!m_provider)
        return;
    const QPointer<FileManager> self(this);
    m_provider->makeDir(MakeDirRequest{path, flags, permissions},
                        common::makeCallback<FileOperationResult>([self, path](const FileOperationResult& result) {
                            if (self)
                                emit self->sigMakeDirResult(path, result.second);
                        }));
}
