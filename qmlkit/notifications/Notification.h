/*
 * Declares the notification object that the queue and the list model pass around and that QML
 * reads through its properties. Type, texts, capabilities and category are set in the constructor,
 * whereas actions can be added later, with signals to tell bindings. The capability flags decide
 * which ways of leaving the list are open to a notification, and the actions are told the reason
 * when it leaves. Lookups come in two kinds, smart pointers for native code and raw pointers for
 * QML.
 */
#pragma once

#include "qmlkit/notifications/NotificationAction.h"

#include <QList>
#include <QObject>
#include <QVariantList>

#include <map>
#include <memory>

namespace ui {

// An in-window notification: type, texts, capability flags, an optional
// replace category and its ordered action buttons. Shared between native code
// and QML like its actions (see NotificationAction).
class Notification : public QObject, public std::enable_shared_from_this<Notification>
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type NOTIFY typeChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString detailedMessage READ detailedMessage NOTIFY detailedMessageChanged)
    Q_PROPERTY(QString replaceCategory READ replaceCategory NOTIFY replaceCategoryChanged)
    Q_PROPERTY(quint64 notificationId READ notificationId NOTIFY notificationIdChanged)
    Q_PROPERTY(QVariantList actionsList READ actionsList NOTIFY actionsListChanged)
    Q_PROPERTY(int actionCount READ actionCount NOTIFY actionCountChanged)
    Q_PROPERTY(Capabilities capabilities READ capabilities NOTIFY capabilitiesChanged)

public:
    // The list model hands the type to delegates as a plain int, so these numbers are visible in
    // QML.
    enum Type { Info = 0, Success = 1, Warning = 2, Error = 3 };
    Q_ENUM(Type)

    enum Capability {
        // The single capabilities are separate bits, so they can be combined and tested one by one
        // with hasCapability().
        NONE = 0,
        IS_CLOSEABLE_BY_TIMEOUT = 1,
        IS_DISPLACEABLE = 2,
        IS_CLOSEABLE_BY_ACTION = 4,
        IS_CLOSEABLE_BY_CLOSE_BT = 8,
        // 1 + 2 + 8 = 11: everything except closing by an action button.
        DEFAULT = IS_CLOSEABLE_BY_TIMEOUT | IS_DISPLACEABLE | IS_CLOSEABLE_BY_CLOSE_BT,
        // 1 + 8 = 9, which is DEFAULT without the displaceable bit, so a full list cannot push the
        // notification out for another one.
        NOT_DISPLACEABLE = IS_CLOSEABLE_BY_TIMEOUT | IS_CLOSEABLE_BY_CLOSE_BT,
        UPDATE = IS_CLOSEABLE_BY_CLOSE_BT,
        // 1 + 2 + 4 + 8; a new capability bit has to be added here too.
        ALL = 15
    };
    Q_DECLARE_FLAGS(Capabilities, Capability)
    Q_FLAG(Capabilities)

    using sptr = qml::QmlSmartPointer<Notification>;
    using ActionMap = std::map<ActionId, NotificationAction::sptr>;

    explicit Notification(QObject* parent = nullptr);
    Notification(Type type, const QString& message, const QString& detailedMessage,
                 Capabilities capabilities, const QString& replaceCategory, QObject* parent = nullptr);
    ~Notification() override;

    // Inserts through insertAction(), which emits nothing, as nobody can be connected to the new
    // object yet. Null actions and repeated ids are skipped without notice.
    template <class... Actions>
    static sptr instance(Type type, const QString& message, const QString& detailedMessage,
                         Capabilities capabilities, const QString& replaceCategory, Actions... actions)
    {
        sptr result(new Notification(type, message, detailedMessage, capabilities, replaceCategory));
        (result->insertAction(actions), ...);
        return result;
    }

    virtual Type type() const { return m_type; }
    virtual QString message() const { return m_message; }
    virtual QString detailedMessage() const { return m_detailedMessage; }
    virtual QString replaceCategory() const { return m_replaceCategory; }
    // A reference to the live map, not a snapshot. Copy it before running code that may add
    // actions, as activateAllActions() does.
    virtual const ActionMap& getActionMap() const { return m_actions; }
    virtual NotificationAction::sptr getActionBySpec(NotificationAction::Specialization specialization) const;
    // Returns an iterator into m_actions, so test it against getActionMap().end() before use.
    virtual ActionMap::const_iterator getFirstActionOf(
        const QList<NotificationAction::Specialization>& specializations) const;
    Q_INVOKABLE virtual void activateAllActions(ui::NotificationAction::ActivationReason reason);
    Q_INVOKABLE virtual QVariantList actionsList() const;

    NotificationId notificationId() const { return m_notificationId; }
    int actionCount() const { return int(m_actions.size()); }
    Capabilities capabilities() const { return m_capabilities; }
    bool hasCapability(Capability capability) const { return m_capabilities.testFlag(capability); }
    NotificationAction::sptr getAction(ActionId id) const;
    bool addAction(const NotificationAction::sptr& action);

    // QML forms
    Q_INVOKABLE bool addAction(ui::NotificationAction* action);
    // Returns a borrowed pointer, or null for a bad index or an action that no longer exists.
    Q_INVOKABLE ui::NotificationAction* getActionByIndex(int index) const;
    Q_INVOKABLE ui::NotificationAction* getActionById(quint64 id) const;
    Q_INVOKABLE ui::NotificationAction* getActionBySpecialization(
        ui::NotificationAction::Specialization specialization) const;

signals:
    // A derived class that overrides the virtual getters can emit these signals when its answers
    // change.
    void typeChanged();
    void messageChanged();
    void detailedMessageChanged();
    void replaceCategoryChanged();
    void notificationIdChanged();
    void actionsListChanged();
    void actionCountChanged();
    void capabilitiesChanged();

private:
    bool insertAction(const NotificationAction::sptr& action);

    // Shared by all notifications of the process, so ids are handed out in order of creation,
    // starting at 0.
    static NotificationId m_uniqueIdCounter;

    Type m_type = Success;
    QString m_message;
    QString m_detailedMessage;
    Capabilities m_capabilities = NONE;
    QString m_replaceCategory;
    ActionMap m_actions;
    NotificationId m_notificationId;
};

} // namespace ui

// Lets callers join capabilities with the | operator and still get a Capabilities value instead of
// an int.
Q_DECLARE_OPERATORS_FOR_FLAGS(ui::Notification::Capabilities)
Q_DECLARE_METATYPE(ui::Notification*)
