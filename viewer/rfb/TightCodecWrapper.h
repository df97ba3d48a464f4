#pragma once

#include "viewer/rfb/RfbTypes.h"
#include "viewer/rfb/TightDecode.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace FenViewer {

// A stand-alone Tight feeder: takes whole FramebufferUpdate messages (Tight
// rectangles only), decodes them into its own pixel memory and renders a
// QImage of it after every update, saved to a snapshot file.
class TightCodecWrapper
{
public:
    enum State { NotInitialized = 0, Initialized = 1, Processing = 2, Finished = 3 };

    TightCodecWrapper() = default;
    ~TightCodecWrapper();
    TightCodecWrapper(const TightCodecWrapper&) = delete;
    TightCodecWrapper& operator=(const TightCodecWrapper&) = delete;

    bool init(uint64_t width, uint64_t height, _RFB_PIXEL_FORMAT format);
    bool initPixBuff(uint64_t width, uint64_t height, _RFB_PIXEL_FORMAT format);
    void getMessage(QByteArray& data);
    void consume(QByteArray& data);
    int decodeTightRect(const uint8_t* bytes, int length);
    int decodeStart();
    int decodeContinue(const uint8_t* bytes);
    QString getLastError() const;
    void generateQImage();
    uint32_t getPixel(uint64_t x, uint64_t y) const;

    State state() const { return mState; }
    const QImage& image() const { return mImage; }
    // File the image is saved to after each update; empty saves nothing.
    void setSnapshotPath(const QString& path) { mSnapshotPath = path; }

private:
    void finishUpdate();
    void freePixels();

    uint8_t mMessageType = 0;
    int mLeftOver = 0;
    State mState = NotInitialized;
    uint64_t mRectIndex = 0;
    int32_t mNextBytes = 0;
    uint16_t mX = 0, mY = 0, mWidth = 0, mHeight = 0;
    int32_t mEncoding = 0;
    uint16_t mRectCount = 0;
    QImage mImage;
    bool mPixelsReady = false;
    uint64_t mFbWidth = 0;
    uint64_t mFbHeight = 0;
    _RFB_PIXEL_FORMAT mFormat;
    uint8_t* mPixels = nullptr;
    bool mDecoderInitialized = false;
    tight_decode_state mDecoder {};
    QString mSnapshotPath = QStringLiteral("test.bmp");
};

} // namespace FenViewer
