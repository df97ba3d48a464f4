#include "viewer/window/FenViewWidget.h"

#include "viewer/rfb/RfbKeyMapping.h"
#include "viewer/rfb/RfbMessages.h"
#include "viewer/window/FenViewerWindow.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

using namespace FenViewer;

FenViewWidget* FenViewWidget::s_Instance = nullptr;

namespace {
// Modifier keysyms, released after the other keys when the remote keyboard
// is reset.
constexpr unsigned kModifierKeySyms[] = {0xFFEB, 0xFFEC, 0xFFE9, 0xFFEA, 0xFE03, 0xFF7E,
                                         0xFFE1, 0xFFE2, 0xFFE3, 0xFFE4};
} // namespace

FenViewWidget::FenViewWidget(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<FenViewer::FenViewerFitType>("FenViewer::FenViewerFitType");
    qRegisterMetaType<FenViewer::RemoteViewSettings>("FenViewer::RemoteViewSettings");
    s_Instance = this;
    setAutoFillBackground(false);
    // The remote pointer follows the local one with and without buttons held.
    setMouseTracking(true);
    // Dead keys and compose sequences reach the screen as the input method's
    // commits, where an input method composes them.
    setAttribute(Qt::WA_InputMethodEnabled);
    // One tick after a change that could not be shown at once; a screen
    // that does not change wakes nothing.
    mRefreshTimer.setSingleShot(true);
    mRefreshTimer.setInterval(kRefreshInterval);
    connect(&mRefreshTimer, &QTimer::timeout, this, &FenViewWidget::slotRefreshBuffer);
}

FenViewWidget::~FenViewWidget()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

QVector<QRgb> FenViewWidget::generateColorTable(int bitsPerPixel)
{
    QVector<QRgb> table;
    if (bitsPerPixel == 8) {
        table.resize(256);
        for (int b = 0; b < 4; ++b)
            for (int g = 0; g < 8; ++g)
                for (int r = 0; r < 8; ++r)
                    table[b * 64 + g * 8 + r] = qRgb(r * 255 / 7, g * 255 / 7, b * 85);
    } else if (bitsPerPixel == 16) {
        table.resize(65536);
        for (int r = 0; r < 32; ++r)
            for (int g = 0; g < 64; ++g)
                for (int b = 0; b < 32; ++b)
                    table[r * 2048 + g * 32 + b] = qRgb(r * 255 / 31, g * 255 / 63, b * 255 / 31);
    }
    return table;
}

void FenViewWidget::slotUpdateRfbData(RfbServerSettings data)
{
    mDesktopWidth = data.width;
    mDesktopHeight = data.height;
    // The store's own format decides how it shows; 8 and 16 bits per pixel
    // read through the colour table.
    switch (data.pixelFormat.bitsPerPixel) {
    case 8:
    case 16:
        mColorTable = generateColorTable(data.pixelFormat.bitsPerPixel);
        break;
    default:
        break;
    }
    onClientDesktopSize(data.width, data.height, 0, 0);
    emit signalRfbSettingsChanged(data);
    scheduleRefresh();
}

void FenViewWidget::onClientDesktopSize(uint width, uint height, uint dpiX, uint dpiY)
{
    const QString line(80, QLatin1Char('='));
    qInfo().noquote() << line;
    qInfo().noquote() << QStringLiteral("DesktopSize changed: %1x%2  dpi: %3:%4").arg(width).arg(height).arg(dpiX).arg(dpiY);
    qInfo().noquote() << line;
    mRemoteViewSettings.width = quint16(width);
    mRemoteViewSettings.height = quint16(height);
    mRemoteViewSettings.dpiX = dpiX;
    mRemoteViewSettings.dpiY = dpiY;
    emit sigRemoteViewSettingsChanged(mRemoteViewSettings);
}

void FenViewWidget::slotConnectionState(bool isConnected)
{
    const bool reconnected = isConnected && !mConnected;
    mConnected = isConnected;
    // Keys held when the session went down were never released on its server.
    if (reconnected && !mPressedKeySyms.isEmpty())
        resetRemoteKeyboard();
    if (!isConnected) {
        mImage = QImage();
        mImageGeneration = 0;
        mShownGeneration = 0;
        scheduleRefresh();
    }
}

