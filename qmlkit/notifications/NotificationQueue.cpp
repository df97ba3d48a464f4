/*
 * Keeps notifications waiting under their ids until a consumer takes them out by id, category,
 * predicate or importance. push lets a newcomer replace waiting entries of its category, then
 * announces it; the extracting methods hand ownership to the caller without running any actions.
 * remove and removeByCategory only post a request, which the two slots carry out later from the
 * event loop, activating the actions with ON_REMOVED. m_lock guards m_entries, and the queue's
 * signals go out after it is released, so listeners can call back in.
 */
#include "qmlkit/notifications/NotificationQueue.h"

#include "qmlkit/notifications/NotificationLogText.h"

#include <QDebug>
#include <QJSEngine>
#include <QMutexLocker>
#include <QQmlEngine>

#include <vector>

namespace ui {

// The one queue shared through this holder; instanceAsJsExtention calls init() before it uses
// get().
NotificationQueueHolder<NotificationQueue> notificationQueue;

namespace {
const char* const kModule = "Qml.Notifications";
}

NotificationQueue::NotificationQueue(QObject* parent)
    : QObject(parent)
{
    // Comes before the connections so that the argument types are known to Qt by the time a queued
    // signal has to copy them.
    registerMetaTypes();
    // Queued, so a deletion runs from the event loop of the queue's thread and not inside
    // remove(). A caller on another thread, or within an action handler, returns at once; without
    // a running event loop the entry stays.
    connect(this, &NotificationQueue::deleteByIdPending, this, &NotificationQueue::slot_deleteById,
            Qt::QueuedConnection);
    connect(this, &NotificationQueue::deleteByCategoryPending, this, &NotificationQueue::slot_deleteCategory,
            Qt::QueuedConnection);
}

// Queued connections and string-based lookups find a type by its spelled name, so several types
// are registered both with and without the ui:: prefix. Registering the same pair again is
// harmless, which lets both the constructor and instanceAsJsExtention call this.
void NotificationQueue::registerMetaTypes()
{
    qRegisterMetaType<NotificationId>("NotificationId");
    qRegisterMetaType<ActionId>("ActionId");
    qRegisterMetaType<NotificationId>("ui::NotificationId");
    qRegisterMetaType<ActionId>("ui::ActionId");
    qRegisterMetaType<NotificationAction*>("NotificationAction*");
    qRegisterMetaType<NotificationAction*>("ui::NotificationAction*");
    qRegisterMetaType<NotificationAction::ActivationReason>("NotificationAction::ActivationReason");
    qRegisterMetaType<NotificationAction::ActivationReason>("ui::NotificationAction::ActivationReason");
    qRegisterMetaType<NotificationAction::Specialization>("NotificationAction::Specialization");
    qRegisterMetaType<QList<NotificationAction*>>("QList<NotificationAction*>");
    qRegisterMetaType<Notification*>("Notification*");
    qRegisterMetaType<Notification*>("ui::Notification*");
    qRegisterMetaType<Notification::Type>("Notification::Type");
    qRegisterMetaType<Notification::Capability>("Notification::Capability");
    qRegisterMetaType<Notification::Capabilities>("Notification::Capabilities");
    qRegisterMetaType<Notification::Capabilities>("ui::Notification::Capabilities");
    qRegisterMetaType<NotificationAction::sptr>("NotificationAction::sptr");
    qRegisterMetaType<NotificationAction::sptr>("ui::NotificationAction::sptr");
    qRegisterMetaType<Notification::sptr>("Notification::sptr");
    qRegisterMetaType<Notification::sptr>("ui::Notification::sptr");
    qRegisterMetaType<NotificationQueue*>("NotificationQueue*");
}

int NotificationQueue::count() const
{
    QMutexLocker lock(&m_lock);
    return int(m_entries.size());
}

// Less means less important. Higher priority wins, then the higher type value, then the lower id:
// with equal priority and type, 7 is less than 4, so id 4 leaves the queue first. Ids are unique
// in the map, so two waiting entries do not tie.
bool NotificationQueue::notificationLessPredicate(const Entry& a, const Entry& b)
{
    if (a.first != b.first)
        return a.first < b.first;
    if (a.second->type() != b.second->type())
        return a.second->type() < b.second->type();
    return a.second->notificationId() > b.second->notificationId();
}

// Dereferences both owners, so the map must not hold a null entry while it is being compared.
bool NotificationQueue::_notificationLessPredicate(const Map::value_type& a, const Map::value_type& b)
{
    return notificationLessPredicate(*a.second, *b.second);
}

// Returns false, with nothing added, for a null notification or an id that is still waiting once
// replacement is done. Pushing the same notification twice is therefore refused when its category
// is empty; with a category, the second push first evicts the waiting copy and then adds it
// afresh.
bool NotificationQueue::push(const Notification::sptr& pNotification, int priority)
{
    if (!pNotification)
        return false;
    bool replacedAny = false;
    bool added = false;
    const NotificationId id = pNotification->notificationId();
    {
        QMutexLocker lock(&m_lock);
        const QString category = pNotification->replaceCategory();
        // An empty category means no replacement; without this test all uncategorised
        // notifications would push each other out.
        if (!category.isEmpty()) {
            // The ids are collected first because action handlers run in the next loop and may
            // change m_entries, which would break an iteration over it.
            std::vector<NotificationId> same;
            for (const auto& [waitingId, entry] : m_entries) {
                if (entry->second->replaceCategory() == category)
                    same.push_back(waitingId);
            }
            for (NotificationId waitingId : same) {
                auto it = m_entries.find(waitingId);
                if (it == m_entries.end())
                    continue; // a handler took it out already
                // Taken out before its actions run, so a handler no longer finds it in the queue,
                // while this local owner keeps it alive until the handlers are done. They run with
                // m_lock held, so one that calls back into the queue on this thread locks it
                // again, and m_lock has to be recursive for that.
                OwnedEntry taken = std::move(it->second);
                m_entries.erase(it);
                taken->second->activateAllActions(NotificationAction::ON_REPLACED_BY_THE_SAME_CATEGORY);
                replacedAny = true;
                qDebug() << "Notification" << waitingId << "it has been implicitly removed due to replacement by"
                         << id;
            }
        }
        if (m_entries.find(id) == m_entries.end()) {
            m_entries.emplace(id, std::make_unique<Entry>(priority, pNotification));
            added = true;
        }
    }
    // Sent after the new entry is in, so listeners do not see the gap: if one of three waiting
    // entries is replaced, count() reads 3 both here and at the second countChanged below,
    // provided nothing else touches the queue.
    if (replacedAny)
        emit countChanged();
    if (!added)
        return false;

    qDebug() << "New notification has been pushed:";
    qDebug() << "Notification ID:" << id;
    qDebug() << "Notification type:" << enumToString(pNotification->type());
    qDebug() << "Notification replaceCategory:" << pNotification->replaceCategory();
    qDebug() << "Notification message:" << pNotification->message();
    qDebug() << "Notification detailed message:" << pNotification->detailedMessage();
    qDebug() << "Notification priority level:" << priority;
    qDebug() << "Notification capability flags:" << flagsToString(pNotification->capabilities());
    qDebug() << "Notification has action buttons:" << (pNotification->actionCount() > 0 ? "true" : "false");
    // A directly connected listener may extract the entry during this signal, so it can be gone
    // again by the time countChanged is sent.
    emit onNotificationAdded(id);
    emit countChanged();
    return true;
}

Notification::sptr NotificationQueue::push(Notification::Type type, const QString& message)
{
    return push(type, message, QString(), Notification::Capabilities(Notification::DEFAULT), QString(), 0);
}

Notification::sptr NotificationQueue::push(Notification::Type type, const QString& message,
                                           const QString& subMessage)
{
    return push(type, message, subMessage, Notification::Capabilities(Notification::DEFAULT), QString(), 0);
}

// Passing a category, even an empty one, switches the capabilities from DEFAULT to
// NOT_DISPLACEABLE. Use the full overload to combine a category with other capabilities.
Notification::sptr NotificationQueue::push(Notification::Type type, const QString& message,
                                           const QString& subMessage, const QString& replaceCategory)
{
    return push(type, message, subMessage, Notification::Capabilities(Notification::NOT_DISPLACEABLE),
                replaceCategory, 0);
}

// The returned holder is empty when the push was refused, so callers should test it before use.
Notification::sptr NotificationQueue::push(Notification::Type type, const QString& message,
                                           const QString& subMessage, Notification::Capabilities capabilities,
                                           const QString& replaceCategory, int priority)
{
    Notification::sptr notification = createNotificationHolder(type, message, subMessage, capabilities,
                                                               replaceCategory);
    return push(notification, priority) ? notification : Notification::sptr();
}

// Gives null on refusal: the callers pass a temporary holder that ends with their statement, so a
// raw pointer to a refused notification could not be relied on.
Notification* NotificationQueue::pushForQml(const Notification::sptr& notification, int priority)
{
    return push(notification, priority) ? notification.get() : nullptr;
}

bool NotificationQueue::push(Notification* notification, int priority)
{
    return push(Notification::sptr::hold(notification), priority);
}

// The int from QML is cast as it is; a value with no enum key shows up as UndefinedEnums in the
// push log.
Notification* NotificationQueue::push(int type, const QString& message)
{
    return pushForQml(createNotificationHolder(Notification::Type(type), message, QString(),
                                               Notification::DEFAULT, QString()), 0);
}

Notification* NotificationQueue::push(int type, const QString& message, const QString& subMessage)
{
    return pushForQml(createNotificationHolder(Notification::Type(type), message, subMessage,
                                               Notification::DEFAULT, QString()), 0);
}

Notification* NotificationQueue::push(int type, const QString& message, const QString& subMessage,
                                      const QString& replaceCategory)
{
    return pushForQml(createNotificationHolder(Notification::Type(type), message, subMessage,
                                               Notification::NOT_DISPLACEABLE, replaceCategory), 0);
}

Notification* NotificationQueue::push(int type, const QString& message, const QString& subMessage,
                                      int capabilities, const QString& replaceCategory, int priority)
{
    return pushForQml(createNotificationHolder(Notification::Type(type), message, subMessage,
                                               Notification::Capabilities(capabilities), replaceCategory),
                      priority);
}

// Covers waiting entries only: an id that a consumer has extracted gives false. The answer may be
// out of date as soon as the lock is released.
bool NotificationQueue::contains(quint64 id) const
{
    QMutexLocker lock(&m_lock);
    return m_entries.find(id) != m_entries.end();
}

// Takes no lock and only posts the request, so contains(id) can still be true right after this
// returns.
void NotificationQueue::remove(quint64 id)
{
    emit deleteByIdPending(id);
}

void NotificationQueue::removeByCategory(const QString& category)
{
    emit deleteByCategoryPending(category);
}

NotificationAction::sptr NotificationQueue::createActionHolder(const QString& name,
                                                               NotificationAction::Specialization specialization,
                                                               bool autoCloseOnActivated,
                                                               const QVariantMap& additionalParams)
{
    return NotificationAction::instance(name, specialization, autoCloseOnActivated, additionalParams);
}

Notification::sptr NotificationQueue::createNotificationHolder(Notification::Type type, const QString& message,
                                                               const QString& detailedMessage,
                                                               Notification::Capabilities capabilities,
                                                               const QString& replaceCategory)
{
    return Notification::sptr(new Notification(type, message, detailedMessage, capabilities, replaceCategory));
}

NotificationAction* NotificationQueue::createAction(const QString& name, int specialization,
                                                    bool autoCloseOnActivated, const QVariantMap& additionalParams)
{
    // Made for QML: the engine owns it until a notification holds it.
    auto* action = new NotificationAction(name, NotificationAction::Specialization(specialization),
                                          autoCloseOnActivated, additionalParams);
    QQmlEngine::setObjectOwnership(action, QQmlEngine::JavaScriptOwnership);
    return action;
}

Notification* NotificationQueue::createNotification(int type, const QString& message,
                                                    const QString& detailedMessage, int capabilities,
                                                    const QString& replaceCategory)
{
    auto* notification = new Notification(Notification::Type(type), message, detailedMessage,
                                          Notification::Capabilities(capabilities), replaceCategory);
    // Until something else holds it, garbage collection may delete the object once script drops
    // its last reference.
    QQmlEngine::setObjectOwnership(notification, QQmlEngine::JavaScriptOwnership);
    return notification;
}

// The pointer is borrowed: it stays valid only while some holder keeps the action alive. The same
// goes for getNotificationObject.
NotificationAction* NotificationQueue::getActionObject(const NotificationAction::sptr& action)
{
    return action.get();
}

Notification* NotificationQueue::getNotificationObject(const Notification::sptr& notification)
{
    return notification.get();
}

// Returns a copy and leaves the entry waiting. An unknown id gives priority 0 with an empty
// holder; test the holder, because 0 is also the priority of ordinary pushes.
NotificationQueue::Entry NotificationQueue::getNotification(NotificationId id) const
{
    QMutexLocker lock(&m_lock);
    auto it = m_entries.find(id);
    return it == m_entries.end() ? Entry{0, {}} : *it->second;
}

// The map is keyed by id, not by importance, so this scans all entries. The caller must hold
// m_lock and check for an empty map first, since the result is then end() and must not be
// dereferenced.
NotificationQueue::Map::const_iterator NotificationQueue::highPriorIt() const
{
    auto best = m_entries.begin();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (_notificationLessPredicate(*best, *it))
            best = it;
    }
    return best;
}

