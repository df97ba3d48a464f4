/*
 * Feeds FramebufferUpdate bytes, which may arrive in pieces, to the Tight decoder and turns the
 * decoded pixels into a QImage. init must succeed first: it allocates the pixel memory that
 * decoder and image share. getMessage then strips the message header and passes the rest to
 * consume, which walks the rectangles, removes what it has used from the caller's QByteArray and
 * keeps an incomplete remainder there for the next call. mState, mRectIndex and mNextBytes tell
 * where to resume: mNextBytes above zero means a rectangle body is unfinished, zero means a
 * rectangle header comes next.
 */
#include "viewer/rfb/TightCodecWrapper.h"

#include "viewer/rfb/RfbEncodings.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/RfbWire.h"

#include <QDebug>

#include <cstdlib>

namespace FenViewer {

namespace {
constexpr int kRectHeader = 12;
}

TightCodecWrapper::~TightCodecWrapper()
{
    if (mDecoderInitialized)
        tight_decode_cleanup(&mDecoder);
    freePixels();
}

void TightCodecWrapper::freePixels()
{
    // The image is dropped before the memory is freed because generateQImage builds it directly
    // over mPixels, without a copy.
    mImage = QImage();
    std::free(mPixels);
    mPixels = nullptr;
    mPixelsReady = false;
}

bool TightCodecWrapper::initPixBuff(uint64_t width, uint64_t height, _RFB_PIXEL_FORMAT format)
{
    freePixels();
    mFbWidth = width;
    mFbHeight = height;
    mFormat = format;
    // Clamping before the cast keeps a huge size huge: a width of 2^32 + 100 would otherwise be
    // cut to 100 and could pass the limit check.
    if (!RfbLimits::framebufferFits(uint32_t(std::min<uint64_t>(width, UINT32_MAX)),
                                    uint32_t(std::min<uint64_t>(height, UINT32_MAX)))
        || width == 0 || height == 0 || format.bitsPerPixel < 8)
        return false;
    // calloc gives a zeroed picture, so areas that no rectangle has covered yet read as 0.
    mPixels = static_cast<uint8_t*>(std::calloc(size_t(width * height), format.bitsPerPixel / 8));
    mPixelsReady = mPixels != nullptr;
    return mPixelsReady;
}

bool TightCodecWrapper::init(uint64_t width, uint64_t height, _RFB_PIXEL_FORMAT format)
{
    if (!initPixBuff(width, height, format)) {
        qWarning() << "Pixel buffer initialization failed";
        return false;
    }
    mState = Initialized;
    mLeftOver = 0;
    // A repeated init must release the old streams and JPEG handle first, since tight_decode_init
    // overwrites the whole state without freeing anything.
    if (mDecoderInitialized)
        tight_decode_cleanup(&mDecoder);
    tight_decode_init(&mDecoder);
    mDecoderInitialized = true;
    if (!tight_decode_set_framebuffer(&mDecoder, mPixels, int(width), int(height), int(width), &mFormat)) {
        qWarning() << "Frame buffer couldn't be set";
        return false;
    }
    return true;
}

void TightCodecWrapper::getMessage(QByteArray& data)
{
    if (data.size() < 4)
        return;
    switch (mState) {
    case NotInitialized:
        qWarning() << "Decoder wasn't initialized!!! No init data yet";
        return;
    case Initialized:
    case Finished:
        // Type 0 is a framebuffer update; its type and padding bytes are removed so that consume
        // starts at the rectangle count. Any other message is dropped whole.
        if (data.at(0) == 0) {
            data.remove(0, 2);
            consume(data);
        } else {
            data.clear();
        }
        return;
    case Processing:
        mMessageType = uint8_t(data[0]);
        consume(data);
        return;
    }
}

int TightCodecWrapper::decodeStart()
{
    return tight_decode_start(&mDecoder, mX, mY, mWidth, mHeight);
}

int TightCodecWrapper::decodeContinue(const uint8_t* bytes)
{
    return tight_decode_continue(&mDecoder, bytes);
}

int TightCodecWrapper::decodeTightRect(const uint8_t* bytes, int length)
{
    // Each round needs the whole piece the decoder asked for. When it isn't there yet, mNextBytes
    // keeps the request and consume resumes with it later. An empty rectangle asks for 0 bytes, so
    // the loop doesn't run.
    int used = 0;
    mNextBytes = decodeStart();
    while (mNextBytes > 0 && used + mNextBytes <= length) {
        const int asked = mNextBytes;
        mNextBytes = decodeContinue(bytes + used);
        used += asked;
    }
    if (mNextBytes < 0) {
        qWarning() << "Tight decoder: " << tight_decode_get_error(&mDecoder);
        // Makes the index check in consume end the update, as the start of the next rectangle is
        // unknown after an error.
        mRectIndex = mRectCount;
    }
    return used;
}

void TightCodecWrapper::finishUpdate()
{
    mState = Finished;
    generateQImage();
    if (!mSnapshotPath.isEmpty() && !mImage.isNull())
        mImage.save(mSnapshotPath); // a failed save changes nothing
}

void TightCodecWrapper::consume(QByteArray& data)
{
    qDebug() << "consume size:" << data.size();
    if (mState == NotInitialized) {
        qWarning() << "decoder hasn't been initalized yet";
        return;
    }
    if (mState == Processing) {
        // Continue the rectangle the previous call left unfinished.
        while (mNextBytes > 0 && data.size() >= mNextBytes) {
            qDebug() << "cnt decoding last rectangle tmpSize:" << data.size() << " nextNumBytes:" << mNextBytes;
            const int asked = mNextBytes;
            mNextBytes = decodeContinue(reinterpret_cast<const uint8_t*>(data.constData()));
            data.remove(0, asked);
            if (mNextBytes < 0) {
                mState = Finished;
                data.clear();
                qWarning() << "Tight decoder: " << tight_decode_get_error(&mDecoder) << "possile msg type:"
                           << mMessageType;
                return;
            }
            if (mNextBytes == 0 && ++mRectIndex >= mRectCount) {
                finishUpdate();
                return;
            }
        }
        // Still short of bytes: the state stays Processing and data keeps the partial piece, so
        // the caller can append to it.
        if (mNextBytes > 0) {
            mLeftOver = data.size();
            return;
        }
    } else {
        if (data.size() < 2)
            return;
        mState = Processing;
        mRectIndex = 0;
        mRectCount = wire::u16(reinterpret_cast<const uint8_t*>(data.constData()));
        data.remove(0, 2);
        if (mRectCount == 0) {
            finishUpdate();
            return;
        }
    }
    while (mRectIndex < mRectCount) {
        if (data.size() < kRectHeader) {
            mLeftOver = data.size();
            return;
        }
        const auto* h = reinterpret_cast<const uint8_t*>(data.constData());
        mX = wire::u16(h);
        mY = wire::u16(h + 2);
        mWidth = wire::u16(h + 4);
        mHeight = wire::u16(h + 6);
        mEncoding = int32_t(wire::u32(h + 8));
        // Another encoding ends the update without finishUpdate, so no new image is made or saved.
        if (mEncoding != RfbEncoding::Tight) {
            data.clear();
            mState = Finished;
            qDebug() << "probably last rectangle";
            return;
        }
        data.remove(0, kRectHeader);
        const int used = decodeTightRect(reinterpret_cast<const uint8_t*>(data.constData()), data.size());
        data.remove(0, used);
        qDebug() << getLastError() << " at rectangle(" << mRectIndex << ")"
                 << "x:" << mX << " y:" << mY << " width:" << mWidth << " height:" << mHeight;
        if (mNextBytes > 0) {
            mLeftOver = data.size();
            return;
        }
        if (++mRectIndex >= mRectCount) {
            finishUpdate();
            return;
        }
    }
}

QString TightCodecWrapper::getLastError() const
{
    if (!mPixelsReady)
        return QStringLiteral("rfb initialization was not successfull");
    return QString::fromLatin1(tight_decode_get_error(&mDecoder));
}

void TightCodecWrapper::generateQImage()
{
    if (!mPixels)
        return;
    if (mFormat.bitsPerPixel == 16)
        mImage = QImage(mPixels, int(mFbWidth), int(mFbHeight), QImage::Format_RGB16);
    else if (mFormat.bitsPerPixel == 32)
        mImage = QImage(mPixels, int(mFbWidth), int(mFbHeight), QImage::Format_RGB32);
}

uint32_t TightCodecWrapper::getPixel(uint64_t x, uint64_t y) const
{
    if (!mPixels) {
        qWarning() << "Pixel buffer hasn't been allocated yet";
        return 0;
    }
    // Pixels lie row after row without gaps: with a width of 100, (5, 2) is index 205.
    return rfbReadPixel(mPixels, y * mFbWidth + x, mFormat.bitsPerPixel);
}

} // namespace FenViewer
