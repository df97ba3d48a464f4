/*
 * Fetches a folder listing page by page and hands over one joined result. askForMore fills the
 * free request slots, and each answer comes back through onPage, which splits a refused range,
 * queues what a short page left out, or stores the entries for join. It then asks again until the
 * announced length is reached. Success, error and abandonment all set m_finished, after which late
 * pages are only counted down so that the listing is dropped once none is out.
 */
#include "filemanager/controller/PagedListing.h"

#include "remote/handler/HandlerNames.h"

#include <QPointer>

#include <algorithm>

using namespace remote::filesys;

namespace {

const QString kEndedEarly = QStringLiteral("The folder listing ended early");

} // namespace

bool isAnswerTooLarge(const remote::base::Error& error)
{
    // The text is compared too, because FAIL alone also stands for other failures, such as the
    // early end reported in this code.
    return error.errorCode() == remote::base::FAIL && error.text() == remote::handler::DATA_ANSWER_TOO_LARGE;
}

PagedListing::PagedListing(std::shared_ptr<FileSysProvider> provider, QString path, Done done, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_path(std::move(path))
    , m_done(std::move(done))
{
}

PagedListing::~PagedListing()
{
    // Pages still out may yet be kept by the provider; nothing is left to wait for them.
    dropListing();
}

void PagedListing::start()
{
    askForMore();
}

void PagedListing::abandon()
{
    m_finished = true;
    m_done = nullptr;
    endWhenIdle(true);
}

void PagedListing::askForMore()
{
    // Until the first page tells the length, one page at a time.
    const int most = lengthKnown() ? kPagesInFlight : 1;
    while (!m_finished && m_inFlight < most) {
        Range range;
        // Repeated ranges lie below m_nextOffset and fill gaps that block joining, so they go
        // first.
        if (!m_again.empty()) {
            range = m_again.front();
            m_again.pop_front();
        } else if (!lengthKnown() && m_nextOffset == 0) {
            range = Range{0, m_pageEntries};
        } else if (lengthKnown() && m_nextOffset < m_listing.total) {
            range = Range{m_nextOffset, std::min(m_pageEntries, m_listing.total - m_nextOffset)};
        } else {
            return;
        }
        // The maximum keeps a repeated range from moving the offset back: after 0 to 999 is
        // refused and split, new ranges still begin at 1000.
        m_nextOffset = std::max(m_nextOffset, range.offset + range.count);
        requestPage(range);
    }
}

void PagedListing::requestPage(Range range)
{
    FileListRequest request;
    request.path = m_path;
    request.offset = range.offset;
    request.count = range.count;
    // Counted before the call, so that an answer delivered inside it finds the count right.
    ++m_inFlight;
    const QPointer<PagedListing> self(this);
    m_provider->fetchFilesEx(request, common::makeCallback<FileListResult>([self, range](const FileListResult& result) {
        if (self)
            self->onPage(range, result);
    }));
}

void PagedListing::onPage(Range range, const FileListResult& result)
{
    --m_inFlight;
    if (m_finished) {
        endWhenIdle(m_deleteWhenIdle);
        return;
    }
    const auto& [page, error] = result;
    // A refused range of 1000 becomes 0 to 499 and 500 to 999, pushed in reverse so that the lower
    // half is asked for first. A single entry cannot be split, so its refusal ends the read as an
    // error.
    if (isAnswerTooLarge(error) && range.count > 1) {
        const quint32 half = range.count / 2;
        m_pageEntries = std::min(m_pageEntries, half);
        m_growing = false;
        m_again.push_front(Range{range.offset + half, range.count - half});
        m_again.push_front(Range{range.offset, half});
        askForMore();
        return;
    }
    if (error.errorCode() != remote::base::OK) {
        finish(result);
        return;
    }
    // The pages of one listing keep its length; another length means the
    // device listed the folder again in between, and the pages do not join.
    const bool first = !lengthKnown();
    // An empty page inside the listing must end the read, since its range would otherwise be
    // queued again without end. An empty folder passes, as offset 0 is not below a total of 0.
    if (page.path.isEmpty() || (!first && page.total != m_listing.total)
        || (page.list.empty() && range.offset < page.total)) {
        finish({FileListResponse(), remote::base::Error(remote::base::FAIL, kEndedEarly)});
        return;
    }
    if (first) {
        m_listing = page;
        m_listing.list.clear();
    }
    const quint32 got = quint32(std::min<std::size_t>(page.list.size(), range.count));
    // The inner minimum prevents unsigned wraparound when a range split before the length was
    // known starts beyond the end. With a total of 2500, a request for 0 to 999 that brings 600
    // entries queues 400 more from offset 600.
    const quint32 wanted = std::min(range.count, m_listing.total - std::min(range.offset, m_listing.total));
    if (got < wanted)
        m_again.push_front(Range{range.offset + got, wanted - got});
    if (got > 0) {
        FileList& entries = m_ahead[range.offset];
        entries.assign(page.list.begin(), page.list.begin() + got);
    }
    join();
    if (m_listing.list.size() >= m_listing.total) {
        m_listing.offset = 0;
        m_listing.requestedCount = 0;
        finish({std::move(m_listing), remote::base::Error()});
        return;
    }
    if (m_growing)
        m_pageEntries = std::min(m_pageEntries * 2, kLargestPageEntries);
    askForMore();
    if (m_inFlight == 0 && !m_finished) // nothing left to ask for, yet entries are missing
        finish({FileListResponse(), remote::base::Error(remote::base::FAIL, kEndedEarly)});
}

void PagedListing::join()
{
    // With 1000 entries joined, a page at 3000 waits until the one at 1000 has brought the count
    // to 3000.
    for (auto next = m_ahead.begin(); next != m_ahead.end() && next->first == m_listing.list.size();
         next = m_ahead.erase(next)) {
        m_listing.list.insert(m_listing.list.end(), std::make_move_iterator(next->second.begin()),
                              std::make_move_iterator(next->second.end()));
    }
}

void PagedListing::finish(const FileListResult& result)
{
    m_finished = true;
    // Must precede the callback: an abandon() made from inside it sets m_deleteWhenIdle, which
    // this call would otherwise reset to false.
    endWhenIdle(false);
    // Taken out first: the one told may abandon this read from inside.
    const Done done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(result);
}

void PagedListing::endWhenIdle(bool andDelete)
{
    m_deleteWhenIdle = andDelete;
    if (m_inFlight > 0)
        return;
    dropListing();
    if (m_deleteWhenIdle)
        deleteLater();
}

void PagedListing::dropListing()
{
    // Reached from both endWhenIdle and the destructor, but the request may go out only once.
    if (m_listingDropped)
        return;
    m_listingDropped = true;
    FileListRequest request;
    request.path = m_path;
    // Only the request matters: one entry keeps the answer small.
    request.count = 1;
    request.clearAfterFetching = true;
    // The callback captures nothing, because the answer may arrive after this object is gone.
    m_provider->fetchFilesEx(request, common::makeCallback<FileListResult>([](const FileListResult&) {}));
}