// Only a look: another thread may take the entry before the caller acts on it. Use
// exetractHighPriorOne to choose and take in one step.
NotificationQueue::Entry NotificationQueue::getHighPriorNotification() const
{
    QMutexLocker lock(&m_lock);
    if (m_entries.empty())
        return {0, {}};
    return *highPriorIt()->second;
}

// The caller must hold m_lock and pass a valid iterator, which is dead afterwards. No signal is
// sent from here; callers emit countChanged once they have unlocked.
NotificationQueue::OwnedEntry NotificationQueue::takeOut(Map::const_iterator it)
{
    // A const_iterator gives a const owner, which cannot be moved from, hence the cast. The move
    // has to come before the erase, which destroys the map's element.
    OwnedEntry taken = std::move(const_cast<OwnedEntry&>(it->second));
    m_entries.erase(it);
    return taken;
}

// Null when the id is not waiting, and then no signal is sent.
NotificationQueue::OwnedEntry NotificationQueue::extract(NotificationId id)
{
    OwnedEntry taken;
    {
        QMutexLocker lock(&m_lock);
        auto it = m_entries.find(id);
        if (it != m_entries.end())
            taken = takeOut(it);
    }
    if (taken)
        emit countChanged();
    return taken;
}

// Takes at most one entry, the first met in map order, whatever its priority. Unlike in push, an
// empty category is matched literally and takes an entry that has none.
NotificationQueue::OwnedEntry NotificationQueue::extractByReplaceCategory(const QString& category)
{
    OwnedEntry taken;
    {
        QMutexLocker lock(&m_lock);
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            if (it->second->second->replaceCategory() == category) {
                taken = takeOut(it);
                // Needed for more than speed: takeOut has just invalidated the loop's iterator.
                break;
            }
        }
    }
    if (taken)
        emit countChanged();
    return taken;
}

