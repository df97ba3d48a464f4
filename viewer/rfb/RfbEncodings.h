#pragma once

#include <cstdint>

// RFB encoding numbers and protocol limits, defined once.
namespace FenViewer::RfbEncoding {

constexpr int32_t Raw = 0;
constexpr int32_t CopyRect = 1;
constexpr int32_t RRE = 2;
constexpr int32_t Hextile = 5;
constexpr int32_t Tight = 7;
constexpr int32_t ZRLE = 16;
constexpr int32_t DesktopSize = -223;
constexpr int32_t LastRect = -224;
constexpr int32_t PointerPos = -232;
constexpr int32_t Cursor = -239;
constexpr int32_t XCursor = -240;
constexpr int32_t CompressLevel0 = -256;
constexpr int32_t CompressLevel9 = -247;
constexpr int32_t QualityLevel0 = -32;
constexpr int32_t QualityLevel9 = -23;

} // namespace FenViewer::RfbEncoding

namespace FenViewer::RfbLimits {

// Largest ServerCutText delivered; longer texts are skipped.
constexpr uint64_t MaxCutTextLength = 4194304;
// Largest desktop name taken from a server init.
constexpr uint64_t MaxDesktopNameLength = 65536;
// Largest framebuffer accepted from a server init or a DesktopSize: a side
// of 16384 pixels and 64 Mpixels in all (three 8K displays side by side fit).
constexpr uint32_t MaxFramebufferSide = 16384;
constexpr uint64_t MaxFramebufferPixels = uint64_t(1) << 26;
constexpr bool framebufferFits(uint32_t width, uint32_t height)
{
    return width <= MaxFramebufferSide && height <= MaxFramebufferSide
           && uint64_t(width) * height <= MaxFramebufferPixels;
}
// Largest display list taken from a DisplaysResult.
constexpr uint64_t MaxDisplays = 255;
// Largest cursor side taken from a Cursor pseudo-rectangle.
constexpr uint32_t MaxCursorSide = 1024;
// Longest refusal reason read during the handshake.
constexpr uint64_t MaxReasonLength = 65536;

} // namespace FenViewer::RfbLimits
