// Screen fitting, full screen and maximising.
#include "viewer/window/FenViewerWindow.h"

#include "viewer/rfb/RfbHandler.h"
#include "viewer/window/CocoaEventFilter.h"
#include "viewer/window/FenViewWidget.h"
#include "viewer/window/actionbar/ActionBarWidget.h"

#include <QApplication>
#include <QDebug>
#include <QDesktopWidget>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>

using namespace FenViewer;

namespace {
// Zero and negative values become 1.0, so the quotients below stay finite. slotActionStop sets the
// remote size to 0 x 0; a fit computed then has the ratio 0 / 1.0 = 0 instead of a division by
// zero.
double divisor(int value)
{
    return value > 0 ? double(value) : 1.0;
}
// The thickness comes from the application's style with no particular widget in mind, so it is
// known before a scroll bar is shown.
int scrollBarExtent()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, nullptr);
}
} // namespace

// Finds the largest size with the image's proportions that fits the area. The ratios tell which
// side is the limit: an area of 1000 x 500 (2.0) and an image of 800 x 600 (1.33) are limited by
// the height, giving 666 x 500. The conversion to int cuts the fraction off, so the result does
// not stick out of the area.
QSize getScaledSize(const QSize& area, const QSize& image)
{
    if (double(area.width()) / divisor(area.height()) > double(image.width()) / divisor(image.height()))
        return QSize(int(double(image.width()) / divisor(image.height()) * area.height()), area.height());
    return QSize(area.width(), int(double(image.height()) / divisor(image.width()) * area.width()));
}

// This is the outer size of the scroll area, not of its viewport, so it stays the same when scroll
// bars come and go. The fits therefore subtract the scroll bar themselves.
QSize FenViewerWindow::viewArea() const
{
    return ui->scrollArea->size();
}

// Common end of the four fit actions. With a running client the minimum and the maximum are equal,
// which pins the widget to the computed size; otherwise the maximum is the general one and the
// widget may grow.
void FenViewerWindow::applyFit(FenViewerFitType type, const QSize& size)
{
    ui->fenWidget->setMinimumSize(size);
    ui->fenWidget->setMaximumSize(mRfbActive ? size : mWidgetMaximumSize);
    ui->fenWidget->setFitMode(type, size);
}

// The remote size is used unchanged, so the view area plays no part and nothing is set aside for
// scroll bars.
void FenViewerWindow::slotActionFitToOrigin()
{
    applyFit(FitOrigin, mRemoteSize);
}

// Shows the whole remote screen in its own proportions. A remote screen of 1920 x 1080 in an area
// of 1000 x 700 is limited by the width: 1.43 is not above 1.78, so the height is int(1000 * 1080
// / 1920) = 562 and the size 1000 x 562.
void FenViewerWindow::slotActionScale()
{
    const QSize area = viewArea();
    const double w = mRemoteSize.width(), h = divisor(mRemoteSize.height());
    const double r = w / h;
    int width = 0, height = 0;
    if (double(area.width()) / divisor(area.height()) > r) {
        width = int(area.height() * r);
        height = area.height();
        if (area.width() < width) {
            height = area.height() - scrollBarExtent();
            width = int(height * r);
        }
    } else {
        height = int(area.width() * h / divisor(mRemoteSize.width()));
        width = area.width();
        if (area.height() < height) {
            width = area.width() - scrollBarExtent();
            height = int(width * h / divisor(mRemoteSize.width()));
        }
    }
    applyFit(FitScale, QSize(width, height));
}

// The width is given and the height follows from the remote proportions; a height beyond the area
// is reached by scrolling.
void FenViewerWindow::slotActionFitToWidth()
{
    const QSize area = viewArea();
    const double ratio = double(mRemoteSize.height()) / divisor(mRemoteSize.width());
    int width = area.width();
    int height = int(area.width() * ratio);
    // An image taller than the area brings a vertical scroll bar, which takes some of the width;
    // without this step a horizontal bar would appear as well. For 1920 x 1200 in 1000 x 500 the
    // height is 625, so with a bar of 16 the size becomes 984 x 615.
    if (area.height() < height) {
        width = area.width() - scrollBarExtent();
        height = int(width * ratio);
    }
    applyFit(FitWidth, QSize(width, height));
}

