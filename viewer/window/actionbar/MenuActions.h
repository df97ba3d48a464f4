#pragma once

#include <QString>

class QAction;
class QMenu;

// One menu entry, built the same way in every menu of the action bar: the
// shown text translated in the menu's context (padded when checkable), the
// icon, and the untranslated text as icon text for the UI telemetry.
QAction* makeMenuAction(QMenu* menu, const char* context, const char* text, const QString& icon, bool checkable);
QAction* makeMenuAction(QMenu* menu, const QString& shownText, const QString& iconText, const QString& icon,
                        bool checkable);
// When the menu hangs under the action bar, the entry's triggers are logged there.
void connectActionLog(QMenu* menu, QAction* action);
