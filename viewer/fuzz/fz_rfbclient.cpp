// Fuzz target: the RFB client's state machine fed in chunks, or one Tight
// decoder fed rectangle after rectangle. The first byte picks the mode, the
// second the chunk size.
#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbReceiveBuffer.h"
#include "viewer/rfb/RfbPixelFormats.h"
#include "viewer/rfb/TightDecoder.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Feeds the input to a fresh handler in slices, so that messages split across receive() calls are
// tried too. The last slice is cut to what is left: 100 bytes with a chunk of 65 arrive as 65 and
// 35.
void runClient(const uint8_t* data, size_t size, size_t chunk)
{
    FenViewer::RfbPixelBuffer buffer;
    FenViewer::RfbHandler handler(&buffer);
    for (size_t at = 0; at < size; at += chunk)
        handler.receive(reinterpret_cast<const char*>(data) + at, std::min(chunk, size - at));
}

// Runs one decoder over back-to-back rectangles on a 48 by 32 buffer, so decoder state carries
// over from one to the next. It returns once more bytes are needed and none are left.
void runTight(const uint8_t* data, size_t size, size_t chunk)
{
    FenViewer::RfbPixelBuffer buffer;
    buffer.init(48, 32, FenViewer::rfbPixelFormat32());
    FenViewer::TightDecoder decoder;
    decoder.init(nullptr, &buffer);
    FenViewer::RfbReceiveBuffer input;
    size_t at = 0;
    for (;;) {
        if (input.size() < 12) {
            if (at >= size)
                return;
            const size_t n = std::min(chunk, size - at);
            input.append(reinterpret_cast<const char*>(data) + at, n);
            at += n;
            continue;
        }
        // The header is parsed in place, not consumed, so each pass derives the rectangle again
        // from the front of the input, also after NeedMoreData.
        FenViewer::RfbRect rect = FenViewer::rfbRectFromHeader(input.data());
        const int result = decoder.processRect(input, &rect);
        if (result == FenViewer::DecoderInterface::NeedMoreData) {
            if (at >= size)
                return;
            const size_t n = std::min(chunk, size - at);
            input.append(reinterpret_cast<const char*>(data) + at, n);
            at += n;
        } else if (result != FenViewer::DecoderInterface::Done) {
            input.consume(12); // skip the broken rectangle's header and go on
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initializer installs the silent handler once per process, on the first call that
    // gets here.
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    (void)silenced;
    // Both control bytes must exist before they are read.
    if (size < 2)
        return 0;
    // The added 1 keeps the chunk from being 0, which would stall both loops. A second byte of 0
    // gives 1, 1 gives 65 and 255 gives 16321.
    const size_t chunk = 1 + size_t(data[1]) * 64;
    if (data[0] & 1)
        runTight(data + 2, size - 2, chunk);
    else
        runClient(data + 2, size - 2, chunk);
    return 0;
}