// Mirror image of slotActionFitToWidth: the horizontal scroll bar costs height here. For 1920 x
// 1200 in 1000 x 700 the width is 1120, too wide, so with a bar of 16 the size becomes 1094 x 684.
void FenViewerWindow::slotActionFitToHeight()
{
    const QSize area = viewArea();
    const double ratio = double(mRemoteSize.width()) / divisor(mRemoteSize.height());
    int height = area.height();
    int width = int(area.height() * ratio);
    if (area.width() < width) {
        height = area.height() - scrollBarExtent();
        width = int(height * ratio);
    }
    applyFit(FitHeight, QSize(width, height));
}

// Fitted sizes depend on the view area and on mRemoteSize, so the current fit has to be computed
// again whenever either changes. Running the same action again keeps the fit type; a type not
// listed leaves the widget as it is.
void FenViewerWindow::refreshFitSize()
{
    switch (ui->fenWidget->fitType()) {
    case FitHeight: slotActionFitToHeight(); break;
    case FitWidth: slotActionFitToWidth(); break;
    case FitOrigin: slotActionFitToOrigin(); break;
    case FitScale: slotActionScale(); break;
    default: break;
    }
}

// setScrollBarsForFit asks the widget for its type and does not get currentFit, so the widget must
// already hold the new type when this slot runs.
void FenViewerWindow::slotFitTypeChanged(FenViewerFitType currentFit, FenViewerFitType oldFit)
{
    mActionBar->slotFitTypeChanged(currentFit, oldFit, false);
    setScrollBarsForFit();
}

// A scaled image lies within the view area and has nothing to scroll. The other fits can exceed it
// in one or both directions.
void FenViewerWindow::setScrollBarsForFit()
{
    const Qt::ScrollBarPolicy policy =
        ui->fenWidget->fitType() == FitScale ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    ui->scrollArea->setHorizontalScrollBarPolicy(policy);
    ui->scrollArea->setVerticalScrollBarPolicy(policy);
}

// The settings passed in are not read: the fit works from mRemoteSize, which slotRfbInitData and
// slotUpdateRfbData store.
void FenViewerWindow::slotRfbSettingsChanged(RfbServerSettings)
{
    refreshFitSize();
}

void FenViewerWindow::slotWindowSizeChanged(QResizeEvent*)
{
    refreshFitSize();
    mActionBar->updatePosition();
}

QRect FenViewerWindow::getClientMaxAvailableRect() const
{
    const QRect available = QApplication::desktop()->availableGeometry(this);
    const int dw = frameGeometry().width() - width();
    const int dh = frameGeometry().height() - height() + statusBar()->height();
    return QRect(QPoint(available.width() - dw, available.height() - dh), QPoint(dw, dh));
}

// Picks the first view for a new remote size: unscaled if the screen has room for it, else scaled,
// with the window moved and resized to match. Only the fit type is settled here; slotRfbInitData
// calls refreshFitSize afterwards, which computes the widget's real size.
void FenViewerWindow::chooseBestViewMode(RfbServerSettings settings)
{
    const int W = settings.width, H = settings.height;
    // Both values are divisors further down, and an empty screen has no proportions to fit, so the
    // window stays as it is.
    if (W == 0 || H == 0)
        return;
    const QRect available = QApplication::desktop()->availableGeometry(this);
    // Space the image cannot use: the window frame, and in height the status bar, which lies
    // inside the window. A window of 800 x 600 with a frame of 816 x 638 and a status bar of 22
    // gives dw 16 and dh 60; of 1920 x 1040 available, 1904 x 980 remain.
    const int dw = frameGeometry().width() - width();
    const int dh = frameGeometry().height() - height() + statusBar()->height();
    const int maxW = available.width() - dw;
    const int maxH = available.height() - dh;
    // A maximised or full screen window already has its place and size, so only the fit type is
    // chosen.
    if (isMaximized() || isFullScreen()) {
        ui->fenWidget->setFitMode(maxH < H || maxW < W ? FitScale : FitOrigin, QSize(W, H));
        return;
    }
    // Room for the unscaled image: the window is centred with its frame. With the numbers above,
    // 1280 x 720 makes a frame of 1296 x 780, placed 312 from the left and 130 from the top of the
    // available area.
    if (maxH >= H && maxW >= W) {
        const int frameW = W + dw, frameH = H + dh;
        move(available.left() + (available.width() - frameW) / 2, available.top() + (available.height() - frameH) / 2);
        // resize() counts the status bar but not the frame, so only the status bar is added to the
        // image height.
        resize(W, H + statusBar()->height());
        ui->fenWidget->setFitMode(FitOrigin, QSize(W, H));
        return;
    }
    int width = 0, height = 0;
    // The side that runs out first sets the scale. 2560 x 1440 in 1904 x 980 compares 1.94 with
    // 1.78, so the height is 980 and the width int(1742.2) = 1742.
    if (double(maxW) / divisor(maxH) > double(W) / H) {
        height = maxH;
        width = int(double(W) / H * maxH);
    } else {
        width = maxW;
        height = int(double(H) / W * maxW);
    }
    const int frameW = width + dw, frameH = height + dh;
    // The limiting side fills the available area, so the window is centred along the other one
    // only. In the example the frame is 1758 x 1040, and the window goes 81 to the right of the
    // left edge.
    if (double(frameH) / divisor(frameW) > double(available.height()) / divisor(available.width()))
        move(available.left() + (available.width() - frameW) / 2, available.top());
    else
        move(available.left(), available.top() + (available.height() - frameH) / 2);
    resize(width, height + statusBar()->height());
    ui->fenWidget->setFitMode(FitScale, QSize(W, H));
}