// Choosing and removing share one lock, so two threads cannot be given the same entry.
NotificationQueue::OwnedEntry NotificationQueue::exetractHighPriorOne()
{
    OwnedEntry taken;
    {
        QMutexLocker lock(&m_lock);
        if (!m_entries.empty())
            taken = takeOut(highPriorIt());
    }
    if (taken)
        emit countChanged();
    return taken;
}

// Takes matches in map order, not by importance, and stops at count: with count 2 and matches met
// as 3, 5 and 8, entry 8 stays. The predicate runs under m_lock in the middle of the iteration, so
// it must not change the queue. The whole batch gives a single countChanged.
std::vector<NotificationQueue::OwnedEntry> NotificationQueue::select(unsigned count, const Predicate& predicate)
{
    std::vector<OwnedEntry> result;
    {
        QMutexLocker lock(&m_lock);
        for (auto it = m_entries.cbegin(); it != m_entries.cend() && result.size() < count;) {
            if (predicate(it->first, *it->second)) {
                // Fetched before takeOut erases the element, since the old iterator cannot be
                // advanced after that.
                auto next = std::next(it);
                result.push_back(takeOut(it));
                it = next;
            } else {
                ++it;
            }
        }
    }
    if (!result.empty())
        emit countChanged();
    return result;
}

