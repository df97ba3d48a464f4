#pragma once

#include "remote/base/Error.h"
#include "remote/filesys/EntryResolver.h"
#include "remote/filesys/EraseRecords.h"
#include "remote/filesys/FolderCursor.h"
#include "remote/filesys/RemovalList.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <deque>
#include <utility>

namespace remote::filesys {

// Deletes a list of files and folders, each folder with everything below it
// (links are removed as links, never followed). It stops at the first item it
// cannot remove and waits for a decision: retry, or skip (optionally every
// later failure too). A folder is listed whole first, by a removal walk
// (FolderWalk.h); its items are then removed in that order by their names
// in the listed folders, each reached from the one before (FolderCursor.h),
// so however deep the tree, few descriptors are held and no path must name
// an item. A top-level path, and the first item after a decision, is
// reached again from the start through an EntryResolver: with a bound (a
// host's shared folder) an item whose folder was swapped for a link
// meanwhile fails as outside the shared folder and nothing outside is
// touched. Lives on the thread of its task; `cancelled` may be set from any
// thread and ends every loop.
class MultipleItemsDeleter : public QObject
{
    Q_OBJECT
public:
    enum State : qint32 {
        Idle = 0,
        Preparing = 1,
        Prepared = 2,
        Removing = 3,
        WaitingForDecision = 4,
        Cancelled = 5,
        Finished = 6,
    };

    // (path, is-folder)
    using Item = std::pair<QString, bool>;

    // `bound`: empty, or the folder every item is reached from.
    explicit MultipleItemsDeleter(const QStringList& paths, const BoundFolder& bound = BoundFolder());
    ~MultipleItemsDeleter() override;

    // Idle only: builds the removal lists, then sigPrepared.
    void prepareEntries();
    // Prepared only: removes until done (sigFinished) or a failure (sigFailed).
    void startRemoving();
    // The decision after a failure; ignored unless waiting for one.
    void resumeRemoving(bool skip, bool remember);
    void cancel();   // final, with sigCancelled
    void doCancel(); // final, without a signal

    State state() const { return m_state; }
    bool skipsFailures() const { return m_skipFailures; }
    // The failed item while waiting for a decision; empty otherwise.
    Item currentItem() const;
    // The results of the top-level paths once cancelled or finished.
    QList<ItemEraseResult> topLevelDeletionResults() const;

signals:
    void sigPrepared();
    void sigFinished();
    void sigFailed(remote::base::Error error);
    void sigCancelled();

private:
    void doPrepareEntries(const QStringList& paths);
    // Every item below a folder before the folder; the path itself last.
    // Empty when cancelled meanwhile.
    RemovalList postorderList(const QString& path) const;
    base::Error doStartRemoving();
    base::Error removeItem(const RemovalList& list, const RemovalList::Item& item);

    EntryResolver m_entries;
    FolderCursor m_folders;
    std::atomic_bool m_cancelled{false};
    QStringList m_topLevelPaths;
    QList<ItemEraseResult> m_topLevelResults;
    std::deque<RemovalList> m_removalGroups;
    base::Error m_lastError;
    State m_state = Idle;
    bool m_skipFailures = false;
};

} // namespace remote::filesys
