// Remote displays and the viewport of RfbHandler.
#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbMessages.h"
#include "viewer/rfb/RfbWire.h"

#include <QDebug>
#include <QMutexLocker>

namespace FenViewer {

namespace {
// A displays reply is 8 bytes with the count at offset 4, then 8 bytes per display; two displays
// make 24 bytes.
constexpr size_t kDisplaysHeader = 8;
constexpr size_t kDisplayEntry = 8;
constexpr size_t kViewModeReply = 16;
constexpr uint16_t kMaxDisplaySide = 24999;
// Only selects the log level; the limit that rejects a message is RfbLimits::MaxDisplays.
constexpr uint32_t kMaxUsualDisplays = 16;
} // namespace

// Changes the local state only and sends nothing to the server. With the list cleared,
// setViewPortToDisplay accepts just 0 until displays are enumerated again.
void RfbHandler::resetViewportStateToDefault()
{
    {
        QMutexLocker lock(&mViewportMutex);
        mViewportState.viewMode = AllDisplays;
        mViewportState.display = 0;
        mViewportState.displaysCount = 1;
        mDisplays.clear();
    }
    emit signalViewPortStateChanged();
}

int RfbHandler::getDisplaysCount() const
{
    QMutexLocker lock(&mViewportMutex);
    // An empty list counts as one display, so callers see a single desktop before any enumeration.
    return mDisplays.isEmpty() ? 1 : mDisplays.size();
}

ViewportState RfbHandler::getViewportState() const
{
    QMutexLocker lock(&mViewportMutex);
    return mViewportState;
}

QVector<DisplayInfo> RfbHandler::displays() const
{
    // The caller gets its own copy and can go through it without the mutex while a new reply
    // rebuilds the list.
    QMutexLocker lock(&mViewportMutex);
    return mDisplays;
}

void RfbHandler::stateSendEnumDisplaysRequest()
{
    if (!mExtendedProtocol.load())
        return;
    // The comparison depends on the order of the state enum; Connecting is refused by name as
    // well.
    if (mRfbState < StreamingRequest || mRfbState == Connecting) {
        qDebug() << "Invalid state for send EnumDisplaysRequest command. state :" << int(mRfbState);
        return;
    }
    QByteArray message;
    RfbMessages::EnumDisplaysMessage::messageData(message);
    sendMessageToVncServer(message);
}

void RfbHandler::sendSetViewModeRequest(RfbViewModeType mode, int parameter1, int parameter2)
{
    if (!mExtendedProtocol.load())
        return;
    if (mRfbState < StreamingRequest || mRfbState == Connecting) {
        qDebug("Invalid state for sent setViewPortToDisplay command: %s (%d)", qPrintable(RfbStateToString(mRfbState)),
               int(mRfbState));
        return;
    }
    QByteArray message;
    RfbMessages::SetViewModeMessage::messageData(mode, message, parameter1, parameter2);
    sendMessageToVncServer(message);
}

// Accepts 0 for the whole desktop or a 1-based display number up to the list size. Any other
// number sends nothing and leaves the state alone, but the signal is still emitted. The state
// changes without waiting for the server; serverSetViewModeReplyMessage later overwrites it with
// the mode the server reports.
void RfbHandler::setViewPortToDisplay(int n)
{
    {
        // serverDisplaysResultMessage calls this method with the mutex already held on the same
        // thread, so the mutex has to be recursive.
        QMutexLocker lock(&mViewportMutex);
        if (n >= 0 && n <= mDisplays.size()) {
            qDebug() << "SetViewPortToDisplay: " << n << " from: " << mDisplays.size();
            if (n >= 1) {
                sendSetViewModeRequest(SingleDisplay, n, 0);
                mViewportState.viewMode = SingleDisplay;
                mViewportState.display = uint8_t(n);
            } else {
                sendSetViewModeRequest(AllDisplays, 0, 0);
                mViewportState.viewMode = AllDisplays;
                mViewportState.display = 0;
            }
        }
    }
    emit signalViewPortStateChanged();
}

void RfbHandler::slotSetViewPortToDisplay(int displayNumber)
{
    qDebug() << "slotSetViewPortToDisplay: " << displayNumber;
    setViewPortToDisplay(displayNumber);
}

namespace {
// Cycles through the whole desktop and then each display: with a count of 2, the order is 0, 1, 2,
// 0.
int nextDisplay(int current, int count)
{
    return current < count ? current + 1 : 0;
}
} // namespace

void RfbHandler::slotSwitchToNextDisplay()
{
    int count;
    int current;
    {
        QMutexLocker lock(&mViewportMutex);
        count = mViewportState.displaysCount;
        current = mViewportState.display;
    }
    // The list may change once the lock is released; setViewPortToDisplay checks the number again
    // against the current list.
    if (count > 1)
        setViewPortToDisplay(nextDisplay(current, count));
}

void RfbHandler::switchToNextDisplay()
{
    int count;
    int current;
    {
        QMutexLocker lock(&mViewportMutex);
        // Counts the list itself, where slotSwitchToNextDisplay uses the count kept in the
        // viewport state.
        count = mDisplays.isEmpty() ? 1 : mDisplays.size();
        current = mViewportState.display;
    }
    if (count > 1)
        setViewPortToDisplay(nextDisplay(current, count));
}

// Returns false without consuming anything while the message is incomplete, so a later call parses
// it again from its first byte. The list is replaced only once every entry has arrived.
bool RfbHandler::serverDisplaysResultMessage()
{
    mMessageStatus = InProgress;
    if (mReceivedData.size() < kDisplaysHeader)
        return false;
    const uint64_t count = wire::u32(mReceivedData.data() + 4);
    // Checked before waiting for the entries, so an excessive count is rejected at once instead of
    // leaving the client waiting for a huge body.
    if (count > RfbLimits::MaxDisplays) {
        qWarning() << "Invalid display number:" << count;
        return invalidMessage();
    }
    const size_t total = kDisplaysHeader + size_t(count) * kDisplayEntry;
    if (mReceivedData.size() < total)
        return false;
    {
        QMutexLocker lock(&mViewportMutex);
        mDisplays.clear();
        const uint8_t* entry = mReceivedData.data() + kDisplaysHeader;
        for (uint64_t k = 0; k < count; ++k, entry += kDisplayEntry) {
            DisplayInfo d;
            d.number = uint8_t(k + 1);
            // On the wire the size comes before the position, unlike the field order in
            // DisplayInfo.
            d.width = wire::u16(entry);
            d.height = wire::u16(entry + 2);
            d.x = wire::u16(entry + 4);
            d.y = wire::u16(entry + 6);
            // An oversized display is only logged. It stays in the list, so the list size still
            // matches the server's numbering.
            if (d.width > kMaxDisplaySide || d.height > kMaxDisplaySide)
                qWarning() << "Invalid display size:" << d.width << "x" << d.height;
            else
                qDebug() << "Display found:" << d.width << "x" << d.height << " pos:" << d.x << ", " << d.y;
            mDisplays.append(d);
        }
        if (count >= 1 && count <= kMaxUsualDisplays)
            qDebug() << "Displays found:" << count;
        else
            qWarning() << "Invalid display number:" << count;
        mViewportState.displaysCount = uint8_t(mDisplays.size());
        // The selected display may have gone: with display 3 selected and only 2 reported, the
        // view moves to display 1. This sends a request and emits the state signal while the mutex
        // is held.
        if (mViewportState.displaysCount < mViewportState.display)
            setViewPortToDisplay(1);
    }
    emit signalViewPortStateChanged();
    emit signalDisplaysEnumerated();
    // Drops exactly the header and its entries; bytes of a following message stay in the buffer.
    consumeMessage(total);
    return true;
}

// Takes a fixed 16-byte reply with the mode at offset 4 and two parameters at 8 and 12. The
// server's answer replaces whatever setViewPortToDisplay had assumed.
bool RfbHandler::serverSetViewModeReplyMessage()
{
    mMessageStatus = InProgress;
    if (mReceivedData.size() < kViewModeReply)
        return false;
    qDebug() << "RfbHandler::serverSetViewModeReplyMessage";
    const uint8_t* p = mReceivedData.data();
    const uint32_t mode = wire::u32(p + 4);
    const uint32_t parameter1 = wire::u32(p + 8);
    const uint32_t parameter2 = wire::u32(p + 12);
    {
        QMutexLocker lock(&mViewportMutex);
        switch (mode) {
        case AllDisplays:
            mViewportState.viewMode = AllDisplays;
            mViewportState.display = 0;
            break;
        case FirstDisplay:
            mViewportState.viewMode = FirstDisplay;
            // This mode implies display 1, so the parameters are not consulted.
            mViewportState.display = 1;
            break;
        case SingleDisplay:
            mViewportState.viewMode = SingleDisplay;
            // Only the low byte is kept, as the state stores the display in 8 bits.
            mViewportState.display = uint8_t(parameter1 & 0xFF);
            break;
        default:
            // An unknown mode leaves the state as it was, but the message is still consumed below
            // so that the next one starts at the right byte.
            qWarning() << "Not implemented ViewMode: " << mode;
            break;
        }
    }
    qDebug() << "RfbHandler::serverSetViewModeReplyMessage Finished: " << parameter1 << " | " << parameter2;
    emit signalViewPortStateChanged();
    consumeMessage(kViewModeReply);
    return true;
}

} // namespace FenViewer
