/*
 * Shows a limited number of notifications as list rows and leaves the others waiting in the queue.
 * m_rows holds the shown ids in display order and m_list the entry for each id, so both change
 * together between the begin and end calls of a model change. An entry leaves the queue by
 * extract(), is placed by _insertNotification() and goes out through _removeRange(), which also
 * runs its actions; closing and removing then refill the free room from the queue. Requests arrive
 * mostly over queued signals, so an id may be gone when its handler runs and is looked up again.
 */
#include "qmlkit/notifications/NotificationListModel.h"

#include <QDebug>
#include <QJSEngine>
#include <QQmlContext>

#include <algorithm>

namespace ui {

namespace {
const char* const kModule = "Qml.Notifications";
// Longest step between two checks for expired notifications; setTimeout() picks a smaller one for
// shorter timeouts.
constexpr int kTickMs = 1000;
} // namespace

NotificationListModel::NotificationListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // Sets only the step; the timer starts with the first entry in m_closeTimers.
    m_tickTimer.setInterval(kTickMs);
    notificationQueue.init();
    NotificationQueue* q = queue();
    // Queued, so a notification is handled after the code that announced it has returned. It may
    // have left the queue by then, which is why the results of getNotification() and extract() are
    // tested.
    connect(q, &NotificationQueue::onNotificationAdded, this, &NotificationListModel::onNotiAdded,
            Qt::QueuedConnection);
    connect(q, &NotificationQueue::onNotificationRemoved, this, &NotificationListModel::onNotiRemoved,
            Qt::QueuedConnection);
    connect(q, &NotificationQueue::onNotificationCategoryRemoved, this,
            &NotificationListModel::onNotiCategoryRemoved, Qt::QueuedConnection);
    // callAction() reaches its slot through the event loop, so handlers of an action do not run
    // inside the QML call that asked for it.
    connect(this, &NotificationListModel::callActionSignal, this, &NotificationListModel::callActionSlot,
            Qt::QueuedConnection);
    connect(this, &NotificationListModel::sigCloseNotification, this, &NotificationListModel::closeNotification,
            Qt::QueuedConnection);
    // Has to be queued: onTimeTicked() emits this signal while it walks m_closeTimers, and a
    // direct close would change that map in the middle of the loop.
    connect(this, &NotificationListModel::sigCloseNotificationByTimeout, this,
            &NotificationListModel::closeNotificationByTimeout, Qt::QueuedConnection);
    connect(this, &NotificationListModel::sigCloseNotificationByActionBt, this,
            &NotificationListModel::closeNotificationByActionBt, Qt::QueuedConnection);
    // Delegates read rows by these names and get() uses them as keys, so renaming one affects
    // both.
    m_roleNames = {
        {MessageRole, "message"},
        {IdRole, "notification_id"},
        {TypeRole, "msg_type"},
        {SubMessageRole, "subMessage"},
        {NotificationRole, "notification"},
        {PriorityRole, "priority"},
        {CapabilitiesRole, "capabilities"},
        {IsCloseableByTimeoutRole, "isCloseableByTimeout"},
        {IsDisplaceableRole, "isDisplaceable"},
        {IsCloseableByActionRole, "isCloseableByAction"},
        {IsCloseableByCloseBtRole, "isCloseableByCloseBt"},
    };
}

NotificationListModel::~NotificationListModel() = default;

NotificationListModel* NotificationListModel::instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                                    QQmlEngine::ObjectOwnership ownership)
{
    NotificationQueue::registerMetaTypes();
    qmlRegisterUncreatableType<NotificationListModel>(kModule, 1, 0, "NotificationListModel", QString());
    auto* model = new NotificationListModel(parent);
    // Set before newQObject() wraps the model, so that the ownership the caller chose holds and
    // not the engine's default for wrapped objects.
    QQmlEngine::setObjectOwnership(model, ownership);
    engine.globalObject().setProperty(QStringLiteral("globalNotificationsModel"), engine.newQObject(model));
    return model;
}

// The context stores a plain pointer and takes no ownership, so the caller has to keep the
// returned pointer for as long as QML uses the model.
std::shared_ptr<NotificationListModel> NotificationListModel::instance(QQmlContext* context, QObject* parent)
{
    NotificationQueue::registerMetaTypes();
    qmlRegisterUncreatableType<NotificationListModel>(kModule, 1, 0, "NotificationListModel", QString());
    auto model = std::make_shared<NotificationListModel>(parent);
    if (context)
        context->setContextProperty(QStringLiteral("globalNotificationsModel"), model.get());
    return model;
}

int NotificationListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

// The pointer is borrowed from m_list and dies with the entry. Do not use it after a call that may
// remove rows, and that includes activating an action, whose handlers can do so.
const NotificationListModel::Entry* NotificationListModel::shown(NotificationId id) const
{
    auto it = m_list.find(id);
    return it == m_list.end() ? nullptr : it->second.get();
}

QVariant NotificationListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Entry* entry = shown(m_rows[size_t(index.row())]);
    if (!entry || !entry->second)
        return {};
    const Notification* n = entry->second.get();
    switch (role) {
    case MessageRole: return n->message();
    case IdRole: return QVariant::fromValue<quint64>(n->notificationId());
    case TypeRole: return int(n->type());
    case SubMessageRole: return n->detailedMessage();
    // The registered metatype is the non-const pointer, so the const has to go before QML can
    // receive the object.
    case NotificationRole: return QVariant::fromValue(const_cast<Notification*>(n));
    case PriorityRole: return entry->first;
    case CapabilitiesRole: return QVariant::fromValue(n->capabilities());
    case IsCloseableByTimeoutRole: return n->hasCapability(Notification::IS_CLOSEABLE_BY_TIMEOUT);
    case IsDisplaceableRole: return n->hasCapability(Notification::IS_DISPLACEABLE);
    case IsCloseableByActionRole: return n->hasCapability(Notification::IS_CLOSEABLE_BY_ACTION);
    case IsCloseableByCloseBtRole: return n->hasCapability(Notification::IS_CLOSEABLE_BY_CLOSE_BT);
    default: return {};
    }
}

QHash<int, QByteArray> NotificationListModel::roleNames() const
{
    return m_roleNames;
}

// For a row out of range, index() is invalid and data() returns nothing, so the map still has
// every role name but with invalid values.
QVariantMap NotificationListModel::get(int row) const
{
    QVariantMap result;
    const QModelIndex idx = index(row, 0);
    for (auto it = m_roleNames.cbegin(); it != m_roleNames.cend(); ++it)
        result.insert(QString::fromLatin1(it.value()), data(idx, it.key()));
    return result;
}

bool NotificationListModel::_less(const Entry& a, const Entry& b)
{
    return NotificationQueue::notificationLessPredicate(a, b);
}

NotificationListModel::Rows::const_iterator NotificationListModel::_searchForId(NotificationId id) const
{
    return std::find(m_rows.cbegin(), m_rows.cend(), id);
}

// The order matters. A notification of a category already shown takes over that row. Next, one
// pull may displace a row of a full list, which the last step cannot do, as it only fills free
// rows.
void NotificationListModel::onNotiAdded(NotificationId id)
{
    _replaceByCategory(id);
    _pullNotifications();
    _fillFromQueue();
}

bool NotificationListModel::_replaceByCategory(NotificationId id)
{
    const Entry waiting = queue()->getNotification(id);
    if (!waiting.second || waiting.second->replaceCategory().isEmpty())
        return false;
    const QString category = waiting.second->replaceCategory();
    for (size_t row = 0; row < m_rows.size(); ++row) {
        const Entry* entry = shown(m_rows[row]);
        if (!entry || entry->second->replaceCategory() != category)
            continue;
        // Extracted before the old row is removed, so if the notification has meanwhile left the
        // queue, the shown one stays.
        OwnedEntry taken = queue()->extract(id);
        if (!taken)
            return false;
        _remove(m_rows[row], NotificationAction::ON_REPLACED_BY_THE_SAME_CATEGORY);
        // Removing the old row runs its actions, and their handlers may remove more rows. If row
        // was 2 and one row is left, the position becomes 1, the end of the list.
        const size_t position = std::min(row, m_rows.size());
        return _insertNotification(m_rows.cbegin() + long(position), std::move(taken));
    }
    return false;
}