// The actions run while the entry is still in the map, so contains(id) is true for their handlers;
// slot_deleteCategory does it the other way round.
void NotificationQueue::slot_deleteById(NotificationId id)
{
    OwnedEntry taken;
    {
        QMutexLocker lock(&m_lock);
        auto it = m_entries.find(id);
        if (it != m_entries.end()) {
            it->second->second->activateAllActions(NotificationAction::ON_REMOVED);
            it = m_entries.find(id); // a handler may have changed the map
            if (it != m_entries.end())
                taken = takeOut(it);
        }
    }
    // onNotificationRemoved is sent only when there was nothing left to take, as with an entry a
    // consumer extracted earlier, so that whoever holds it can drop it. Deleting a waiting entry
    // gives just countChanged.
    if (taken)
        emit countChanged();
    else
        emit onNotificationRemoved(id);
}

// An empty category matches each waiting entry that has none, so it clears all of those.
void NotificationQueue::slot_deleteCategory(QString category)
{
    bool removedAny = false;
    {
        QMutexLocker lock(&m_lock);
        // Ids are gathered first and looked up again one by one, as handlers in the second loop
        // may remove entries that are still on the list.
        std::vector<NotificationId> ids;
        for (const auto& [id, entry] : m_entries) {
            if (entry->second->replaceCategory() == category)
                ids.push_back(id);
        }
        for (NotificationId id : ids) {
            auto it = m_entries.find(id);
            if (it == m_entries.end())
                continue;
            OwnedEntry taken = takeOut(it);
            taken->second->activateAllActions(NotificationAction::ON_REMOVED);
            removedAny = true;
        }
    }
    // Sent even if nothing was waiting, because notifications of this category may already have
    // moved to a consumer.
    emit onNotificationCategoryRemoved(category);
    if (removedAny)
        emit countChanged();
}

// The types registered here can be created from QML, but a NotificationQueue element declared
// there is a separate queue; the shared one is reached through the global Notifications property.
QObject* NotificationQueue::instanceAsJsExtention(QQmlEngine& engine)
{
    registerMetaTypes();
    qmlRegisterType<NotificationQueue>(kModule, 1, 0, "NotificationQueue");
    qmlRegisterType<NotificationAction>(kModule, 1, 0, "NotificationAction");
    qmlRegisterType<Notification>(kModule, 1, 0, "Notification");
    notificationQueue.init();
    NotificationQueue* queue = notificationQueue.get();
    // Must come before newQObject, which otherwise gives the engine ownership of an object without
    // a parent, and garbage collection could then delete the shared queue.
    QQmlEngine::setObjectOwnership(queue, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("Notifications"), engine.newQObject(queue));
    return queue;
}

} // namespace ui