void FenViewWidget::pauseDisplaying()
{
    mPaused = true;
    mImage = QImage();
    mImageGeneration = 0;
    mShownGeneration = 0;
    mRefreshTimer.stop();
}

void FenViewWidget::resumeDisplaying()
{
    mPaused = false;
    scheduleRefresh();
}

void FenViewWidget::scheduleRefresh()
{
    // Restarting a running timer would push its tick away each time.
    if (!mPaused && !mRefreshTimer.isActive())
        mRefreshTimer.start(kRefreshInterval);
}

void FenViewWidget::setFitMode(FenViewerFitType fit, QSize size)
{
    const FenViewerFitType previous = mFitType;
    mFitSize = size;
    mFitType = fit;
    emit signalFitTypeChanged(fit, previous);
    scheduleRefresh();
}

void FenViewWidget::slotUpdateCompleted()
{
    if (mPaused)
        return;
    // Shown at once unless a picture went out less than a tick ago; then
    // when the tick is over, so a fast stream paints no more than every tick.
    // A tick that waits for another change (the server's init, a fit) does
    // not hold back the first picture, nor the first after a quiet spell:
    // this refresh shows that change too.
    const qint64 since = mSinceRefresh.isValid() ? mSinceRefresh.elapsed() : qint64(kRefreshInterval);
    if (since >= kRefreshInterval)
        slotRefreshBuffer();
    else if (!mRefreshTimer.isActive())
        mRefreshTimer.start(int(kRefreshInterval - since));
}

QImage::Format FenViewWidget::storeFormat() const
{
    switch (mPixelBuffer.bytesPerPixel()) {
    case 1: return QImage::Format_Indexed8;
    case 2: return QImage::Format_RGB16;
    case 4: return QImage::Format_RGB32; // 0x00RRGGBB words
    default: return QImage::Format_Invalid;
    }
}

void FenViewWidget::convertIndexed(const QRect& area)
{
    const int width = int(mPixelBuffer.width);
    const auto* source = static_cast<const uchar*>(mPixelBuffer.data);
    const int colours = mColorTable.size();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* in = source + quint64(y) * quint64(width);
        auto* out = reinterpret_cast<QRgb*>(mConverted.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            out[x] = in[x] < colours ? mColorTable[in[x]] : qRgb(0, 0, 0);
    }
}

void FenViewWidget::slotRefreshBuffer()
{
    mRefreshTimer.stop();
    std::lock_guard<std::recursive_mutex> guard(mPixelBuffer.storeMutex());
    const std::vector<RfbDamage::Area> damage = mPixelBuffer.damage().take();
    const QImage::Format format = storeFormat();
    if (!mPixelBuffer.allocated || !mPixelBuffer.data || format == QImage::Format_Invalid) {
        if (!mImage.isNull()) {
            mImage = QImage();
            mImageGeneration = 0;
            update();
        }
        return;
    }
    const QSize store(int(mPixelBuffer.width), int(mPixelBuffer.height));
    const bool scaled = mFitType == FitHeight || mFitType == FitWidth || mFitType == FitScale;
    const QSize shownSize = scaled ? store.scaled(mFitSize, Qt::KeepAspectRatio) : store;
    // A new store, format or fit is shown whole; otherwise only what changed.
    const bool whole = mShownGeneration != mPixelBuffer.generation() || mShownFormat != format
                       || mShownColours != mColorTable.constData() || mImage.isNull() || mImage.size() != shownSize;
    if (!whole && damage.empty())
        return;
    QRegion changed;
    if (whole)
        changed = QRect(QPoint(0, 0), store);
    else
        for (const RfbDamage::Area& a : damage)
            changed += QRect(a.x, a.y, a.width, a.height).intersected(QRect(QPoint(0, 0), store));

    // The store as a picture: wrapped where its format shows as it is,
    // converted where it holds indices or where the scaling reads words.
    const QImage stored(static_cast<const uchar*>(mPixelBuffer.data), store.width(), store.height(),
                        store.width() * int(mPixelBuffer.bytesPerPixel()), format);
    QImage source = stored;
    const bool indexed = format == QImage::Format_Indexed8;
    if (indexed || (scaled && format != QImage::Format_RGB32)) {
        if (whole || mConverted.size() != store)
            mConverted = QImage(store, QImage::Format_RGB32);
        if (indexed) {
            for (const QRect& area : changed)
                convertIndexed(area);
        } else {
            QPainter painter(&mConverted);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& area : changed)
                painter.drawImage(area.topLeft(), stored, area);
        }
        source = mConverted;
    }

    QRegion dirty;
    if (scaled) {
        if (whole)
            mImage = QImage(shownSize, QImage::Format_RGB32);
        for (const QRect& area : changed) {
            const QRect shown = mScaler.shownArea(area, store, shownSize);
            mScaler.scale(source, mImage, shown);
            dirty += shown;
        }
        mImageGeneration = 0;
    } else {
        mImage = source;
        mImageGeneration = indexed ? 0 : mPixelBuffer.generation();
        dirty = changed;
    }
    mShownGeneration = mPixelBuffer.generation();
    mShownFormat = format;
    mShownColours = mColorTable.constData();
    mSinceRefresh.start();
    if (whole)
        update();
    else
        update(dirty);
}

