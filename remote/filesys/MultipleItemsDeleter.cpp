#include "remote/filesys/MultipleItemsDeleter.h"

#include "remote/filesys/EntryOperations.h"
#include "remote/filesys/PathRules.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

QString childPath(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

MultipleItemsDeleter::MultipleItemsDeleter(const QStringList& paths, const QString& bound)
    : m_entries(bound)
    , m_topLevelPaths(paths)
{
    static const int registered = qRegisterMetaType<base::Error>("remote::base::Error");
    Q_UNUSED(registered)
}

MultipleItemsDeleter::~MultipleItemsDeleter()
{
    doCancel();
}

void MultipleItemsDeleter::prepareEntries()
{
    if (m_state != Idle)
        return;
    m_state = Preparing;
    doPrepareEntries(std::exchange(m_topLevelPaths, {}));
    if (m_cancelled)
        return;
    m_state = Prepared;
    emit sigPrepared();
}

void MultipleItemsDeleter::doPrepareEntries(const QStringList& paths)
{
    for (const QString& path : paths) {
        RemovalList list = postorderList(path);
        if (m_cancelled) {
            m_removalGroups.clear();
            return;
        }
        m_removalGroups.push_back(std::move(list));
    }
}

MultipleItemsDeleter::RemovalList MultipleItemsDeleter::postorderList(const QString& path) const
{
    // A malformed path, or one that is not a folder, is one item; a malformed
    // one fails unremoved and is never looked up relative to the working folder.
    struct stat info;
    const auto [top, error] = m_entries.place(path);
    if (error.errorCode() != base::OK || !statEntry(top, info) || !S_ISDIR(info.st_mode))
        return RemovalList{Item(path, false)};

    RemovalList result;
    std::deque<Item> stack{Item(path, true)};
    while (!stack.empty()) {
        Item item = std::move(stack.back());
        stack.pop_back();
        if (item.second && !stackEntries(item.first, stack))
            return RemovalList();
        result.push_front(std::move(item));
    }
    return result;
}

bool MultipleItemsDeleter::stackEntries(const QString& folder, std::deque<Item>& stack) const
{
    // A folder that cannot be opened lists nothing; it fails when removed.
    const auto [fd, error] = m_entries.openFolder(folder);
    if (!fd.isOpen())
        return !m_cancelled;
    for (const QByteArray& name : entryNames(fd.get())) {
        if (m_cancelled)
            break;
        struct stat info;
        const bool isFolder =
            ::fstatat(fd.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
        stack.emplace_back(childPath(folder, QFile::decodeName(name)), isFolder);
    }
    return !m_cancelled;
}

void MultipleItemsDeleter::startRemoving()
{
    if (m_state != Prepared)
        return;
    m_state = Removing;
    const base::Error result = doStartRemoving();
    if (m_cancelled)
        return;
    if (result.errorCode() != base::OK) {
        m_state = WaitingForDecision;
        emit sigFailed(result);
    } else {
        m_state = Finished;
        emit sigFinished();
    }
}

base::Error MultipleItemsDeleter::removeItem(const Item& item) const
{
    const auto [entry, error] = m_entries.place(item.first);
    if (error.errorCode() != base::OK) {
        // The path's own fault, or a folder swapped for a link since it was listed.
        const bool told = checkPath(item.first).errorCode() != base::OK || isOutsideSharedFolder(error);
        return told ? error : base::Error(base::FAIL);
    }
    const int folder = entry.folder.get();
    const char* name = entry.name.constData();
    if (item.second)
        return ::unlinkat(folder, name, AT_REMOVEDIR) == 0 ? base::Error() : base::Error(base::FAIL);
    if (::unlinkat(folder, name, 0) == 0)
        return base::Error();
    // A read-only file may go once the user may write it; a link's
    // permissions are its target's and stay as they are.
    struct stat info;
    if (statEntry(entry, info) && !S_ISLNK(info.st_mode) && !(info.st_mode & S_IWUSR)
        && ::fchmodat(folder, name, (info.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW) == 0
        && ::unlinkat(folder, name, 0) == 0) {
        return base::Error();
    }
    return base::Error(base::FAIL);
}

base::Error MultipleItemsDeleter::doStartRemoving()
{
    while (!m_removalGroups.empty() && !m_cancelled) {
        RemovalList& list = m_removalGroups.front();
        while (!list.empty() && !m_cancelled) {
            const Item& item = list.front();
            m_lastError = removeItem(item);
            const bool passed = m_lastError.errorCode() == base::OK || m_skipFailures;
            if (!passed)
                return m_lastError;
            if (list.size() == 1)
                m_topLevelResults.append(ItemEraseResult{item.first, item.second, m_lastError});
            list.pop_front();
        }
        if (list.empty())
            m_removalGroups.pop_front();
    }
    return base::Error();
}

void MultipleItemsDeleter::resumeRemoving(bool skip, bool remember)
{
    if (m_state != WaitingForDecision || m_skipFailures || m_removalGroups.empty())
        return;
    if (skip) {
        RemovalList& list = m_removalGroups.front();
        if (list.size() == 1) {
            m_topLevelResults.append(ItemEraseResult{list.front().first, list.front().second, m_lastError});
            m_removalGroups.pop_front();
        } else {
            list.pop_front();
        }
    }
    if (m_removalGroups.empty()) {
        m_state = Finished;
        emit sigFinished();
        return;
    }
    m_state = Prepared;
    m_skipFailures = remember;
    startRemoving();
}

void MultipleItemsDeleter::cancel()
{
    doCancel();
    emit sigCancelled();
}

void MultipleItemsDeleter::doCancel()
{
    m_state = Cancelled;
    m_cancelled = true;
}

MultipleItemsDeleter::Item MultipleItemsDeleter::currentItem() const
{
    if (m_state != WaitingForDecision || m_removalGroups.empty() || m_removalGroups.front().empty())
        return Item(QString(), false);
    return m_removalGroups.front().front();
}

QList<ItemEraseResult> MultipleItemsDeleter::topLevelDeletionResults() const
{
    return m_state == Cancelled || m_state == Finished ? m_topLevelResults : QList<ItemEraseResult>();
}

} // namespace remote::filesys
