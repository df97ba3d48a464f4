#pragma once

#include "remote/filesys/FileSysProvider.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// The request layer between a panel controller and the file-system provider
// of its side: each request is one provider call, each result one signal
// carrying the request's own parameters back. Results that arrive after the
// FileManager is gone are dropped. Requests are neither queued nor cancelled
// here, with one exception: a folder whose whole listing the device refuses
// as too large to send is read again in pages (PagedListing) and signalled
// whole, and a newer listing request ends such a read, whose result the panel
// would no longer show. GUI thread only.
class PagedListing;

class FileManager : public QObject
{
    Q_OBJECT
public:
    using VolumesHandler = std::function<void(std::pair<remote::filesys::VolumeList, remote::filesys::Error>)>;

    FileManager(std::shared_ptr<remote::filesys::FileSysProvider> provider, QObject* parent = nullptr);

    void fetchFiles(const QString& path, quint64 requestId);
    void fetchVolumes(VolumesHandler handler);
    void fetchVolumes();
    void deleteFile(const QString& path, bool isDir);
    void renameFile(const QString& srcPath, const QString& dstPath, bool overwrite, bool isDir);
    void makeDir(const QString& path, remote::filesys::File::Flags flags, remote::filesys::File::Permissions permissions);

signals:
    void sigFilesFetchResult(QString queryPath, qulonglong id, remote::filesys::FileListResponse result,
                             remote::filesys::Error err);
    void sigVolumesReceived(remote::filesys::VolumeList volumes, remote::filesys::Error err);
    void sigFileDeleteResult(QString path, remote::filesys::Error err, bool isDir);
    void sigFileRenameResult(QString srcPath, QString dstPath, remote::filesys::Error err, bool overwrite, bool isDir);
    void sigMakeDirResult(QString path, remote::filesys::Error err);

private:
    void readInPages(const QString& path, quint64 requestId);

    std::shared_ptr<remote::filesys::FileSysProvider> m_provider;
    quint64 m_latestListing = 0;
    QPointer<PagedListing> m_pagedRead;
};