void FenViewWidget::paintEvent(QPaintEvent* event)
{
    if (mPaused)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (mImage.isNull())
        return;
    // Only what the event asks for: the rest of the backing store stands.
    const auto draw = [&] {
        for (const QRect& area : event->region())
            painter.drawImage(area.topLeft(), mImage, area.intersected(mImage.rect()));
    };
    if (mImageGeneration != 0) {
        // The image reads the pixel store: only while it is still that store.
        std::lock_guard<std::recursive_mutex> guard(mPixelBuffer.storeMutex());
        if (mPixelBuffer.generation() != mImageGeneration || !mPixelBuffer.allocated)
            return;
        draw();
    } else {
        draw();
    }
    emit signalFramePainted();
}

// ---- pointer ----------------------------------------------------------------

quint8 FenViewWidget::buttonMask(Qt::MouseButtons buttons)
{
    quint8 mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= 1;
    if (buttons & Qt::MiddleButton)
        mask |= 2;
    if (buttons & Qt::RightButton)
        mask |= 4;
    return mask;
}

QPoint FenViewWidget::toRemote(int x, int y) const
{
    const double w = width() > 0 ? width() : 1;
    const double h = height() > 0 ? height() : 1;
    return QPoint(int(x * (double(mDesktopWidth) / w)), int(y * (double(mDesktopHeight) / h)));
}

void FenViewWidget::sendPointer(quint8 mask, const QPoint& remote)
{
    if (!mConnected)
        return;
    QByteArray message;
    RfbMessages::PointerEventClientMessage::messageData(mask, remote.x() & 0xFFFF, remote.y() & 0xFFFF, message);
    emit sendMessage(message);
}

void FenViewWidget::parseMouseEvent(QMouseEvent* event)
{
    if (!mInputFocusActive)
        return;
    const QPointF local = event->localPos();
    const int x = int(std::floor(local.x() + 0.5));
    const int y = int(std::floor(local.y() + 0.5));
    sendPointer(buttonMask(event->buttons()), toRemote(x, y));
}

void FenViewWidget::mousePressEvent(QMouseEvent* event)
{
    parseMouseEvent(event);
}

void FenViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    parseMouseEvent(event);
}

void FenViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    parseMouseEvent(event);
}

void FenViewWidget::wheelEvent(QWheelEvent* event)
{
    const QPointF position = event->position();
    const QPoint remote = toRemote(int(position.x()), int(position.y()));
    const quint8 mask = buttonMask(event->buttons());
    const QPoint delta = event->angleDelta();
    const int along = std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
    const quint8 wheel = along > 0 ? 8 : 16;
    sendPointer(mask | wheel, remote);
    sendPointer(mask, remote);
    event->accept();
}

