/*
 * Runs the client side of an RFB session as a state machine over one receive buffer. receive
 * appends bytes and signals slotCheckState, which repeats runStep until a state has to wait for
 * more bytes or the session fails. The handshake states lead to Streaming, where server messages
 * are parsed and a finished framebuffer update is answered with the request for the next. The
 * decoders share a work queue and the pixel buffer, so pending rectangles are flushed before that
 * buffer is reallocated. mMessageStatus lets a half-received message be resumed, and
 * mSessionFailed stops all input until one of the reset slots clears it.
 */
#include "viewer/rfb/RfbHandler.h"

#include "foundation/settings/Store.h"
#include "foundation/settings/groups/VistrelSettings.h"

#include "viewer/rfb/CopyRectDecoder.h"
#include "viewer/rfb/PseudoDecoder.h"
#include "viewer/rfb/RectDecodeQueue.h"
#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbMessages.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/RfbWire.h"
#include "viewer/rfb/TightDecoder.h"

#include <QDebug>

namespace FenViewer {

namespace {

// The encoding options the user chose (group "Vistrel/Encoding"); read anew
// for every encoder set-up so a change in the options dialog applies. The
// store is opened here, on the RFB thread: the process-wide one belongs to
// the GUI thread.
settings::VistrelSettings encodingOptions()
{
    settings::VistrelSettings options;
    options.read(*settings::openUserStore());
    return options;
}
constexpr size_t kVersionSize = 12;
constexpr size_t kServerInitSize = 24;
constexpr size_t kRectHeader = 12;
constexpr uint8_t kSecurityNone = 1;
constexpr uint8_t kSharedSession = 1;

_RFB_PIXEL_FORMAT formatFor(bool use256Colors)
{
    return use256Colors ? rfbPixelFormat8() : rfbPixelFormat32();
}

// Value of three ASCII digits: "008" gives 8. It checks nothing itself;
// isRfbProtocolMessageCorrect must have accepted the message before.
int threeDigits(const uint8_t* p)
{
    return (p[0] - '0') * 100 + (p[1] - '0') * 10 + (p[2] - '0');
}
} // namespace

// Without a buffer from the caller the handler creates and owns one. A buffer passed in stays the
// caller's and has to outlive the handler.
RfbHandler::RfbHandler(RfbPixelBuffer* buffer) : QObject(nullptr), mPixelBuffer(buffer)
{
    // Queued signals can carry these types between threads only once they are registered.
    qRegisterMetaType<FenViewer::RfbServerSettings>("FenViewer::RfbServerSettings");
    qRegisterMetaType<FenViewer::RfbPseudoEncoding>("FenViewer::RfbPseudoEncoding");
    qRegisterMetaType<FenViewer::ConnectionState>("FenViewer::ConnectionState");
    
    if (!mPixelBuffer) {
        mOwnBuffer = std::make_unique<RfbPixelBuffer>();
        mPixelBuffer = mOwnBuffer.get();
    }
    connect(this, &RfbHandler::signalCheckState, this, &RfbHandler::slotCheckState);
    // Queued, so the display list is requested from the event loop after the current messages are
    // handled, not from within updateDesktopSize in the middle of an update.
    connect(this, &RfbHandler::signalDesktopSizeChanged, this, &RfbHandler::slotDesktopSizeChanged,
            Qt::QueuedConnection);
    resetViewportStateToDefault();
}

RfbHandler::~RfbHandler()
{
    // The handler owns the transport client; after slotFinishHandler the pointer is null and this
    // does nothing.
    delete mXmppClient;
    // Done in the body, while mDecodeQueue still exists: the decoders were given a plain pointer
    // to it.
    mDecoderFactory.removeAllFactory();
}

QString RfbHandler::RfbStateToString(int state)
{
    switch (state) {
    case Start: return QStringLiteral("Start");
    case Handshake: return QStringLiteral("Handshake");
    case Authenticate: return QStringLiteral("Authenticate");
    case ClientInit: return QStringLiteral("ClientInit");
    case StreamingRequest: return QStringLiteral("StreamingRequest");
    case Streaming: return QStringLiteral("Streaming");
    case Connecting: return QStringLiteral("Connecting");
    default: return QString();
    }
}

// Accepts exactly the form "RFB 003.008\n", with any digits. The caller must have at least 12
// bytes at b.
bool RfbHandler::isRfbProtocolMessageCorrect(const uint8_t* b)
{
    const auto digit = [](uint8_t c) { return c >= '0' && c <= '9'; };
    return b[0] == 'R' && b[1] == 'F' && b[2] == 'B' && b[3] == ' ' && digit(b[4]) && digit(b[5]) && digit(b[6])
           && b[7] == '.' && digit(b[8]) && digit(b[9]) && digit(b[10]) && b[11] == '\n';
}

// The encodings accepted in the header of an incoming rectangle. CopyRect passes even when the
// user's options keep it out of the list sent to the server. A false result ends the session,
// since the length of an unknown body cannot be worked out.
bool RfbHandler::isEncoderSupported(int encoding)
{
    switch (encoding) {
    case RfbEncoding::Tight:
    case RfbEncoding::CopyRect:
    case RfbEncoding::PointerPos:
    case RfbEncoding::LastRect:
    case RfbEncoding::DesktopSize:
        return true;
    default:
        qWarning() << "Unsupported encoding type:" << encoding;
        return false;
    }
}

// Decides whether a rectangle goes to the PseudoDecoder (true) or to a decoder from the factory
// (false); unknown numbers count as pseudo. In the update loop isEncoderSupported and the LastRect
// check come first, so only PointerPos and DesktopSize reach the PseudoDecoder.
bool RfbHandler::isPseudoEncoder(int encoding)
{
    switch (encoding) {
    case RfbEncoding::Raw:
    case RfbEncoding::CopyRect:
    case RfbEncoding::RRE:
    case RfbEncoding::Hextile:
    case RfbEncoding::Tight:
    case RfbEncoding::ZRLE:
        return false;
    case RfbEncoding::XCursor:
    case RfbEncoding::Cursor:
    case RfbEncoding::PointerPos:
    case RfbEncoding::LastRect:
    case RfbEncoding::DesktopSize:
        return true;
    default:
        // The levels are ranges of numbers: compression runs from -256 to -247, quality from -32
        // to -23.
        if ((encoding >= RfbEncoding::CompressLevel0 && encoding <= RfbEncoding::CompressLevel9)
            || (encoding >= RfbEncoding::QualityLevel0 && encoding <= RfbEncoding::QualityLevel9))
            return true;
        qWarning() << "Unknown encoding type" << encoding;
        return true;
    }
}

// Reads the fixed fields at the start of ServerInit; p must hold at least 17 bytes. Bytes 6 and 7,
// the big-endian and true-color flags, are not kept, and the name is left to the caller.
RfbServerSettings RfbHandler::readRfbServerSettings(const uint8_t* p)
{
    RfbServerSettings s;
    s.width = wire::u16(p);
    s.height = wire::u16(p + 2);
    s.pixelFormat.bitsPerPixel = p[4];
    s.pixelFormat.depth = p[5];
    s.pixelFormat.redMax = wire::u16(p + 8);
    s.pixelFormat.greenMax = wire::u16(p + 10);
    s.pixelFormat.blueMax = wire::u16(p + 12);
    s.pixelFormat.redShift = p[14];
    s.pixelFormat.greenShift = p[15];
    s.pixelFormat.blueShift = p[16];
    return s;
}

void RfbHandler::setFenServerProtocol(int protocol)
{
    mServerProtocol = protocol;
    // The same threshold as in stateProtocolVersion: 101 and above opens message types 7 and 8.
    if (protocol > 100)
        mExtendedProtocol.exchange(true);
}

void RfbHandler::setRfbState(RfbState state)
{
    qDebug("RfbState => %s (%d)", qPrintable(RfbStateToString(state)), int(state));
    // Taken before mRfbState is overwritten. Start and Connecting both count as idle, so going
    // from one to the other does not reset the viewport a second time; only leaving a live session
    // does.
    const bool wasIdle = mRfbState == Start || mRfbState == Connecting;
    mRfbState = state;
    if ((state == Start || state == Connecting) && !wasIdle)
        resetViewportStateToDefault();
}

// ---- input ------------------------------------------------------------------

void RfbHandler::slotReceiveFromVncServer(const QByteArray& data)
{
    receive(data.constData(), static_cast<size_t>(data.size()));
}

// Takes the stream in pieces of any size, as message borders need not match the pieces the
// transport delivers. The state methods find the borders in mReceivedData.
void RfbHandler::receive(const char* bytes, size_t size)
{
    // A refused or failed session takes nothing more until the next handshake.
    if (size == 0 || mSessionFailed)
        return;
    // The rest of an over-long ServerCutText is dropped before it reaches the buffer. With 100
    // bytes to skip and 150 received, the last 50 are appended; with 60 received, nothing is
    // appended and 40 remain to skip.
    if (mSkipBytes > 0) {
        const size_t dropped = size_t(std::min<uint64_t>(mSkipBytes, size));
        mSkipBytes -= dropped;
        bytes += dropped;
        size -= dropped;
        if (size == 0)
            return;
    }
    mReceivedData.append(bytes, size);
    // On the handler's own thread this runs slotCheckState before receive returns.
    emit signalCheckState();
}

void RfbHandler::slotCheckState()
{
    // Messages already buffered are handled one after the other here, never by
    // nesting calls.
    if (mChecking)
        return;
    mChecking = true;
    // The flag is tested besides the result because readRefusal returns true after it has refused
    // the session.
    while (!mSessionFailed && runStep()) {
    }
    mChecking = false;
}

// Makes one step in the current state. True means the step got somewhere and another may follow at
// once; false means wait for more bytes. The same state method is then entered again from its
// beginning, so a handshake state must not consume a message before all of it has arrived.
bool RfbHandler::runStep()
{
    switch (mRfbState) {
    case Start:
    case Connecting: return stateProtocolVersion();
    case Handshake: return stateSecurityTypes();
    case Authenticate: return stateSecurityResult();
    case ClientInit: return stateServerInit();
    case StreamingRequest: return stateStreamingSetup();
    case Streaming: return stateOperateServerMessage();
    }
    return false;
}

// Only looks at the amount received and consumes nothing, so a state can call it several times
// with growing sizes, as stateSecurityTypes does.
bool RfbHandler::handshakeHasBytes(size_t minimum)
{
    qDebug() << "size expected:" << minimum << ", received:" << mReceivedData.size();
    if (mReceivedData.size() < minimum)
        return false;
    // fromRawData does not copy; the array is good only within this statement, while the buffer
    // stays unchanged.
    qDebug() << "all data received:"
             << QByteArray::fromRawData(reinterpret_cast<const char*>(mReceivedData.data()), int(minimum)).toHex();
    return true;
}

// ---- handshake ----------------------------------------------------------------

bool RfbHandler::stateProtocolVersion()
{
    if (!handshakeHasBytes(kVersionSize))
        return false;
    const uint8_t* p = mReceivedData.data();
    if (!isRfbProtocolMessageCorrect(p)) {
        qWarning() << "Parse error.";
        refuse(QStringLiteral("The server's protocol version message is malformed"));
        return false;
    }
    const int major = threeDigits(p + 4);
    const int minor = threeDigits(p + 8);
    mServerProtocol = major;
    // The server's own version counts here, not the answered one: major 101 is answered with 3.8
    // and still opens message types 7 and 8.
    if (major >= 101)
        mExtendedProtocol.exchange(true);
    qDebug() << "Major protocol: " << major;
    // The answer is brought to one of the versions the handshake below knows. Any major above 3
    // gets 3.8; within major 3, minors below 7 get 3.3, 7 and 8 are echoed, and higher ones get
    // 3.8. So 3.5 is answered with 3.3 and 3.889 with 3.8.
    int answerMajor = major;
    int answerMinor = minor;
    if (major > 3) {
        answerMajor = 3;
        answerMinor = 8;
    } else if (minor < 7) {
        answerMinor = 3;
    } else if (minor >= 9) {
        answerMinor = 8;
    }
    if (answerMajor < 3) {
        // Versions before 3.3 have no handshake the client could finish.
        refuse(QStringLiteral("Unsupported RFB protocol version %1.%2").arg(major).arg(minor));
        return false;
    }
    // One of 3, 7 and 8 from here on; it selects the form of the security handshake in
    // stateSecurityTypes.
    mAnsweredMinor = answerMinor;
    QByteArray reply;
    RfbMessages::ProtocolMessageReply::messageData(answerMajor, answerMinor, reply);
    sendMessageToVncServer(reply);
    mReceivedData.consume(kVersionSize);
    setRfbState(Handshake);
    qDebug() << "data cleared";
    return true;
}

// Reads a refusal reason, a 32-bit length at offset followed by the text, and refuses the session
// with it. False means the text is still incomplete: nothing is consumed, so the caller comes back
// to the same branch with the next bytes. With offset 1 and a length of 20 it waits for 25 bytes
// in all.
bool RfbHandler::readRefusal(size_t offset, const QString& what)
{
    if (mReceivedData.size() < offset + 4)
        return false;
    const uint64_t length = wire::u32(mReceivedData.data() + offset);
    // A longer reason is not waited for; the session is refused with the general text alone.
    if (length > RfbLimits::MaxReasonLength) {
        refuse(what);
        return true;
    }
    if (mReceivedData.size() < offset + 4 + length)
        return false;
    // Copied out of the receive buffer first, because refuse clears it.
    const QString reason = QString::fromUtf8(reinterpret_cast<const char*>(mReceivedData.data()) + offset + 4,
                                             int(length));
    refuse(what + QStringLiteral(": ") + reason);
    return true;
}

bool RfbHandler::stateSecurityTypes()
{
    if (mAnsweredMinor == 3) {
        // 3.3: the server decides the security type, a 32-bit word.
        if (!handshakeHasBytes(4))
            return false;
        const uint32_t type = wire::u32(mReceivedData.data());
        // Type 0 is a refusal, and the reason follows right behind the word.
        if (type == 0)
            return readRefusal(4, QStringLiteral("The server refused the connection"));
        if (type != kSecurityNone) {
            refuse(QStringLiteral("Unsupported security type %1").arg(type));
            return false;
        }
        mReceivedData.consume(4);
        sendClientInit();
        return true;
    }
    if (!handshakeHasBytes(1))
        return false;
    // From 3.7 on the server sends a count and then that many one-byte types. A count of 0 is a
    // refusal with a reason behind it.
    const size_t count = mReceivedData.data()[0];
    if (count == 0)
        return readRefusal(1, QStringLiteral("The server refused the connection"));
    // The count byte stays in the buffer until the list is complete: a count of 2 waits for 3
    // bytes.
    if (!handshakeHasBytes(1 + count))
        return false;
    bool offersNone = false;
    for (size_t i = 1; i <= count; ++i)
        offersNone = offersNone || mReceivedData.data()[i] == kSecurityNone;
    if (!offersNone) {
        refuse(QStringLiteral("The server offers no supported security type"));
        return false;
    }
    mReceivedData.consume(1 + count);
    // None is chosen wherever it stands in the server's list.
    sendMessageToVncServer(QByteArray(1, char(kSecurityNone)));
    if (mAnsweredMinor == 7) {
        // 3.7 sends no security result for the type None.
        sendClientInit();
        return true;
    }
    // 3.8 confirms even the type None with a security result, so that is read before ClientInit.
    setRfbState(Authenticate);
    return true;
}

// The handshake comes here only when 3.8 was answered. In that version a failed result is followed
// by a reason, which is why readRefusal can be used at offset 4.
bool RfbHandler::stateSecurityResult()
{
    if (!handshakeHasBytes(4))
        return false;
    if (wire::u32(mReceivedData.data()) != 0)
        return readRefusal(4, QStringLiteral("The server refused the security handshake"));
    mReceivedData.consume(4);
    sendClientInit();
    return true;
}

// The 3.3, 3.7 and 3.8 paths through the security handshake meet here. The single byte asks for a
// shared session, which lets the server keep its other clients connected.
void RfbHandler::sendClientInit()
{
    sendMessageToVncServer(QByteArray(1, char(kSharedSession)));
    setRfbState(ClientInit);
}

// Nothing is consumed until the fixed part and the name behind it are both there, so the early
// checks run again on each call until then.
bool RfbHandler::stateServerInit()
{
    if (!handshakeHasBytes(kServerInitSize))
        return false;
    const uint8_t* p = mReceivedData.data();
    // Byte 7 is the true-color flag. Color-mapped servers are turned away, as the handler skips
    // color map messages and keeps no map.
    if (p[7] == 0) {
        fatal(QStringLiteral("Unsupported pixel format (not true color)"));
        return false;
    }
    const uint64_t nameLength = wire::u32(p + 20);
    // Checked before waiting for the name; otherwise a huge length would keep the state waiting
    // and the buffer growing.
    if (nameLength > RfbLimits::MaxDesktopNameLength) {
        fatal(QStringLiteral("Desktop name too long: %1 bytes").arg(nameLength));
        return false;
    }
    // A 10-byte name makes the message 34 bytes long.
    const uint64_t total = kServerInitSize + nameLength;
    qDebug() << "expected size including name len:" << total;
    if (mReceivedData.size() < total)
        return false;
    const RfbServerSettings server = readRfbServerSettings(p);
    if (!RfbLimits::framebufferFits(server.width, server.height)) {
        fatal(QStringLiteral("Unsupported framebuffer size %1x%2").arg(server.width).arg(server.height));
        return false;
    }
    // Only the size and the name are taken from the server. The pixel format comes from the user's
    // options, and stateStreamingSetup tells the server about it.
    mServerSettings.width = server.width;
    mServerSettings.height = server.height;
    mServerSettings.name = QString::fromUtf8(reinterpret_cast<const char*>(p) + kServerInitSize, int(nameLength));
    applyPixelFormatSetting();
    emit signalSendRfbInitData(mServerSettings);
    if (!mPixelBuffer->init(mServerSettings.width, mServerSettings.height, mServerSettings.pixelFormat)) {
        fatal(QStringLiteral("Pixel buffer initialization failed"));
        return false;
    }
    // Consumed last, since p and the name pointed into the buffer until here.
    mReceivedData.consume(static_cast<size_t>(total));
    setRfbState(StreamingRequest);
    qDebug() << (mReceivedData.isEmpty() ? "data cleared" : "Message data cleared, buffer has more data.");
    return true;
}

// Needs no input, so it follows ServerInit within the same loop. Encodings and pixel format are
// sent before the first update request, so that the first rectangles already come in a form the
// new decoders expect. The request sets the state to Streaming, so this runs once a handshake.
bool RfbHandler::stateStreamingSetup()
{
    stateSetEncoder();
    stateSendPixelFormat();
    stateSendStreamingRequest(true);
    stateSendEnumDisplaysRequest();
    mLastUpdateTime = now();
    mMessageStatus = AwaitingMessage;
    return true;
}

// Ends the session during the handshake. It clears the receive buffer, so pointers into it must
// not be used afterwards, and further input is ignored until slotChannelDisconnected or
// slotFinishHandler resets mSessionFailed.
void RfbHandler::refuse(const QString& text)
{
    qWarning().noquote() << text;
    mSessionFailed = true;
    mReceivedData.clear();
    emit signalProtocolError(text);
}

// Does the same as refuse but logs as critical. Neither asks for a new connection; streamLost does
// that in addition.
void RfbHandler::fatal(const QString& text)
{
    qCritical().noquote() << text;
    mSessionFailed = true;
    mReceivedData.clear();
    emit signalProtocolError(text);
}

// Where the broken message ends is unknown: whatever follows cannot be read as
// messages, so the session ends and the window connects anew.
void RfbHandler::streamLost(const QString& text)
{
    flushDecoders();
    mMessageStatus = AwaitingMessage;
    // Comes before signalReConnect, so whoever reacts to that signal finds the session already
    // closed and the buffer empty.
    fatal(text);
    emit signalReConnect();
}

// ---- streaming set-up and requests ------------------------------------------

void RfbHandler::applyPixelFormatSetting()
{
    // Changes only the local settings. Until stateSendPixelFormat has run, the server still sends
    // its earlier format.
    mServerSettings.pixelFormat = formatFor(encodingOptions().use256Colors);
}

void RfbHandler::stateSetEncoder()
{
    // A second handshake replaces the decoders (the old ones finish their
    // rectangles first); the pixel buffer stays with its owner.
    mLastDecoder = nullptr;
    // The decoders have to go before the queue may be replaced below, since they were given a
    // plain pointer to it.
    mDecoderFactory.removeAllFactory();
    // A negative mDecodeWorkers means automatic: one less than the number of cores, held between 0
    // and 4, so 2 cores give 1 worker and 8 give 4. With 0 workers the queue's work runs on this
    // thread whenever it waits.
    const int workers = mDecodeWorkers >= 0 ? mDecodeWorkers : RectDecodeQueue::defaultWorkers();
    if (!mDecodeQueue || mDecodeQueue->workers() != workers)
        mDecodeQueue = std::make_unique<RectDecodeQueue>(workers);
    auto* tight = new TightDecoder;
    tight->setDecodeQueue(mDecodeQueue.get());
    // Holding rectangles back obliges the update loop to call drawHeldBack before another decoder
    // runs, and flushDecoders at the end of the update.
    tight->setHoldBack(true);
    tight->setJpegPooling(mPooledRectPixels);
    mDecoderFactory.addDecoder(tight, RfbEncoding::Tight);
    mDecoderFactory.decoder(RfbEncoding::Tight)->init(&mServerSettings, mPixelBuffer);
    // The list outlives a handshake, hence the check for duplicates. reinitDecoders and
    // flushDecoders walk it, so a decoder missing here would be neither flushed nor attached to a
    // reallocated buffer.
    if (!mDecoderIds.contains(RfbEncoding::Tight))
        mDecoderIds.append(RfbEncoding::Tight);
    auto* copy = new CopyRectDecoder;
    copy->setDecodeQueue(mDecodeQueue.get());
    mDecoderFactory.addDecoder(copy, RfbEncoding::CopyRect);
    mDecoderFactory.decoder(RfbEncoding::CopyRect)->init(&mServerSettings, mPixelBuffer);
    if (!mDecoderIds.contains(RfbEncoding::CopyRect))
        mDecoderIds.append(RfbEncoding::CopyRect);
    mPseudoDecoder = std::make_unique<PseudoDecoder>();
    mPseudoDecoder->init(&mServerSettings, mPixelBuffer);
    sendNewEncoderOptions();
}

// Sends the complete list of encodings each time, as a SetEncodings message replaces the earlier
// one. The order expresses preference, with Tight first.
void RfbHandler::sendNewEncoderOptions()
{
    const settings::VistrelSettings options = encodingOptions();
    QVector<uint32_t> encodings;
    encodings << uint32_t(RfbEncoding::Tight);
    if (options.useCopyRect)
        encodings << uint32_t(RfbEncoding::CopyRect);
    // Levels travel as encoding numbers counted up from level 0: compression 9 becomes -247 and
    // quality 7 becomes -25. The cast keeps the two's complement bits, so -25 goes out as
    // 0xFFFFFFE7.
    encodings << uint32_t(RfbEncoding::PointerPos) << uint32_t(RfbEncoding::LastRect)
              << uint32_t(RfbEncoding::DesktopSize) << uint32_t(options.imageCompLevel + RfbEncoding::CompressLevel0)
              << uint32_t(options.imageQualityLevel + RfbEncoding::QualityLevel0);
    QByteArray message;
    RfbMessages::SetEncoderClientMessage::messageData(encodings, message);
    sendMessageToVncServer(message);
    qDebug() << "Encoding message sent";
}

void RfbHandler::stateSendPixelFormat()
{
    QByteArray message;
    RfbMessages::SetPixelClientMessage::messageData(mServerSettings.pixelFormat, message);
    sendMessageToVncServer(message);
}

// Asks for an update of the whole framebuffer and applies what has to wait for the gap between two
// updates. After a change of size or pixel format the request is made non-incremental, because the
// server must send the full picture again and not just what changed.
void RfbHandler::stateSendStreamingRequest(bool incremental)
{
    // Remembered here because the flag is cleared before it is used.
    const bool newSize = mIsThereNewSize;
    if (mIsThereNewSize) {
        mIsThereNewSize = false;
        qDebug() << "mIsThereNewSize == true";
    }
    bool asIncremental = incremental && !newSize;
    // slotUpdatePixelFormat only sets this flag. Reallocating here keeps the buffer from changing
    // format between two rectangles of one update.
    if (mPixelFormatChanged) {
        updatePixelBuffer();
        mPixelFormatChanged = false;
        asIncremental = false;
    }
    if (mRfbState != Streaming)
        setRfbState(Streaming);
    QByteArray message;
    RfbMessages::SendUpdateRequestClientMessage::messageData(asIncremental, mServerSettings.width,
                                                             mServerSettings.height, message);
    sendMessageToVncServer(message);
    setDisplayPaused(false);
}

// Attaches the decoders to the current settings and the reallocated buffer, so it has to follow
// each reAllocate. failureText is a printf format with one %d for the encoding number. The first
// decoder that fails ends the session.
bool RfbHandler::reinitDecoders(const char* failureText)
{
    for (int32_t id : qAsConst(mDecoderIds)) {
        const auto decoder = mDecoderFactory.decoder(id);
        if (!decoder || !decoder->init(&mServerSettings, mPixelBuffer)) {
            fatal(QString::asprintf(failureText, id));
            return false;
        }
    }
    return true;
}

// Called by the PseudoDecoder while an update is still being read, so rectangles that follow in
// the same update are decoded into the new size.
void RfbHandler::updateDesktopSize(int w, int h)
{
    if (w <= 0 || h <= 0 || !RfbLimits::framebufferFits(uint32_t(w), uint32_t(h))) {
        qWarning() << "Desktop size out of range ignored:" << w << "x" << h;
        return;
    }
    if (w != mServerSettings.width || h != mServerSettings.height) {
        // Queued rectangles still write into the old allocation and must finish before it is
        // replaced.
        flushDecoders();
        // Stays paused if the reallocation or a decoder fails below.
        setDisplayPaused(true);
        // Makes the request after this update a full one.
        mIsThereNewSize = true;
        if (!mPixelBuffer->reAllocate(uint64_t(w), uint64_t(h), mServerSettings.pixelFormat)) {
            fatal(QStringLiteral("Desktop size update buffer re-allocation has failed."));
            return;
        }
        // Stored only after the reallocation succeeded, and before the decoders read the settings
        // in reinitDecoders.
        mServerSettings.width = uint16_t(w);
        mServerSettings.height = uint16_t(h);
        emit signalUpdateRfbData(mServerSettings);
        if (!reinitDecoders("Desktop size update decoder re-initialization is failed, decoderId = %d"))
            return;
        setDisplayPaused(false);
    }
    // Also sent when the size is the one already in use; slotDesktopSizeChanged then still asks
    // for the display list again.
    emit signalDesktopSizeChanged(w, h);
}

// Rebuilds the pixel buffer for the format in mServerSettings, in the same order as
// updateDesktopSize: flush, pause, reallocate, attach the decoders, resume.
void RfbHandler::updatePixelBuffer()
{
    flushDecoders();
    setDisplayPaused(true);
    if (!mPixelBuffer->reAllocate(mServerSettings.width, mServerSettings.height, mServerSettings.pixelFormat)) {
        fatal(QStringLiteral("Buffer reinitialization failed after pixel format change"));
        return;
    }
    emit signalUpdateRfbData(mServerSettings);
    if (!reinitDecoders("Desktop size update decoder re-initialization failed, decoderId = %d"))
        return;
    // Goes out before the full update request its caller sends next, so the answer to that request
    // is in the new format.
    stateSendPixelFormat();
    setDisplayPaused(false);
}

// ---- server messages --------------------------------------------------------

void RfbHandler::resetSilenceLimit()
{
    mCurrentServerTimeout = mServerTimeout;
    mLastUpdateTime = now();
}

// Signals only a real change, so stateSendStreamingRequest can call it for each request without
// repeating the signal.
void RfbHandler::setDisplayPaused(bool paused)
{
    if (paused == mDisplayPaused)
        return;
    mDisplayPaused = paused;
    emit signalPauseDisplaying(paused);
}

bool RfbHandler::stateOperateServerMessage()
{
    // Four bytes are the header that serverFramebufferUpdateMessage reads without a check of its
    // own: type, padding and the rectangle count.
    if (mReceivedData.size() < 4)
        return false;
    // The first byte in the buffer is a message type only when a new message is awaited. Within an
    // update the header is already consumed and the front is rectangle data, so InProgress keeps
    // the remembered type. Failed goes to the update method, which asks for a fresh picture.
    switch (mMessageStatus) {
    case Failed:
        mMessageType = 0;
        qDebug("Error state, setting message type to: %s (%d)", "FramebufferUpdate", 0);
        break;
    case AwaitingMessage:
        mMessageType = mReceivedData.data()[0];
        if (mMessageType != 0)
            qDebug("Message type: %s (%d)", qPrintable(ClientMessageTypeToString(mMessageType)), int(mMessageType));
        break;
    case InProgress:
        break;
    }
    switch (mMessageType) {
    case 0:
        resetSilenceLimit();
        return serverFramebufferUpdateMessage();
    case 1: return serverSetColourMapEntriesMessage();
    case 2: return serverBellMessage();
    case 3: return serverServerCutTextMessage();
    case 7:
    case 8:
        if (!mExtendedProtocol.load()) {
            qWarning() << "Unexpected message for current protocol";
            return invalidMessage();
        }
        return mMessageType == 7 ? serverDisplaysResultMessage() : serverSetViewModeReplyMessage();
    default:
        return invalidMessage();
    }
}

// The length of an unknown message cannot be told, so everything buffered is dropped and, through
// the Failed branch of the update method, a full update is requested. Unlike streamLost this keeps
// the session open.
bool RfbHandler::invalidMessage()
{
    qWarning("Invalid message type: %s (%d)", qPrintable(ClientMessageTypeToString(mMessageType)), int(mMessageType));
    mReceivedData.clear();
    mMessageStatus = Failed;
    resetSilenceLimit();
    return serverFramebufferUpdateMessage();
}

// Closes a message: the next byte to be parsed is taken as a message type, so bytes must cover the
// message exactly.
void RfbHandler::consumeMessage(size_t bytes)
{
    mMessageStatus = AwaitingMessage;
    mReceivedData.consume(bytes);
}

// Waits for the rectangles still being decoded in the background. A failed one is only logged, and
// the remaining decoders are flushed all the same.
void RfbHandler::flushDecoders()
{
    for (int32_t id : qAsConst(mDecoderIds)) {
        const auto decoder = mDecoderFactory.decoder(id);
        if (decoder && !decoder->flushPending())
            qWarning() << "A rectangle of the update could not be decoded, encoding" << id;
    }
}

void RfbHandler::finishUpdate()
{
    // Must come before the areas are reported: the screen reads the pixels on another thread and
    // would otherwise show rectangles still being written.
    flushDecoders();
    mMessageStatus = AwaitingMessage;
    // Drawn now, every one of them: the screen may show them.
    for (const RfbDamage::Area& area : mUpdateAreas)
        mPixelBuffer->damage().add(area);
    mUpdateAreas.clear();
    emit signalUpdateCompleted();
    // The next update is requested only when this one is drawn, so a slow client is not flooded
    // with updates.
    stateSendStreamingRequest(true);
}

// Works through the rectangles that have arrived and returns false when one is incomplete.
// mRectsDone, mRectsTotal and the status InProgress keep the place; the unfinished rectangle stays
// in the buffer with its header, which is parsed again on the next call.
bool RfbHandler::serverFramebufferUpdateMessage()
{
    // Recovery after a message that could not be followed: parsing starts afresh with an empty
    // buffer and a non-incremental request, which brings the whole picture again.
    if (mMessageStatus == Failed) {
        mMessageStatus = AwaitingMessage;
        mReceivedData.clear();
        stateSendStreamingRequest(false);
        return false;
    }
    if (mMessageStatus == AwaitingMessage) {
        mRectsDone = 0;
        mLastDecoder = nullptr;
        mUpdateAreas.clear();
        mRectsTotal = wire::u16(mReceivedData.data() + 2);
        mReceivedData.consume(4);
        mMessageStatus = InProgress;
    }
    while (mRectsDone < mRectsTotal) {
        if (mReceivedData.size() < kRectHeader)
            return false;
        const uint8_t* h = mReceivedData.data();
        mCurrentRect = rfbRectFromHeader(h);
        const int32_t encoding = int32_t(wire::u32(h + 8));
        if (!isEncoderSupported(encoding)) {
            qWarning() << "encoding != 7 && encoding != 1";
            streamLost(QStringLiteral("Rectangle of unsupported encoding %1").arg(encoding));
            return false;
        }
        // Ends the update before the announced count is reached. Servers use it when they do not
        // know the number of rectangles in advance and announce a large one.
        if (encoding == RfbEncoding::LastRect) {
            mReceivedData.consume(kRectHeader);
            break;
        }
        if (isPseudoEncoder(encoding)) {
            const PseudoDecoder::Result r =
                mPseudoDecoder->processRect(mReceivedData, &mCurrentRect, encoding, this);
            // A DesktopSize can end the session inside processRect, when updateDesktopSize fails
            // to reallocate; the buffer is then already cleared.
            if (mSessionFailed)
                return false;
            if (r == PseudoDecoder::NeedMoreData)
                return false;
            if (r == PseudoDecoder::Invalid) {
                mMessageStatus = Failed;
                return false;
            }
            ++mRectsDone;
            continue;
        }
        // Looked up without taking a share: this runs for every rectangle.
        const auto found = mDecoderFactory.decoders.constFind(encoding);
        DecoderInterface* decoder = found == mDecoderFactory.decoders.cend() ? nullptr : found->get();
        // Held-back rectangles come earlier in the stream. A CopyRect behind Tight rectangles, for
        // example, must copy the pixels they draw, so those are drawn first.
        if (mLastDecoder && mLastDecoder != decoder)
            mLastDecoder->drawHeldBack();
        mLastDecoder = decoder;
        const int result = decoder ? decoder->processRect(mReceivedData, &mCurrentRect) : DecoderInterface::Error;
        if (result == DecoderInterface::NeedMoreData)
            return false;
        if (result != DecoderInterface::Done) {
            // A known length includes the header, so consuming it leads to the next rectangle; a
            // negative one means the stream position is lost.
            const int64_t length = decoder ? decoder->failedRectLength() : -1;
            if (length < 0) {
                streamLost(QStringLiteral("Undecodable rectangle of encoding %1 at %2,%3 %4x%5")
                               .arg(encoding)
                               .arg(mCurrentRect.x)
                               .arg(mCurrentRect.y)
                               .arg(mCurrentRect.width)
                               .arg(mCurrentRect.height));
                return false;
            }
            // A corrupt body of known length: only this rectangle is lost.
            qWarning() << "Decoding a rectangle failed, encoding" << encoding;
            mReceivedData.consume(size_t(length));
        }
        // Only rectangles with pixels get here, as the pseudo ones continue above. The areas are
        // kept back until finishUpdate, when the pixels are really drawn.
        mUpdateAreas.push_back({mCurrentRect.x, mCurrentRect.y, mCurrentRect.width, mCurrentRect.height});
        ++mRectsDone;
    }
    finishUpdate();
    return true;
}

// Steps over the color map, which a true-color session does not need. The header takes 6 bytes and
// each entry another 6, so 10 entries make 66 bytes.
bool RfbHandler::serverSetColourMapEntriesMessage()
{
    if (mMessageStatus != InProgress)
        qDebug() << "Check me! RfbHandler::serverSetColourMapEntriesMessage";
    mMessageStatus = InProgress;
    if (mReceivedData.size() < 6)
        return false;
    const size_t total = 6 + 6 * size_t(wire::u16(mReceivedData.data() + 4));
    if (mReceivedData.size() < total)
        return false;
    consumeMessage(total);
    return true;
}

// The message is its type byte alone and has no effect beyond the log line.
bool RfbHandler::serverBellMessage()
{
    qDebug() << "Check me! RfbHandler::serverBellMessage";
    consumeMessage(1);
    return true;
}

bool RfbHandler::serverServerCutTextMessage()
{
    mMessageStatus = InProgress;
    if (mReceivedData.size() < 8)
        return false;
    const uint64_t length = wire::u32(mReceivedData.data() + 4);
    const uint64_t total = 8 + length;
    // Tested before waiting for the text, so an over-long one is never collected in memory.
    if (length > RfbLimits::MaxCutTextLength) {
        qWarning() << "ServerCutText too long, skipped:" << length << "bytes";
        const uint64_t held = mReceivedData.size();
        if (held >= total) {
            consumeMessage(size_t(total));
        } else {
            // receive drops the remainder as it arrives. For a text of 5,000,000 bytes with 1,008
            // bytes held, 5,000,008 - 1,008 = 4,999,000 are left to skip, and the byte after them
            // is read as the next message type.
            mSkipBytes = total - held;
            consumeMessage(size_t(held));
        }
        return true;
    }
    if (mReceivedData.size() < total)
        return false;
    // An empty text leaves the clipboard as it is.
    if (length > 0)
        emit signalSetClipboardText(
            QString::fromUtf8(reinterpret_cast<const char*>(mReceivedData.data()) + 8, int(length)));
    consumeMessage(size_t(total));
    return true;
}

// ---- slots --------------------------------------------------------------------

void RfbHandler::slotSendMessageToVncServer(const QByteArray& message)
{
    sendMessageToVncServer(message);
}

// The way out for all client messages. The signal is emitted with or without a transport client; a
// missing client is worth a warning only when a transport factory is set, since otherwise the
// signal is the intended route.
void RfbHandler::sendMessageToVncServer(const QByteArray& message)
{
    if (message.isEmpty())
        return;
    emit signalSendRfbData(message);
    if (!mXmppClient) {
        if (mTransportFactory || rfbTransportFactory())
            qWarning("Error: unexpected call for uninitialized mXmppClient. Fn: sendMessageToVncServer");
        return;
    }
    // Cut into pieces of at most kMaxChannelPiece bytes, the last one possibly shorter. RFB is a
    // byte stream, so the borders between pieces carry no meaning, but their order does.
    for (int at = 0; at < message.size(); at += kMaxChannelPiece)
        mXmppClient->sendChannelPayload(message.mid(at, kMaxChannelPiece), DataSourceType::Rfb);
}

// Needs no new decoders: they exist for Tight and CopyRect whatever the options say, and only the
// list sent to the server changes.
void RfbHandler::slotUpdateEncoderOptions()
{
    sendNewEncoderOptions();
}

// Leaves the pixel buffer alone; the next stateSendStreamingRequest reallocates it and informs the
// server.
void RfbHandler::slotUpdatePixelFormat()
{
    applyPixelFormatSetting();
    mPixelFormatChanged = true;
}

void RfbHandler::slotPauseStreaming()
{
    emit signalPauseStreaming();
}

void RfbHandler::slotDesktopSizeChanged(int w, int h)
{
    qDebug() << "Desktop size updated:" << w << "x" << h;
    stateSendEnumDisplaysRequest();
}

void RfbHandler::slotSetPseudoEncoding(FenViewer::RfbPseudoEncoding) {}

// Prepares the same handler for a new handshake after the channel is lost. In the state Connecting
// the next bytes are taken as a protocol version message.
void RfbHandler::slotChannelDisconnected()
{
    if (mXmppClient) {
        // Cuts off the old client, so that late data from it cannot mix with the new handshake.
        disconnect(mXmppClient, &RfbTransport::webRtcError, this, &RfbHandler::slotWebRtcError);
        disconnect(mXmppClient, &RfbTransport::channelPayloadReceivedRfbData, this,
                   &RfbHandler::slotReceiveFromVncServer);
        disconnect(mXmppClient, &RfbTransport::channelDisconnected, this, &RfbHandler::slotChannelDisconnected);
    }
    // Backdated: the watchdog restarts the connection unless the server speaks again.
    mLastUpdateTime = now().addDays(-1);
    flushDecoders();
    // Leftovers of the old stream, whether a partial message or bytes still to skip, would shift
    // the start of the new one.
    mReceivedData.clear();
    mSkipBytes = 0;
    mMessageStatus = AwaitingMessage;
    // Lets receive take bytes again after a refused or failed session.
    mSessionFailed = false;
    setRfbState(Connecting);
}

// Ends the session for good. In contrast to slotChannelDisconnected it also deletes the transport
// client and the decoders, and returns to Start; a later session gets new decoders from
// stateSetEncoder.
void RfbHandler::slotFinishHandler()
{
    qInfo("Enter RfbHandler::slotFinishHandler() ...");
    emit signalHandlerStoped();
    if (mXmppClient) {
        mXmppClient->stopChannelConnection();
        delete mXmppClient;
        mXmppClient = nullptr;
    }
    // A plain pointer to a decoder the factory is about to release.
    mLastDecoder = nullptr;
    mDecoderFactory.removeAllFactory();
    mPseudoDecoder.reset();
    mReceivedData.clear();
    mSkipBytes = 0;
    mMessageStatus = AwaitingMessage;
    mSessionFailed = false;
    setRfbState(Start);
    mCurrentServerTimeout = mServerTimeout;
    // Set without a signal, so the first update request of a later session counts as a change and
    // signals that displaying resumes.
    mDisplayPaused = true;
    qInfo("Exit RfbHandler::slotFinishHandler() ...");
}

} // namespace FenViewer
