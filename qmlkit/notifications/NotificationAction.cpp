/*
 * Implements an action as an id, a few fixed properties and one signal. Activating it does no work
 * of its own: it passes the notification's id, the action's id and the reason to whoever is
 * connected to activated().
 */
#include "qmlkit/notifications/NotificationAction.h"

#include <QDebug>

namespace ui {

ActionId NotificationAction::m_uniqueIdCounter = 0;

// The default is an unnamed BUTTON1 that leaves its notification open.
NotificationAction::NotificationAction(QObject* parent)
    : NotificationAction(QString(), BUTTON1, false, {}, parent)
{
}

NotificationAction::NotificationAction(const QString& name, Specialization specialization,
                                       bool autoCloseOnActivated, const QVariantMap& additionalParams,
                                       QObject* parent)
    : QObject(parent)
    , m_actionId(m_uniqueIdCounter++)
    , m_name(name)
    , m_specialization(specialization)
    , m_additionalParams(additionalParams)
    , m_autoCloseOnActivated(autoCloseOnActivated)
{
    qDebug() << "NotificationAction created: id =" << m_actionId;
}

NotificationAction::~NotificationAction()
{
    qDebug() << "NotificationAction destroyed: id =" << m_actionId;
}

NotificationAction::sptr NotificationAction::instance(const QString& name, Specialization specialization,
                                                      bool autoCloseOnActivated,
                                                      const QVariantMap& additionalParams)
{
    return sptr(new NotificationAction(name, specialization, autoCloseOnActivated, additionalParams));
}

void NotificationAction::activate(NotificationId notificationId, ActivationReason reason)
{
    // The notification's id comes from the caller because an action keeps no link to the
    // notification that holds it. Receivers can therefore tell two notifications apart even when
    // both use the same action.
    emit activated(notificationId, m_actionId, reason);
}

} // namespace ui
