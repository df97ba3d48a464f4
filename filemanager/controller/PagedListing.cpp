#include "filemanager/controller/PagedListing.h"

#include "foundation/common/Identifiers.h"
#include "remote/handler/HandlerNames.h"

#include <QPointer>

#include <algorithm>

using namespace remote::filesys;

bool isAnswerTooLarge(const remote::base::Error& error)
{
    return error.errorCode() == remote::base::FAIL && error.text() == remote::handler::DATA_ANSWER_TOO_LARGE;
}

PagedListing::PagedListing(std::shared_ptr<FileSysProvider> provider, QString path, Done done, QObject* parent)
    : QObject(parent)
    , m_provider(std::move(provider))
    , m_path(std::move(path))
    , m_token(common::createUniqueIdShort())
    , m_done(std::move(done))
{
}

PagedListing::~PagedListing()
{
    dropDeviceListing();
}

void PagedListing::start()
{
    requestPage();
}

void PagedListing::requestPage()
{
    FileListRequest request;
    request.path = m_path;
    request.token = m_token;
    // The first page lists the folder afresh; the others come from that listing.
    request.refresh = m_listing.path.isEmpty();
    request.offset = quint32(m_listing.list.size());
    request.count = m_pageEntries;
    const QPointer<PagedListing> self(this);
    m_provider->fetchFilesEx(request, common::makeCallback<FileListResult>([self](const FileListResult& result) {
        if (self)
            self->onPage(result);
    }));
}

void PagedListing::onPage(const FileListResult& result)
{
    if (m_finished)
        return;
    const auto& [page, error] = result;
    if (isAnswerTooLarge(error) && m_pageEntries > 1) {
        m_deviceHoldsListing = true; // the page was cut from the device's listing before it was refused
        m_pageEntries /= 2;
        m_growing = false;
        requestPage();
        return;
    }
    if (error.errorCode() != remote::base::OK) {
        finish(result);
        return;
    }
    m_deviceHoldsListing = true;
    const bool first = m_listing.path.isEmpty();
    // The pages of one listing keep its length; another length means the
    // device listed the folder again in between, and the pages do not join.
    if (page.path.isEmpty() || (!first && page.total != m_listing.total)
        || (page.list.empty() && m_listing.list.size() < page.total)) {
        finish({FileListResponse(), remote::base::Error(remote::base::FAIL, QStringLiteral("The folder listing ended early"))});
        return;
    }
    if (first) {
        m_listing = page;
    } else {
        m_listing.list.insert(m_listing.list.end(), std::make_move_iterator(page.list.begin()),
                              std::make_move_iterator(page.list.end()));
    }
    if (m_listing.list.size() >= m_listing.total) {
        m_listing.offset = 0;
        m_listing.requestedCount = 0;
        finish({std::move(m_listing), remote::base::Error()});
        return;
    }
    if (m_growing)
        m_pageEntries = std::min(m_pageEntries * 2, kLargestPageEntries);
    requestPage();
}

void PagedListing::finish(const FileListResult& result)
{
    m_finished = true;
    dropDeviceListing();
    if (m_done)
        m_done(result);
}

void PagedListing::dropDeviceListing()
{
    if (!m_deviceHoldsListing)
        return;
    m_deviceHoldsListing = false;
    FileListRequest request;
    request.path = m_path;
    request.token = m_token;
    // Only the request matters: one entry keeps the answer small.
    request.count = 1;
    request.clearAfterFetching = true;
    m_provider->fetchFilesEx(request, common::makeCallback<FileListResult>([](const FileListResult&) {}));
}