void FenViewWidget::focusInEvent(QFocusEvent* event)
{
    grabKeyboard();
    QWidget::focusInEvent(event);
}

void FenViewWidget::focusOutEvent(QFocusEvent* event)
{
    // The releases of keys held now go to another window.
    resetRemoteKeyboard();
    releaseKeyboard();
    QWidget::focusOutEvent(event);
}

bool FenViewWidget::focusNextPrevChild(bool)
{
    return false;
}

// ---- keyboard ---------------------------------------------------------------

bool FenViewWidget::isSpecialKeysEnabled() const
{
    return mViewerWindow && mViewerWindow->useSpecialKeys();
}

bool FenViewWidget::isWinKeyScancode(int code)
{
    return code == 0x36 || code == 0x37;
}

bool FenViewWidget::processNativeEvent(CocoaKeyEvent* event)
{
    using RfbMessages::SendKeyEventClientMessage::GetMacRfbKeyMapping;
    const ushort cm = event->charactersIgnoringModifiers.isEmpty() ? 0 : event->charactersIgnoringModifiers.at(0).unicode();
    const ushort ct = event->characters.isEmpty() ? 0 : event->characters.at(0).unicode();
    const unsigned k1 = GetMacRfbKeyMapping(event->keyCode, cm);
    Q_UNUSED(k1)
    const unsigned k2 = event->keysym != 0 ? event->keysym : GetMacRfbKeyMapping(event->keyCode, ct);
    if (!mConnected)
        return true;
    if (event->type != kCocoaKeyDown) {
        // The release goes as the keysym its press sent: modifiers let go in
        // between would make it another (Shift+a pressed, "a" released).
        const auto held = mHeldKeys.find(event->keyCode);
        if (held != mHeldKeys.end()) {
            const unsigned pressed = held.value();
            mHeldKeys.erase(held);
            onRfbKeySymEvent(pressed, false);
        }
        return true;
    }
    if (k2 == 0)
        return true;
    if (mRemoteOsType == Windows && !isSpecialKeysEnabled() && isWinKeyScancode(event->keyCode))
        return true;
    const auto held = mHeldKeys.constFind(event->keyCode);
    if (held != mHeldKeys.constEnd() && held.value() != k2)
        onRfbKeySymEvent(held.value(), false); // a repeat that now types another keysym
    mHeldKeys.insert(event->keyCode, k2);
    onRfbKeySymEvent(k2, true);
    return true;
}

void FenViewWidget::onRfbKeySymEvent(unsigned keysym, bool down)
{
    if (!mConnected)
        return;
    if (down)
        mPressedKeySyms.insert(keysym);
    else
        mPressedKeySyms.remove(keysym);
    QByteArray message;
    RfbMessages::SendKeyEventClientMessage::messageData(down, keysym, message);
    emit sendMessage(message);
}

void FenViewWidget::regMacKeyCode(unsigned code, bool down)
{
    const unsigned keysym = RfbMessages::SendKeyEventClientMessage::GetMacRfbKeyMapping(code, 0);
    if (keysym == 0)
        return;
    if (down)
        mPressedKeySyms.insert(keysym);
    else
        mPressedKeySyms.remove(keysym);
}

void FenViewWidget::sendVirtualKeyCode(unsigned code, bool down)
{
    onRfbKeySymEvent(code, down);
}

void FenViewWidget::resetRemoteKeyboard()
{
    if (!mConnected)
        return; // the keys stay held until the session is back
    QList<unsigned> order;
    for (unsigned modifier : kModifierKeySyms)
        if (mPressedKeySyms.contains(modifier))
            order.append(modifier);
    for (unsigned keysym : qAsConst(mPressedKeySyms))
        if (!order.contains(keysym))
            order.prepend(keysym); // other keys go up before the modifiers
    for (unsigned keysym : qAsConst(order))
        onRfbKeySymEvent(keysym, false);
    mPressedKeySyms.clear();
    mHeldKeys.clear();
}
