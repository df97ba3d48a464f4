/*
 * Keeps one user action's state in step with the QActions bound to it. A click on a bound action
 * enters through trigger, which stores the state, and the change signals carry it to the other
 * bound actions.
 */
#include "viewer/app/ActionProxy.h"

#include <QAction>

namespace app {

ActionProxy::ActionProxy(const QVariant& state, bool enabled)
    : m_state(state)
    , m_enabled(enabled)
{
}

void ActionProxy::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(enabled);
}

void ActionProxy::setState(const QVariant& state)
{
    // Equal values stop here, so stateChanged marks real changes only.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void ActionProxy::trigger(const QVariant& state)
{
    // The state is stored before triggered goes out, so a listener reading state() sees the new
    // value. Repeating the same state still emits triggered.
    setState(state);
    emit triggered(state);
}

void ActionProxy::bindAction(QAction* action, bool withVisibility)
{
    if (!action)
        return;
    connect(action, &QAction::triggered, this, [this](bool checked) { trigger(QVariant(checked)); });
    // setChecked does not emit QAction::triggered, so following the proxy cannot start another
    // trigger.
    connect(this, &ActionProxy::stateChanged, action, [action](const QVariant& state) {
        action->setChecked(state.toBool());
    });
    connect(this, &ActionProxy::enabledChanged, action, &QAction::setEnabled);
    if (withVisibility)
        connect(this, &ActionProxy::enabledChanged, action, &QAction::setVisible);
}

void ActionProxy::unbindAction(QAction* action)
{
    if (!action)
        return;
    disconnect(this, nullptr, action, nullptr);
}

void ActionProxy::updateAction(QAction* action, bool withVisibility) const
{
    if (!action)
        return;
    action->setChecked(m_state.toBool());
    action->setEnabled(m_enabled);
    if (withVisibility)
        action->setVisible(m_enabled);
}

} // namespace app
