/*
 * Builds menu entries with uniform text, icon and check behaviour, and links their triggers to the
 * bar's log.
 */
#include "viewer/window/actionbar/MenuActions.h"

#include "viewer/window/actionbar/ActionBarWidget.h"
#include "viewer/window/actionbar/Resources.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

QAction* makeMenuAction(QMenu* menu, const QString& shownText, const QString& iconText, const QString& icon,
                        bool checkable)
{
    auto* action = new QAction(menu);
    action->setText(checkable ? shownText + checkableActionPadding : shownText);
    // An empty path leaves the action without an icon.
    if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    action->setIconText(iconText);
    action->setCheckable(checkable);
    return action;
}

QAction* makeMenuAction(QMenu* menu, const char* context, const char* text, const QString& icon, bool checkable)
{
    // The source text serves as translation key and, unchanged, as icon text, which therefore
    // stays the same in every language.
    return makeMenuAction(menu, QCoreApplication::translate(context, text), QString::fromLatin1(text), icon,
                          checkable);
}

void connectActionLog(QMenu* menu, QAction* action)
{
    // The cast gives null for a missing parent or one of another type, and then nothing is
    // connected.
    if (auto* bar = qobject_cast<ActionBarWidget*>(menu->parent()))
        QObject::connect(action, &QAction::triggered, bar, &ActionBarWidget::logQAction);
}
