#pragma once

// Drives the console's main window as a user does: items found by object
// name, clicked at their centre and typed into through the window's own
// events. For in-process tests whose application object is the console's.

#include "console/app/AppFacade.h"
#include "console/window/AssistantWindow.h"
#include "testsupport/QuickItems.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace consoletest {

inline QQuickWindow* mainWindow()
{
    AssistantWindow* controller = app::window();
    return controller ? qobject_cast<QQuickWindow*>(controller->getMainWindow()) : nullptr;
}

inline QQuickItem* windowItem(const QString& name)
{
    QQuickWindow* window = mainWindow();
    if (!window)
        return nullptr;
    if (auto* found = window->findChild<QQuickItem*>(name))
        return found;
    // Repeaters' and pop-ups' items are only on the visual path.
    return testsupport::findItem(window->contentItem(), name);
}

inline bool isShown(const QString& name)
{
    QQuickItem* found = windowItem(name);
    return found && found->isVisible();
}

inline QString textOf(const QString& name)
{
    QQuickItem* found = windowItem(name);
    return found ? found->property("text").toString() : QString();
}

// The texts of an ErrorBlock.
inline QStringList errorsOf(const QString& block)
{
    QQuickItem* found = windowItem(block);
    return found ? QQmlProperty::read(found, QStringLiteral("errors")).toStringList() : QStringList();
}

inline void clickItem(const QString& name)
{
    QQuickItem* target = windowItem(name);
    QVERIFY2(target, qPrintable(name));
    QVERIFY2(target->isVisible(), qPrintable(name + QStringLiteral(" is hidden")));
    // Where a column or row has yet to place it after a change.
    for (QQuickItem* up = target; up; up = up->parentItem())
        QVERIFY(QQuickTest::qWaitForItemPolished(up));
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Empties the field, clicks into it and types (Latin-1 text).
inline void typeInto(const QString& name, const QString& text)
{
    QQuickItem* field = windowItem(name);
    QVERIFY2(field, qPrintable(name));
    field->setProperty("text", QString());
    clickItem(name);
    for (const QChar c : text)
        QTest::keyClick(mainWindow(), c.toLatin1());
}

} // namespace consoletest
