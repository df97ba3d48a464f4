/*
 * Declares the display menu, whose entries follow the window's display count and whose choices
 * leave as signals.
 */
#pragma once

#include <QList>
#include <QMenu>

class FenViewerWindow;
class QActionGroup;

// The display menu: next display, all displays, or one chosen display.
class MultiScreenMenu : public QMenu
{
    Q_OBJECT
public:
    explicit MultiScreenMenu(QWidget* parent = nullptr);

    void buildDisplaysItems();
    void refreshSelectedDisplay();
    void displayMultiScreenButton(bool show);
    FenViewerWindow* getFenViewWindow() const;
    // Doesn't touch mDisplayActions, so the caller must take the action out of that list first.
    void deleteDisplayAction(QAction* action);
    const QList<QAction*>& displayActions() const { return mDisplayActions; }
    QAction* switchScreenAction() const { return mSwitchScreenAction; }

signals:
    void sigSwitchScreen();
    void signalSetViewPortToDisplay(int displayNumber);

private slots:
    void displayItemClicked(bool checked);

private:
    QAction* addDisplayAction(int number);

    QAction* mSwitchScreenAction = nullptr;
    QActionGroup* mDisplayGroup = nullptr;
    // Index equals display number; index 0 is the entry for all displays and is never removed by
    // buildDisplaysItems().
    QList<QAction*> mDisplayActions;
};
