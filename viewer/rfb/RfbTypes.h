#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

// Records shared by the RFB client, its decoders and the screen.

// Pixel format the viewer asks of the server; always big-endian true colour.
struct _RFB_PIXEL_FORMAT {
    uint32_t bitsPerPixel = 0;
    uint32_t depth = 0;
    uint32_t redMax = 0;
    uint32_t greenMax = 0;
    uint32_t blueMax = 0;
    uint32_t redShift = 0;
    uint32_t greenShift = 0;
    uint32_t blueShift = 0;
};

namespace FenViewer {

struct DisplayInfo {
    uint8_t number = 0; // 1-based position in the server's list
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

enum RfbViewModeType : int32_t {
    AllDisplays = 0,
    FirstDisplay = 1,
    SingleDisplay = 4,
};

struct ViewportState {
    RfbViewModeType viewMode = AllDisplays;
    uint8_t display = 0; // 0 is the whole desktop
    uint8_t displaysCount = 1;
};

struct RfbServerSettings {
    _RFB_PIXEL_FORMAT pixelFormat;
    uint16_t width = 0;
    uint16_t height = 0;
    QString name;
};

struct RfbRect {
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t right = 0;
    uint16_t bottom = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

// Pseudo-encodings a caller may ask to switch; accepted and ignored.
enum class RfbPseudoEncoding : int32_t {
    DesktopSize = -223,
    LastRect = -224,
    PointerPos = -232,
};

} // namespace FenViewer

Q_DECLARE_METATYPE(FenViewer::RfbServerSettings)
Q_DECLARE_METATYPE(FenViewer::RfbPseudoEncoding)
