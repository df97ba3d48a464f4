#pragma once

#include "remote/filesys/FileSysProvider.h"

#include <QObject>

#include <deque>
#include <functional>
#include <map>
#include <memory>

// Reads one folder's listing in pages, for a folder whose whole listing the
// device would not send in one answer: the pages share a token of their own,
// so the device lists the folder once and cuts every page out of that one
// listing. Once the first page has told the length, two pages are asked for
// at a time, so that the device cuts the next while this side reads the
// last. A page the device refuses as too large is asked for again in two
// halves, and so are the entries a short page left out. The result is the
// whole listing, as one answer would have brought it (offset 0, every
// entry), or the first error; it comes once, on the GUI thread. Once read,
// or when the object goes before the end, the device is told to drop its
// listing. GUI thread only.
class PagedListing : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const remote::filesys::FileListResult&)>;

    // Entries asked for in the first page; pages double from there until the
    // device first refuses one as too large, and never pass the largest.
    static constexpr quint32 kFirstPageEntries = 1000;
    static constexpr quint32 kLargestPageEntries = 16000;
    static constexpr int kPagesInFlight = 2;

    PagedListing(std::shared_ptr<remote::filesys::FileSysProvider> provider, QString path, Done done,
                 QObject* parent = nullptr);
    ~PagedListing() override;

    void start();

private:
    // Entries [offset, offset + count) of the listing.
    struct Range
    {
        quint32 offset = 0;
        quint32 count = 0;
    };

    bool lengthKnown() const { return !m_listing.path.isEmpty(); }
    void askForMore();
    void requestPage(Range range);
    void onPage(Range range, const remote::filesys::FileListResult& result);
    // Moves the pages that follow the joined entries onto them.
    void join();
    void finish(const remote::filesys::FileListResult& result);
    void dropDeviceListing();

    std::shared_ptr<remote::filesys::FileSysProvider> m_provider;
    QString m_path;
    QString m_token;
    Done m_done;
    // The joined entries from offset 0 on, with the first page's path,
    // length and the rest of its header.
    remote::filesys::FileListResponse m_listing;
    // Pages that arrived ahead of the joined entries, by offset.
    std::map<quint32, remote::filesys::FileList> m_ahead;
    // Ranges asked for again, before any new one.
    std::deque<Range> m_again;
    quint32 m_nextOffset = 0; // the first entry not asked for yet
    int m_inFlight = 0;
    quint32 m_pageEntries = kFirstPageEntries;
    bool m_growing = true;
    bool m_deviceHoldsListing = false;
    bool m_finished = false;
};

// Whether a listing failed only because its answer was too large to send.
bool isAnswerTooLarge(const remote::base::Error& error);