// Moves the waiting notification of highest priority into the list, which need not be the one just
// announced. Returns false if nothing was inserted.
bool NotificationListModel::_pullNotifications()
{
    if (queue()->count() == 0)
        return false;
    const Entry best = queue()->getHighPriorNotification();
    if (!best.second)
        return false;
    const NotificationId id = best.second->notificationId();
    if (int(m_rows.size()) >= m_maxItems && displaceLastItemWith(id) == m_rows.cend())
        return false;
    // Displacing a row runs action handlers, so the queue may have changed since it was asked for
    // the best entry; an empty result ends the attempt.
    OwnedEntry taken = queue()->extract(id);
    if (!taken)
        return false;
    // The place is worked out only now, against the rows that remain after any displacement.
    const auto position = _searchForSuitableSlot(*taken);
    return _insertNotification(position, std::move(taken));
}

void NotificationListModel::_fillFromQueue()
{
    // Every notification that leaves the list makes room for a waiting one.
    while (int(m_rows.size()) < m_maxItems && queue()->count() > 0) {
        // Without this exit, a pull that inserts nothing would leave both loop conditions true
        // forever.
        if (!_pullNotifications())
            break;
    }
}

// Searches from the bottom for a row that may be displaced and ranks below the waiting
// notification. Rows that fail either test are passed over, so the row that goes need not be the
// last one, and a row that does not rank lower is kept.
NotificationListModel::Rows::const_iterator NotificationListModel::displaceLastItemWith(NotificationId id)
{
    const Entry waiting = queue()->getNotification(id);
    if (m_rows.empty() || !waiting.second)
        return m_rows.cend();
    for (size_t row = m_rows.size(); row-- > 0;) {
        const Entry* entry = shown(m_rows[row]);
        if (entry && entry->second->hasCapability(Notification::IS_DISPLACEABLE) && _less(*entry, waiting)) {
            _remove(m_rows[row], NotificationAction::ON_DISPLACED);
            return m_rows.cbegin() + long(std::min(row, m_rows.size()));
        }
    }
    return m_rows.cend();
}

// Keeps higher ranks on top: the entry goes before the first row that ranks below it, and so
// behind the rows it does not outrank. If no row ranks below it, it goes to the end.
NotificationListModel::Rows::const_iterator NotificationListModel::_searchForSuitableSlot(const Entry& entry) const
{
    const NotificationId id = entry.second->notificationId();
    if (int(m_rows.size()) >= m_maxItems || shown(id))
        return m_rows.cend();
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const Entry* other = shown(*it);
        if (other && _less(*other, entry))
            return it;
    }
    return m_rows.cend();
}

bool NotificationListModel::_insertNotification(Rows::const_iterator position, OwnedEntry entry)
{
    // A copy of the smart pointer, because entry is moved into m_list below while the notification
    // is still needed afterwards.
    const Notification::sptr notification = entry->second;
    const NotificationId id = notification->notificationId();
    if (shown(id))
        return false;
    const int row = int(position - m_rows.cbegin());
    // One action may belong to several notifications; the unique connection keeps
    // actionActivated() from running more than once per activation. Being queued, it runs after
    // activate() has returned.
    for (const auto& [actionId, action] : notification->getActionMap()) {
        if (NotificationAction* object = action.aliveObject())
            connect(object, &NotificationAction::activated, this, &NotificationListModel::actionActivated,
                    Qt::ConnectionType(Qt::UniqueConnection | Qt::QueuedConnection));
    }
    beginInsertRows(QModelIndex(), row, row);
    m_list.emplace(id, std::move(entry));
    m_rows.insert(m_rows.cbegin() + row, id);
    endInsertRows();
    // Only notifications that may time out get a clock; the others stay until something else
    // removes them.
    if (notification->hasCapability(Notification::IS_CLOSEABLE_BY_TIMEOUT))
        _addCloseTimer(id);
    return true;
}

bool NotificationListModel::_remove(NotificationId id, NotificationAction::ActivationReason reason)
{
    const auto it = _searchForId(id);
    if (it == m_rows.cend())
        return false;
    const int row = int(it - m_rows.cbegin());
    return _removeRange(row, row + 1, reason);
}