// Switches between full screen and window. Flags come first, then show(), then the window state.
void FenViewerWindow::slotActionFullScreen()
{
    // The window is made anew: releases of keys held now would not reach it.
    ui->fenWidget->resetRemoteKeyboard();
    // Taken once, before the first change, so that both directions build on the window's own flags
    // and not on those a former switch added.
    if (!mDefaultFlagsCaptured) {
        mDefaultWindowFlags = windowFlags();
        mDefaultFlagsCaptured = true;
    }
    const bool wasFullScreen = isFullScreen() || mFullScreen;
    // The value reads as the new state too: the bar returns when full screen is being left and
    // disappears when it is entered.
    statusBar()->setVisible(wasFullScreen);
    qInfo("WindowFlags %08x", unsigned(mDefaultWindowFlags));
    Qt::WindowStates state;
    if (wasFullScreen) {
        mFullScreen = false;
        // Qt hides a visible window when its flags are set, so each branch needs the show() that
        // follows.
        setWindowFlags(mDefaultWindowFlags & ~(Qt::CustomizeWindowHint | Qt::MaximizeUsingFullscreenGeometryHint));
        if (mCocoaEventFilter)
            mCocoaEventFilter->setFullScreen(false);
        refreshFitSize();
        show();
        // Only the full screen bit is changed, so a maximised bit in the state is kept.
        state = windowState() & ~Qt::WindowFullScreen;
    } else {
        mFullScreen = true;
        setWindowFlags(mDefaultWindowFlags | Qt::Window | Qt::CustomizeWindowHint
                       | Qt::MaximizeUsingFullscreenGeometryHint);
        if (mCocoaEventFilter)
            mCocoaEventFilter->setFullScreen(true);
        show();
        state = windowState() | Qt::WindowFullScreen;
    }
    setWindowState(state);
    mActionBar->updateFullScreenState(mFullScreen);
}

void FenViewerWindow::slotExitFullScreen()
{
    if (windowState() != Qt::WindowFullScreen)
        return;
    ui->fenWidget->resetRemoteKeyboard();
    statusBar()->show();
    // The check above lets through only the plain full screen state, so the first xor clears that
    // bit and the second one sets the maximised bit.
    Qt::WindowStates state = windowState() ^ Qt::WindowFullScreen;
    if (mRestoreMaximized)
        state ^= Qt::WindowMaximized;
    setWindowState(state);
}

void FenViewerWindow::slotActionMaximizeScreen()
{
    if (windowState() == Qt::WindowMaximized) {
        statusBar()->show();
        setWindowState(windowState() | Qt::WindowMaximized);
        mRestoreMaximized = false;
        return;
    }
    setWindowState(windowState() & ~Qt::WindowMaximized);
    mRestoreMaximized = true;
}

void FenViewerWindow::slotUpdateWindowState()
{
    if (mCocoaEventFilter)
        mCocoaEventFilter->updatePresentationOptions();
}

void FenViewerWindow::slotActionOptions()
{
    if (!mOptionsOpen)
        mOptionsOpen = true;
}

// Result 1 is an accepted dialog. The client is told only while a connection is active, because
// the signals reach it over the links made in slotRfbHandlerStarted. The open mark is cleared
// whatever the result.
void FenViewerWindow::slotOptionScreenFinished(int result)
{
    if (result == 1 && mRfbHandler && mRfbActive) {
        emit signalUpdateEncoderOptions();
        emit signalUpdatePixelFormat();
    }
    mOptionsOpen = false;
}
