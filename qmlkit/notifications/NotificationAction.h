/*
 * Declares an action that both presses and removals go through. A pressed button and a
 * notification that leaves the list end in the same activate() slot and the same activated()
 * signal, so a receiver has to look at the reason to know which of the two happened. The
 * properties are set once in the constructor, and the id is what the list model uses to find the
 * action again.
 */
#pragma once

#include "qmlkit/notifications/NotificationTypes.h"
#include "qmlkit/core/QmlSmartPointer.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace ui {

// One button of a notification card, and the receiver of the reason why its
// notification went away. Shared between native code and QML; the shared-from-
// this base lets a holder made from an action that QML passes back share the
// existing holder.
class NotificationAction : public QObject, public std::enable_shared_from_this<NotificationAction>
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(Specialization specialization READ specialization NOTIFY specializationChanged)
    Q_PROPERTY(QVariantMap additionalParams READ additionalParams NOTIFY additionalParamsChanged)
    Q_PROPERTY(bool autoCloseOnActivated READ autoCloseOnActivated NOTIFY autoCloseOnActivatedChanged)
    Q_PROPERTY(quint64 actionId READ actionId CONSTANT)

public:
    // Tells buttons apart by role, so code can look one up without knowing its id; two actions of
    // a notification may share a value.
    enum Specialization { BUTTON1 = 0, BUTTON2, BUTTON3, BUTTON4, CANCEL, OK, REMIND_LATER, UPDATE };
    Q_ENUM(Specialization)

    enum ActivationReason {
        // The only reason here that means a press as such; the list model passes the others when a
        // notification leaves the list.
        ON_ACTION = 0,
        ON_CLOSED_BY_USER,
        ON_CLOSED_BY_ACTION_BT,
        ON_DISPLACED,
        ON_TIMEOUT,
        ON_REMOVED,
        ON_REPLACED_BY_THE_SAME_CATEGORY
    };
    Q_ENUM(ActivationReason)

    using sptr = qml::QmlSmartPointer<NotificationAction>;

    explicit NotificationAction(QObject* parent = nullptr);
    NotificationAction(const QString& name, Specialization specialization, bool autoCloseOnActivated,
                       const QVariantMap& additionalParams, QObject* parent = nullptr);
    ~NotificationAction() override;

    // Returns the action already inside a smart pointer, ready for Notification::instance() or
    // addAction().
    static sptr instance(const QString& name, Specialization specialization, bool autoCloseOnActivated,
                         const QVariantMap& additionalParams = {});

    ActionId actionId() const { return m_actionId; }
    QString name() const { return m_name; }
    Specialization specialization() const { return m_specialization; }
    QVariantMap additionalParams() const { return m_additionalParams; }
    bool autoCloseOnActivated() const { return m_autoCloseOnActivated; }

signals:
    void nameChanged();
    void specializationChanged();
    void additionalParamsChanged();
    void autoCloseOnActivatedChanged();
    // The reason type is written with its class name so that the meta-object system records the
    // full name, by which queued and string-based connections match types.
    void activated(NotificationId notificationId, ActionId actionId,
                   NotificationAction::ActivationReason reason);

public slots:
    // The default reason lets QML report a press with the notification's id alone.
    void activate(NotificationId notificationId,
                  NotificationAction::ActivationReason reason = ON_ACTION);

private:
    static ActionId m_uniqueIdCounter;

    // Equal to the position in creation order, counted from 0 across the whole process.
    ActionId m_actionId;
    QString m_name;
    Specialization m_specialization = BUTTON1;
    QVariantMap m_additionalParams;
    // Takes effect only if the notification also has IS_CLOSEABLE_BY_ACTION; the list model checks
    // both.
    bool m_autoCloseOnActivated = false;
};

} // namespace ui

// Needed to carry the pointer in a QVariant, as Notification::actionsList() does.
Q_DECLARE_METATYPE(ui::NotificationAction*)