// Every row leaves through here, whatever the reason. The range is half open and its end is
// clamped: with three rows, first 1 and last 5 remove rows 1 and 2.
bool NotificationListModel::_removeRange(int first, int last, NotificationAction::ActivationReason reason)
{
    const int size = int(m_rows.size());
    if (first < 0 || first >= size || last <= first)
        return false;
    last = std::min(last, size);
    // The model call wants the last row itself, hence the minus one.
    beginRemoveRows(QModelIndex(), first, last - 1);
    const Rows ids(m_rows.begin() + first, m_rows.begin() + last);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + last);
    // Holds the entries after m_list has let go of them, so the notifications still exist when
    // their actions run.
    std::vector<OwnedEntry> removed;
    for (NotificationId id : ids) {
        auto found = m_list.find(id);
        _removeCloseTimer(id);
        if (found == m_list.end()) {
            qCritical() << "Item with ID" << id << "is not found in m_list!!!";
            continue;
        }
        removed.push_back(std::move(found->second));
        m_list.erase(found);
    }
    endRemoveRows();
    // Actions run last, once rows, map and views agree again, because a handler may call back into
    // the model and even remove more rows.
    for (const OwnedEntry& entry : removed)
        entry->second->activateAllActions(reason);
    return true;
}

bool NotificationListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Stricter than _removeRange(): with five rows, row 3 and count 3 are refused instead of being
    // cut to two rows.
    if (parent.isValid() || count <= 0 || row < 0 || row + count > rowCount() || row == rowCount())
        return false;
    const bool removed = _removeRange(row, row + count, NotificationAction::ON_REMOVED);
    _fillFromQueue();
    return removed;
}

// Common path of the three ways to close: the notification must be shown and must carry the
// capability that belongs to that way. Otherwise nothing changes and the result is false.
bool NotificationListModel::_closeWith(NotificationId id, Notification::Capability required,
                                       NotificationAction::ActivationReason reason)
{
    const Entry* entry = shown(id);
    if (!entry || !entry->second->hasCapability(required))
        return false;
    // The entry pointer is no longer valid after this call.
    const bool removed = _remove(id, reason);
    _fillFromQueue();
    return removed;
}

bool NotificationListModel::closeNotification(NotificationId id)
{
    return _closeWith(id, Notification::IS_CLOSEABLE_BY_CLOSE_BT, NotificationAction::ON_CLOSED_BY_USER);
}

bool NotificationListModel::closeNotificationByTimeout(NotificationId id)
{
    return _closeWith(id, Notification::IS_CLOSEABLE_BY_TIMEOUT, NotificationAction::ON_TIMEOUT);
}

bool NotificationListModel::closeNotificationByActionBt(NotificationId id)
{
    return _closeWith(id, Notification::IS_CLOSEABLE_BY_ACTION, NotificationAction::ON_CLOSED_BY_ACTION_BT);
}

bool NotificationListModel::doCloseNotification(quint64 id)
{
    // Closes on the next turn of the event loop, so a delegate is not removed while its own
    // handler still runs. With this as context, the call is dropped if the model is destroyed
    // first. The return value says only that the close was scheduled.
    QTimer::singleShot(0, this, [this, id] { closeNotification(id); });
    return true;
}

void NotificationListModel::removeMessage(int id)
{
    // Touches no row itself; a shown notification goes in onNotiRemoved(), when the queue signals
    // the removal.
    queue()->remove(NotificationId(id));
}

void NotificationListModel::callAction(quint64 id, quint64 actionId)
{
    emit callActionSignal(id, actionId);
}

void NotificationListModel::callActionSlot(NotificationId id, ActionId actionId)
{
    const Entry* entry = shown(id);
    if (!entry)
        return;
    // Handlers run by activate() may close this notification or change its actions. The copies
    // keep the notification, the map and the action usable afterwards, when the entry pointer may
    // already be invalid.
    const Notification::sptr notification = entry->second;
    const Notification::ActionMap actions = notification->getActionMap();
    auto it = actions.find(actionId);
    if (it == actions.end())
        return;
    const NotificationAction::sptr action = it->second;
    if (NotificationAction* object = action.aliveObject())
        object->activate(id, NotificationAction::ON_ACTION);
    if (action->autoCloseOnActivated() && notification->hasCapability(Notification::IS_CLOSEABLE_BY_ACTION))
        emit sigCloseNotificationByActionBt(id);
}

// Covers actions activated directly on the object, for instance by QML, and not through
// callAction(). It also runs for actions activated by a removal, but then the id is normally no
// longer shown and it returns at once.
void NotificationListModel::actionActivated(NotificationId id, ActionId actionId,
                                            NotificationAction::ActivationReason)
{
    const Entry* entry = shown(id);
    if (!entry)
        return;
    const NotificationAction::sptr action = entry->second->getAction(actionId);
    // Both sides have to agree: the action asks to close and the notification allows it. A
    // repeated close request does no harm, since _closeWith() finds no entry the second time.
    if (action && action->autoCloseOnActivated()
        && entry->second->hasCapability(Notification::IS_CLOSEABLE_BY_ACTION))
        emit sigCloseNotificationByActionBt(id);
}

