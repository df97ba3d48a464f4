#pragma once

#include "remote/filesys/FileSysProvider.h"

#include <QObject>

#include <deque>
#include <functional>
#include <map>
#include <memory>

// Reads one folder's listing in pages, for a folder whose whole listing the
// device would not send in one answer. The pages are asked for as that
// answer was (no token, no refresh, in the device's order), so the device
// cuts them out of the listing it kept when it made the refused answer, or
// lists the folder once if it kept none. Once the first page has told the
// length, two pages are asked for at a time, so that the device cuts the
// next while this side reads the last. A page the device refuses as too
// large is asked for again in two halves, and so are the entries a short
// page left out. The result is the whole listing, as one answer would have
// brought it (offset 0, every entry), or the first error; it comes once, on
// the GUI thread. At the end, and after abandon() once no page is out, the
// device and this side's provider are told to drop the listing, so that no
// page of it is left to answer a later read. GUI thread only.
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
    // Ends the read without a result; the object deletes itself once the
    // pages still out have come back.
    void abandon();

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
    // Once no page is out: drops the listing, and with `andDelete` the object.
    void endWhenIdle(bool andDelete);
    void dropListing();

    std::shared_ptr<remote::filesys::FileSysProvider> m_provider;
    QString m_path;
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
    bool m_finished = false;
    bool m_listingDropped = false;
    bool m_deleteWhenIdle = false;
};

// Whether a listing failed only because its answer was too large to send.
bool isAnswerTooLarge(const remote::base::Error& error);
