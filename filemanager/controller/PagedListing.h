#pragma once

#include "remote/filesys/FileSysProvider.h"

#include <QObject>

#include <functional>
#include <memory>

// Reads one folder's listing in pages, for a folder whose whole listing the
// device would not send in one answer: the pages share a token of their own,
// so the device lists the folder once and cuts every page out of that one
// listing. A page the device refuses as too large is asked for again with
// half as many entries. The result is the whole listing, as one answer would
// have brought it (offset 0, every entry), or the first error; it comes once,
// on the GUI thread. Once read, or when the object goes before the end, the
// device is told to drop its listing. GUI thread only.
class PagedListing : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const remote::filesys::FileListResult&)>;

    // Entries asked for in the first page; pages double from there until the
    // device first refuses one as too large, and never pass the largest.
    static constexpr quint32 kFirstPageEntries = 1000;
    static constexpr quint32 kLargestPageEntries = 16000;

    PagedListing(std::shared_ptr<remote::filesys::FileSysProvider> provider, QString path, Done done,
                 QObject* parent = nullptr);
    ~PagedListing() override;

    void start();

private:
    void requestPage();
    void onPage(const remote::filesys::FileListResult& result);
    void finish(const remote::filesys::FileListResult& result);
    void dropDeviceListing();

    std::shared_ptr<remote::filesys::FileSysProvider> m_provider;
    QString m_path;
    QString m_token;
    Done m_done;
    remote::filesys::FileListResponse m_listing;
    quint32 m_pageEntries = kFirstPageEntries;
    bool m_growing = true;
    bool m_deviceHoldsListing = false;
    bool m_finished = false;
};

// Whether a listing failed only because its answer was too large to send.
bool isAnswerTooLarge(const remote::base::Error& error);
