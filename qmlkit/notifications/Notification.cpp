/*
 * Implements a notification as fixed texts and flags plus a map of actions keyed by action id.
 * Native code gets smart pointers from the lookups, while the QML forms wrap the same lookups and
 * return raw pointers, null when nothing is found. Since ids come from a growing counter, walking
 * the map visits the actions in the order they were created, not the order they were added.
 */
#include "qmlkit/notifications/Notification.h"

#include <QDebug>

namespace ui {

NotificationId Notification::m_uniqueIdCounter = 0;

// Starts with no capability at all, so the list model's close methods, which each ask for one,
// refuse such a notification.
Notification::Notification(QObject* parent)
    : Notification(Success, QString(), QString(), NONE, QString(), parent)
{
}

Notification::Notification(Type type, const QString& message, const QString& detailedMessage,
                           Capabilities capabilities, const QString& replaceCategory, QObject* parent)
    : QObject(parent)
    , m_type(type)
    , m_message(message)
    , m_detailedMessage(detailedMessage)
    , m_capabilities(capabilities)
    , m_replaceCategory(replaceCategory)
    , m_notificationId(m_uniqueIdCounter++)
{
    qDebug() << "Notification created: id =" << m_notificationId;
}

Notification::~Notification()
{
    qDebug() << "Notification destroyed: id =" << m_notificationId << "obj:" << static_cast<QObject*>(this);
}

bool Notification::insertAction(const NotificationAction::sptr& action)
{
    if (!action)
        return false;
    // The first action with a given id stays; adding it again changes nothing and returns false.
    return m_actions.emplace(action->actionId(), action).second;
}

bool Notification::addAction(const NotificationAction::sptr& action)
{
    if (!insertAction(action))
        return false;
    // Emitted only after a real insertion, so a null or duplicate action causes no update in
    // bindings.
    emit actionsListChanged();
    emit actionCountChanged();
    return true;
}

bool Notification::addAction(NotificationAction* action)
{
    return addAction(NotificationAction::sptr::hold(action));
}

NotificationAction::sptr Notification::getAction(ActionId id) const
{
    auto it = m_actions.find(id);
    return it == m_actions.end() ? NotificationAction::sptr() : it->second;
}

NotificationAction::sptr Notification::getActionBySpec(NotificationAction::Specialization specialization) const
{
    // If several actions share the specialization, the one with the lowest id wins.
    for (const auto& [id, action] : m_actions) {
        if (action && action->specialization() == specialization)
            return action;
    }
    return {};
}

Notification::ActionMap::const_iterator Notification::getFirstActionOf(
    const QList<NotificationAction::Specialization>& specializations) const
{
    // The order of the actions decides, not the order of the argument. Asked for OK then CANCEL,
    // with CANCEL under id 3 and OK under id 5, it returns the CANCEL entry.
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        if (it->second && specializations.contains(it->second->specialization()))
            return it;
    }
    return m_actions.end();
}

void Notification::activateAllActions(NotificationAction::ActivationReason reason)
{
    const ActionMap copy = m_actions; // handlers may change the notification
    for (const auto& [id, action] : copy) {
        if (NotificationAction* object = action.aliveObject())
            object->activate(m_notificationId, reason);
    }
}

QVariantList Notification::actionsList() const
{
    QVariantList result;
    // An action whose object is gone still adds a null entry, so list positions match
    // actionCount() and getActionByIndex().
    for (const auto& [id, action] : m_actions)
        result.append(QVariant::fromValue(action.aliveObject()));
    return result;
}

NotificationAction* Notification::getActionByIndex(int index) const
{
    // With two actions, 0 and 1 are valid; other values, negative ones included, give null.
    if (index < 0 || index >= actionCount())
        return nullptr;
    auto it = m_actions.begin();
    std::advance(it, index);
    return it->second.aliveObject();
}

NotificationAction* Notification::getActionById(quint64 id) const
{
    return getAction(id).aliveObject();
}

NotificationAction* Notification::getActionBySpecialization(NotificationAction::Specialization specialization) const
{
    return getActionBySpec(specialization).aliveObject();
}

} // namespace ui
