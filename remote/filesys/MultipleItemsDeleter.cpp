#include "remote/filesys/MultipleItemsDeleter.h"

#include "remote/filesys/EntryOperations.h"
#include "remote/filesys/FolderWalk.h"
#include "remote/filesys/PathRules.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote::filesys {

namespace {

// Removes `entry` of the open folder: a file (a link as a link), or a
// folder once it is empty. Whether it may go is for the folder to say (its
// write and search rights, its sticky bit), never for the entry's own mode,
// so a read-only file is removed as it is and one that stays keeps its mode.
base::Error removeEntry(int folder, const QByteArray& entry, bool isFolder)
{
    const bool removed = ::unlinkat(folder, entry.constData(), isFolder ? AT_REMOVEDIR : 0) == 0;
    return removed ? base::Error() : base::Error(base::FAIL);
}

} // namespace

MultipleItemsDeleter::MultipleItemsDeleter(const QStringList& paths, const BoundFolder& bound)
    : m_entries(bound)
    , m_folders(m_entries)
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

RemovalList MultipleItemsDeleter::postorderList(const QString& path) const
{
    // A malformed path, or one that is not a folder, is one item; a malformed
    // one fails unremoved and is never looked up relative to the working folder.
    RemovalList list(path);
    struct stat info;
    const auto [top, error] = m_entries.place(path);
    if (error.errorCode() != base::OK || !statEntry(top, info) || !S_ISDIR(info.st_mode)) {
        list.append({RemovalList::kTopLevel, QByteArray(), false});
        return list;
    }
    // A folder is listed at its second coming in the walk, once all in it
    // was; one that cannot be opened lists nothing and fails when removed.
    // Where the walk cannot go on, the folders it is in still come last,
    // to fail with what is left in them.
    FolderWalk walk(top.folder.get(), top.name);
    std::vector<qint32> within{RemovalList::kTopFolder};
    while (const WalkEntry* entry = walk.next()) {
        if (m_cancelled)
            return RemovalList();
        if (!entry->isDir()) {
            list.append({within.back(), QByteArray(walk.entryName()), false});
        } else if (!entry->done) {
            within.push_back(list.addFolder(within.back(), QByteArray(walk.entryName())));
        } else {
            list.appendFolder(within.back());
            within.pop_back();
        }
    }
    for (; within.size() > 1; within.pop_back())
        list.appendFolder(within.back());
    list.append({RemovalList::kTopLevel, QByteArray(), true});
    return list;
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

base::Error MultipleItemsDeleter::removeItem(const RemovalList& list, const RemovalList::Item& item)
{
    // The path's own fault, or a folder swapped for a link since it was
    // listed, is told; anything else is a failure to remove.
    const auto told = [&list](base::Error error) {
        const bool asItIs = checkPath(list.path()).errorCode() != base::OK || isOutsideSharedFolder(error);
        return asItIs ? error : base::Error(base::FAIL);
    };
    if (item.folder == RemovalList::kTopLevel) {
        const auto [entry, error] = m_entries.place(list.path());
        if (error.errorCode() != base::OK)
            return told(error);
        return removeEntry(entry.folder.get(), entry.name, item.isFolder);
    }
    const auto [folder, error] = m_folders.reach(list, item.folder);
    if (folder < 0)
        return told(error);
    return removeEntry(folder, item.name, item.isFolder);
}

base::Error MultipleItemsDeleter::doStartRemoving()
{
    while (!m_removalGroups.empty() && !m_cancelled) {
        RemovalList& list = m_removalGroups.front();
        while (!list.isEmpty() && !m_cancelled) {
            const RemovalList::Item& item = list.front();
            m_lastError = removeItem(list, item);
            const bool passed = m_lastError.errorCode() == base::OK || m_skipFailures;
            if (!passed) {
                // Nothing is held while waiting: after the decision, whatever
                // changed meanwhile, the next item is reached from the start.
                m_folders.reset();
                return m_lastError;
            }
            if (list.size() == 1)
                m_topLevelResults.append(ItemEraseResult{list.path(), item.isFolder, m_lastError});
            list.popFront();
        }
        if (list.isEmpty()) {
            m_removalGroups.pop_front();
            m_folders.reset();
        }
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
            m_topLevelResults.append(ItemEraseResult{list.path(), list.front().isFolder, m_lastError});
            m_removalGroups.pop_front();
        } else {
            list.popFront();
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
    if (m_state != WaitingForDecision || m_removalGroups.empty() || m_removalGroups.front().isEmpty())
        return Item(QString(), false);
    const RemovalList& list = m_removalGroups.front();
    return Item(list.pathOf(list.front()), list.front().isFolder);
}

QList<ItemEraseResult> MultipleItemsDeleter::topLevelDeletionResults() const
{
    return m_state == Cancelled || m_state == Finished ? m_topLevelResults : QList<ItemEraseResult>();
}

} // namespace remote::filesys
