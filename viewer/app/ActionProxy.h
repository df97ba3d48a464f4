#pragma once

#include <QObject>
#include <QVariant>

class QAction;

namespace app {

// The state and enabled flag of one user action, kept apart from the menu
// entries and buttons that show it; bound QActions follow it.
class ActionProxy : public QObject
{
    Q_OBJECT

public:
    ActionProxy(const QVariant& state, bool enabled);

    bool enabled() const { return m_enabled; }
    QVariant state() const { return m_state; }

    // Connects the action both ways; the action's current look is set by
    // updateAction, not here.
    void bindAction(QAction* action, bool withVisibility);
    // The action stops following the proxy but still drives it.
    void unbindAction(QAction* action);
    void updateAction(QAction* action, bool withVisibility) const;

public slots:
    void setEnabled(bool enabled);
    void setState(const QVariant& state);
    void trigger(const QVariant& state);

signals:
    void enabledChanged(bool enabled);
    void triggered(QVariant state);
    void stateChanged(QVariant state);

private:
    QVariant m_state;
    bool m_enabled = false;
};

} // namespace app