void NotificationListModel::onNotiRemoved(NotificationId id)
{
    // Refills only if a row was really freed.
    if (_remove(id, NotificationAction::ON_REMOVED))
        _fillFromQueue();
}

void NotificationListModel::onNotiCategoryRemoved(QString category)
{
    // Ids are collected first, because _remove() erases from m_list and would break a loop running
    // over it.
    std::vector<NotificationId> ids;
    for (const auto& [id, entry] : m_list) {
        if (entry->second->replaceCategory() == category)
            ids.push_back(id);
    }
    for (NotificationId id : ids)
        _remove(id, NotificationAction::ON_REMOVED);
    // One refill after all removals, so a waiting notification of the same category is not pulled
    // in and removed within this loop.
    if (!ids.empty())
        _fillFromQueue();
}

bool NotificationListModel::_addCloseTimer(NotificationId id)
{
    // A second call keeps the first clock, so the time already spent on screen still counts.
    if (m_closeTimers.count(id))
        return false;
    QElapsedTimer clock;
    clock.start();
    m_closeTimers.emplace(id, clock);
    // The first clock starts the shared timer; later ones use the ticks that are already running.
    if (m_closeTimers.size() == 1) {
        connect(&m_tickTimer, &QTimer::timeout, this, &NotificationListModel::onTimeTicked, Qt::UniqueConnection);
        m_tickTimer.start();
    }
    return true;
}

// Also called for notifications that never had a clock; erasing a missing id does nothing. When no
// clock is left, the timer stops and the model causes no idle wakeups.
void NotificationListModel::_removeCloseTimer(NotificationId id)
{
    m_closeTimers.erase(id);
    if (m_closeTimers.empty()) {
        disconnect(&m_tickTimer, &QTimer::timeout, this, &NotificationListModel::onTimeTicked);
        m_tickTimer.stop();
    }
}

void NotificationListModel::onTimeTicked()
{
    for (auto it = m_closeTimers.begin(); it != m_closeTimers.end();) {
        // Checked only on ticks, so a notification can stay a little longer than its timeout: with
        // a timeout of 5000 ms and ticks each 1000 ms, it goes at the first tick that finds more
        // than 5000 ms.
        if (it->second.elapsed() > m_timeout) {
            emit sigCloseNotificationByTimeout(it->first);
            // The close is still on its way through the event loop; dropping the clock now keeps
            // the next tick from asking for it again.
            it = m_closeTimers.erase(it);
        } else {
            ++it;
        }
    }
}

// Picks displaceable rows from the bottom up and removes them, without refilling from the queue.
// The result can be smaller than count, since rows that lack IS_DISPLACEABLE are skipped.
int NotificationListModel::displaceLastItems(uint count)
{
    std::vector<NotificationId> ids;
    for (size_t row = m_rows.size(); row-- > 0 && ids.size() < count;) {
        const Entry* entry = shown(m_rows[row]);
        if (entry && entry->second->hasCapability(Notification::IS_DISPLACEABLE))
            ids.push_back(m_rows[row]);
    }
    // Removal goes by id, not by row number, because each removal shifts the rows below it.
    for (NotificationId id : ids)
        _remove(id, NotificationAction::ON_DISPLACED);
    return int(ids.size());
}

void NotificationListModel::setMaxItems(int maxItems)
{
    if (maxItems == m_maxItems)
        return;
    if (maxItems < m_maxItems) {
        displaceLastItems(uint(m_maxItems - maxItems));
        m_maxItems = maxItems;
    } else {
        // The new limit must be stored first, as _fillFromQueue() compares the number of rows with
        // it.
        m_maxItems = maxItems;
        _fillFromQueue();
    }
    emit sig_maxItemsChanged();
}

void NotificationListModel::setTimeout(qint64 ms)
{
    if (ms == m_timeout)
        return;
    // Running clocks store only their start, so the new timeout also applies to notifications
    // already shown, from the next tick on.
    m_timeout = ms;
    // A timeout of 300 ms is checked every 300 ms, one of 5000 ms every 1000 ms, so short timeouts
    // are not rounded up to a full second.
    m_tickTimer.setInterval(int(std::min<qint64>(ms, kTickMs)));
    emit sig_timeoutChanged();
}

} // namespace ui
