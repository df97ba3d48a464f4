#pragma once

#include "foundation/takeover/RemoteOsType.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbTypes.h"
#include "viewer/window/CocoaKeyEvent.h"
#include "viewer/window/FenViewerTypes.h"
#include "viewer/window/ScreenScaler.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTimer>
#include <QVector>
#include <QWidget>


class FenViewerWindow;

// Shows the remote screen and turns mouse, wheel and key input into RFB
// client messages. Owns the pixel buffer the RFB client decodes into. The
// picture is redrawn where the store changed: when an update completes, or
// at most one 25 ms tick later; a static screen wakes nothing.
class FenViewWidget : public QWidget, public RfbKeySymListener
{
    Q_OBJECT
public:
    static constexpr int kRefreshInterval = 25;

    explicit FenViewWidget(QWidget* parent = nullptr);
    ~FenViewWidget() override;

    static FenViewWidget* s_Instance;

    void setViewerWindow(FenViewerWindow* window) { mViewerWindow = window; }
    FenViewer::RfbPixelBuffer* pixelBuffer() { return &mPixelBuffer; }
    const FenViewer::RemoteViewSettings& getFrameSettings() const { return mRemoteViewSettings; }
    RemoteOsType remoteOsType() const { return mRemoteOsType; }
    void setRemoteOsType(RemoteOsType type) { mRemoteOsType = type; }
    FenViewer::FenViewerFitType fitType() const { return mFitType; }
    QSize fitSize() const { return mFitSize; }
    const QImage& image() const { return mImage; }
    bool isPaused() const { return mPaused; }
    bool isConnected() const { return mConnected; }
    bool isRefreshRunning() const { return mRefreshTimer.isActive(); }
    const QVector<QRgb>& colorTable() const { return mColorTable; }

    void pauseDisplaying();
    void resumeDisplaying();
    void setFitMode(FenViewer::FenViewerFitType fit, QSize size);
    void onClientDesktopSize(uint width, uint height, uint dpiX, uint dpiY);

    // Keyboard
    bool processNativeEvent(CocoaKeyEvent* event);
    void onRfbKeySymEvent(unsigned keysym, bool down) override;
    bool isSpecialKeysEnabled() const;
    void regMacKeyCode(unsigned code, bool down);
    void sendVirtualKeyCode(unsigned code, bool down);
    // Releases every key symbol that was pressed and not yet released, other
    // keys before modifiers; while disconnected, on the next connection.
    void resetRemoteKeyboard();
    static bool isWinKeyScancode(int code);
    QList<unsigned> pressedKeySyms() const { return mPressedKeySyms.values(); }

    static QVector<QRgb> generateColorTable(int bitsPerPixel);

signals:
    void sendMessage(QByteArray message);
    void signalFitTypeChanged(FenViewer::FenViewerFitType currentFit, FenViewer::FenViewerFitType oldFit);
    void signalRfbSettingsChanged(FenViewer::RfbServerSettings data);
    void sigRemoteViewSettingsChanged(FenViewer::RemoteViewSettings data);
    void signalTriggerFullScreen();
    void signalExitFullScreen();
    // A picture was painted (benchmarks count them).
    void signalFramePainted();

public slots:
    void slotUpdateRfbData(FenViewer::RfbServerSettings data);
    void slotConnectionState(bool isConnected);
    void slotRefreshBuffer();
    // The RFB client drew a whole update into the store.
    void slotUpdateCompleted();
    void slotClearFocus() { mInputFocusActive = false; }
    void slotActiveteFocus() { mInputFocusActive = true; }
    bool isBestFitEnabled() const { return mBestFit; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void parseMouseEvent(QMouseEvent* event);
    QPoint toRemote(int x, int y) const;
    void sendPointer(quint8 mask, const QPoint& remote);
    static quint8 buttonMask(Qt::MouseButtons buttons);
    QImage::Format storeFormat() const;
    void convertIndexed(const QRect& area);
    // The picture is rebuilt at the next tick (what it shows changed).
    void scheduleRefresh();

    FenViewerWindow* mViewerWindow = nullptr;
    QVector<QRgb> mColorTable;
    FenViewer::FenViewerFitType mFitType = FenViewer::FitOrigin;
    QSize mFitSize {1024, 768};
    QTimer mRefreshTimer;
    QImage mImage;
    // The image wraps the pixel store of this generation (0: it is a copy).
    quint64 mImageGeneration = 0;
    FenViewer::RfbPixelBuffer mPixelBuffer;
    FenViewer::RemoteViewSettings mRemoteViewSettings;
    int mDesktopWidth = -1;
    int mDesktopHeight = -1;
    // The store as 32-bit words where it is not: its indices through the
    // colour table (8 bits per pixel), or 16-bit pixels to be scaled.
    QImage mConverted;
    ScreenScaler mScaler;
    // What the picture shows: the store generation, its format and colours.
    quint64 mShownGeneration = 0;
    QImage::Format mShownFormat = QImage::Format_Invalid;
    const QRgb* mShownColours = nullptr;
    QElapsedTimer mSinceRefresh;
    RemoteOsType mRemoteOsType = Windows;
    bool mPaused = false;
    bool mConnected = false;
    bool mInputFocusActive = true;
    bool mBestFit = false;
    QSet<unsigned> mPressedKeySyms;
    // Key code of each key held down to the keysym its press sent.
    QHash<quint32, unsigned> mHeldKeys;
};
