#include "remote/filesys/MultipleItemsDeleter.h"

#include "remote/filesys/PathRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace remote::filesys {

MultipleItemsDeleter::MultipleItemsDeleter(const QStringList& paths)
    : m_topLevelPaths(paths)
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
    // A malformed path is one item that fails unremoved; it is never looked
    // up relative to the working folder.
    const QFileInfo top(path);
    if (checkPath(path).errorCode() != base::OK || !top.isDir() || top.isSymLink())
        return RemovalList{Item(path, false)};

    RemovalList result;
    std::deque<Item> stack{Item(path, true)};
    while (!stack.empty()) {
        Item item = std::move(stack.back());
        stack.pop_back();
        if (item.second) {
            QDirIterator entries(item.first, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            while (entries.hasNext() && !m_cancelled) {
                entries.next();
                const QFileInfo info = entries.fileInfo();
                stack.emplace_back(entries.filePath(), info.isDir() && !info.isSymLink());
            }
            if (m_cancelled)
                return RemovalList();
        }
        result.push_front(std::move(item));
    }
    return result;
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
    const base::Error malformed = checkPath(item.first);
    if (malformed.errorCode() != base::OK)
        return malformed;
    if (item.second)
        return QDir().rmdir(item.first) ? base::Error() : base::Error(base::FAIL);
    if (QFile::remove(item.first))
        return base::Error();
    // A read-only file may go once the user may write it; a link's
    // permissions are its target's and stay as they are.
    const QFileInfo info(item.first);
    const QFileDevice::Permissions permissions = QFile::permissions(item.first);
    if (!info.isSymLink() && !(permissions & QFileDevice::WriteUser)
        && QFile::setPermissions(item.first, permissions | QFileDevice::WriteUser) && QFile::remove(item.first)) {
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
