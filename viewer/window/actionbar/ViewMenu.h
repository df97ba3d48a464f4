/*
 * Declares the menu for fit mode and full screen. Requests leave through its signals and the fit
 * in force comes back through slotFitTypeChanged().
 */
#pragma once

#include "viewer/window/FenViewerTypes.h"

#include <QMenu>

class QActionGroup;

// Fit mode and full screen.
class ViewMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ViewMenu(QWidget* parent = nullptr);

    // True disables the best fit entry, matching the checked state of the full screen entry, whose
    // trigger is connected straight to this method.
    void grayBestFitAction(bool gray);
    void triggerFullScreenActionState();
    QAction* scaledAction() const { return mScaledAction; }
    QAction* originalAction() const { return mOriginalAction; }
    QAction* bestFitAction() const { return mBestFitAction; }
    QAction* fullScreenAction() const { return mFullScreenAction; }

public slots:
    void slotFitTypeChanged(FenViewer::FenViewerFitType currentFit, FenViewer::FenViewerFitType oldFit,
                            bool isBestFit);

signals:
    void sigScale();
    void sigFitToOrign();
    void sigFullScreen(bool checked);
    void sigBestFit();

private:
    QAction* mScaledAction = nullptr;
    QAction* mOriginalAction = nullptr;
    QAction* mBestFitAction = nullptr;
    QAction* mFullScreenAction = nullptr;
};
