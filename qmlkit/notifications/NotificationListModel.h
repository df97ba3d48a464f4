/*
 * Holds the notifications now on display as a Qt list model, apart from those still waiting in the
 * queue. m_list owns the shown entries by id, while m_rows gives the row order as ids, so a change
 * to one has to be matched in the other. The private slots for added ids, removed ids and removed
 * categories take the same arguments as the queue's signals for those events. Close times are kept
 * per id, beside one shared tick timer.
 */
#pragma once

#include "qmlkit/notifications/NotificationQueue.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QTimer>

#include <map>
#include <memory>
#include <vector>

class QQmlContext;

namespace ui {

// The notifications shown at a time (three by default), sorted by importance,
// pulled from the global queue while there is room.
class NotificationListModel : public QAbstractListModel,
                              public std::enable_shared_from_this<NotificationListModel>
{
    Q_OBJECT
    Q_PROPERTY(int maxItems READ getMaxItems WRITE setMaxItems NOTIFY sig_maxItemsChanged)
    Q_PROPERTY(qint64 timeout READ getTimeout WRITE setTimeout NOTIFY sig_timeoutChanged)

public:
    // MessageRole is 0, the value of Qt::DisplayRole, so a plain view asks for the message by
    // default. IdRole is 256, the value of Qt::UserRole, and the rest count up from it: TypeRole
    // is 257 and IsCloseableByCloseBtRole is 265. A role inserted in the middle shifts the numbers
    // after it.
    enum eRoles {
        MessageRole = 0,
        IdRole = 256,
        TypeRole,
        SubMessageRole,
        NotificationRole,
        PriorityRole,
        CapabilitiesRole,
        IsCloseableByTimeoutRole,
        IsDisplaceableRole,
        IsCloseableByActionRole,
        IsCloseableByCloseBtRole
    };

    explicit NotificationListModel(QObject* parent = nullptr);
    ~NotificationListModel() override;

    static NotificationListModel* instanceAsJsExtention(QQmlEngine& engine, QObject* parent,
                                                        QQmlEngine::ObjectOwnership ownership);
    // Hands out shared ownership, which shared_from_this() relies on: it works only on an object
    // that a shared_ptr already owns.
    static std::shared_ptr<NotificationListModel> instance(QQmlContext* context, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    int getMaxItems() const { return m_maxItems; }
    void setMaxItems(int maxItems);
    qint64 getTimeout() const { return m_timeout; }
    void setTimeout(qint64 ms);
    int tickInterval() const { return m_tickTimer.interval(); }
    bool isTicking() const { return m_tickTimer.isActive(); }
    bool hasCloseTimer(NotificationId id) const { return m_closeTimers.count(id) != 0; }
    // at() checks the range, so a row past the end throws std::out_of_range, and so does -1, which
    // size_t turns into a huge index.
    NotificationId idAt(int row) const { return m_rows.at(size_t(row)); }

    Q_INVOKABLE int displaceLastItems(uint count);
    Q_INVOKABLE QVariantMap get(int row) const;
    Q_INVOKABLE void callAction(quint64 id, quint64 actionId);
    Q_INVOKABLE void removeMessage(int id);
    Q_INVOKABLE bool doCloseNotification(quint64 id);

public slots:
    bool closeNotification(NotificationId id);
    bool closeNotificationByTimeout(NotificationId id);
    bool closeNotificationByActionBt(NotificationId id);

signals:
    void callActionSignal(NotificationId id, ActionId actionId);
    void sigCloseNotification(NotificationId id);
    void sigCloseNotificationByTimeout(NotificationId id);
    void sigCloseNotificationByActionBt(NotificationId id);
    void sig_maxItemsChanged();
    void sig_timeoutChanged();
    void sig_nextNotiIdChanged();
    void sigDataPresent();
    void sigClosingSession(QString token);
    void sigRefresh();

private slots:
    void callActionSlot(NotificationId id, ActionId actionId);
    void actionActivated(NotificationId id, ActionId actionId, NotificationAction::ActivationReason reason);
    void onNotiAdded(NotificationId id);
    void onNotiRemoved(NotificationId id);
    void onNotiCategoryRemoved(QString category);
    void onTimeTicked();

private:
    using Entry = NotificationQueue::Entry;
    using OwnedEntry = NotificationQueue::OwnedEntry;
    using Rows = std::vector<NotificationId>;

    bool _replaceByCategory(NotificationId id);
    bool _pullNotifications();
    void _fillFromQueue();
    Rows::const_iterator displaceLastItemWith(NotificationId id);
    Rows::const_iterator _searchForSuitableSlot(const Entry& entry) const;
    // The position points into m_rows and can go stale once that vector grows or shrinks, so
    // search again after a removal instead of reusing an older iterator.
    bool _insertNotification(Rows::const_iterator position, OwnedEntry entry);
    bool _remove(NotificationId id, NotificationAction::ActivationReason reason);
    bool _removeRange(int first, int last, NotificationAction::ActivationReason reason);
    bool _closeWith(NotificationId id, Notification::Capability required,
                    NotificationAction::ActivationReason reason);
    bool _addCloseTimer(NotificationId id);
    void _removeCloseTimer(NotificationId id);
    Rows::const_iterator _searchForId(NotificationId id) const;
    static bool _less(const Entry& a, const Entry& b);
    const Entry* shown(NotificationId id) const;
    NotificationQueue* queue() const { return notificationQueue.get(); }

    std::map<NotificationId, OwnedEntry> m_list;
    Rows m_rows;
    // A QElapsedTimer only measures and signals nothing, so it takes the running m_tickTimer to
    // notice that an entry's time is up.
    std::map<NotificationId, QElapsedTimer> m_closeTimers;
    QTimer m_tickTimer;
    // In milliseconds, so one minute unless setTimeout changes it.
    qint64 m_timeout = 60000;
    QHash<int, QByteArray> m_roleNames;
    int m_maxItems = 3;
};

} // namespace ui
