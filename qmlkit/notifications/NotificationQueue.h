/*
 * Declares a QObject queue that native code and QML share, and the holder template through which
 * one instance is created and reached. Entries come in through the push overloads, pair a priority
 * with a notification holder, and live in a map keyed by notification id. The const getters return
 * copies of an entry, while the extract calls and select return owning pointers, so what they
 * yield belongs to the caller. A recursive lock sits beside the map. init() on the global holder
 * has to run before the queue is used through it.
 */
#pragma once

#include "qmlkit/notifications/Notification.h"

#include <QObject>
#include <QRecursiveMutex>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class QQmlEngine;

namespace ui {

// The notifications waiting to be shown, ordered by priority, type and age.
class NotificationQueue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Entry = std::pair<int, Notification::sptr>;
    using OwnedEntry = std::unique_ptr<Entry>;
    using Predicate = std::function<bool(NotificationId, const Entry&)>;

    explicit NotificationQueue(QObject* parent = nullptr);

    int count() const;

    bool push(const Notification::sptr& pNotification, int priority = 0);
    Notification::sptr push(Notification::Type type, const QString& message);
    Notification::sptr push(Notification::Type type, const QString& message, const QString& subMessage);
    Notification::sptr push(Notification::Type type, const QString& message, const QString& subMessage,
                            const QString& replaceCategory);
    Notification::sptr push(Notification::Type type, const QString& message, const QString& subMessage,
                            Notification::Capabilities capabilities, const QString& replaceCategory,
                            int priority);

    // QML forms of push and of the factory methods.
    Q_INVOKABLE bool push(ui::Notification* notification, int priority = 0);
    // An int argument picks this overload and a Notification::Type picks the native one, which
    // returns a holder instead of a raw pointer; keep the argument types distinct when adding
    // further forms.
    Q_INVOKABLE ui::Notification* push(int type, const QString& message);
    Q_INVOKABLE ui::Notification* push(int type, const QString& message, const QString& subMessage);
    Q_INVOKABLE ui::Notification* push(int type, const QString& message, const QString& subMessage,
                                       const QString& replaceCategory);
    Q_INVOKABLE ui::Notification* push(int type, const QString& message, const QString& subMessage,
                                       int capabilities, const QString& replaceCategory, int priority);
    Q_INVOKABLE bool contains(quint64 id) const;
    Q_INVOKABLE void remove(quint64 id);
    Q_INVOKABLE void removeByCategory(const QString& category);
    Q_INVOKABLE ui::NotificationAction* createAction(const QString& name, int specialization,
                                                     bool autoCloseOnActivated,
                                                     const QVariantMap& additionalParams = {});
    Q_INVOKABLE ui::Notification* createNotification(int type, const QString& message,
                                                     const QString& detailedMessage, int capabilities,
                                                     const QString& replaceCategory);

    static NotificationAction::sptr createActionHolder(const QString& name,
                                                       NotificationAction::Specialization specialization,
                                                       bool autoCloseOnActivated,
                                                       const QVariantMap& additionalParams);
    static Notification::sptr createNotificationHolder(Notification::Type type, const QString& message,
                                                       const QString& detailedMessage,
                                                       Notification::Capabilities capabilities,
                                                       const QString& replaceCategory);
    static NotificationAction* getActionObject(const NotificationAction::sptr& action);
    static Notification* getNotificationObject(const Notification::sptr& notification);

    // Const and returned by value, so the entry stays in the queue and the caller gets its own
    // copy of the holder.
    Entry getNotification(NotificationId id) const;
    Entry getHighPriorNotification() const;
    // Unique ownership means an entry cannot be in the map and in the caller's hands at once;
    // discarding the result destroys the entry together with its holder.
    OwnedEntry extract(NotificationId id);
    OwnedEntry extractByReplaceCategory(const QString& category);
    OwnedEntry exetractHighPriorOne();
    std::vector<OwnedEntry> select(unsigned count, const Predicate& predicate);

    static bool notificationLessPredicate(const Entry& a, const Entry& b);

    static QObject* instanceAsJsExtention(QQmlEngine& engine);
    static void registerMetaTypes();

signals:
    void countChanged();
    void deleteByIdPending(NotificationId id);
    void deleteByCategoryPending(QString category);
    void onNotificationRemoved(NotificationId id);
    void onNotificationCategoryRemoved(QString category);
    void onNotificationAdded(NotificationId id);

private slots:
    void slot_deleteById(NotificationId id);
    void slot_deleteCategory(QString category);

private:
    using Map = std::map<NotificationId, OwnedEntry>;
    static bool _notificationLessPredicate(const Map::value_type& a, const Map::value_type& b);
    // The map is sorted by id, not by priority, so begin() does not answer this; the winner
    // depends on comparing entries.
    Map::const_iterator highPriorIt() const;
    OwnedEntry takeOut(Map::const_iterator it);
    Notification* pushForQml(const Notification::sptr& notification, int priority);

    // Holds at most one entry per id and finds it by key; category and priority are not keys, so a
    // search by either has to go through the entries.
    Map m_entries;
    // Mutable so that const methods can lock it, and recursive so that a method holding it may
    // call another that locks on the same thread.
    mutable QRecursiveMutex m_lock;
};

// Holder of the one process-wide queue, created on first init().
class INotificationQueueHolder
{
public:
    virtual ~INotificationQueueHolder() = default;
    virtual void init() = 0;
};

template <class Queue>
class NotificationQueueHolder : public INotificationQueueHolder
{
public:
    ~NotificationQueueHolder() override { delete m_queue; }
    void init() override
    {
        // A second init() keeps the existing queue, so pointers taken from get() stay valid until
        // the holder is destroyed.
        if (!m_queue)
            m_queue = new Queue();
    }
    // Null until init() has run, so a call through the arrow before that dereferences a null
    // pointer.
    Queue* operator->() const { return m_queue; }
    Queue* get() const { return m_queue; }

private:
    Queue* m_queue = nullptr;
};

extern NotificationQueueHolder<NotificationQueue> notificationQueue;

} // namespace ui
