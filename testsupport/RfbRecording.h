#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

namespace testsupport {

// A server byte stream recorded by rfb_stream_generator, with its index and
// the server's framebuffer after every update.
struct RfbRecording {
    struct Update {
        QString scene;
        qint64 offset = 0;
        qint64 length = 0;
        int rects = 0;
        int width = 0; // framebuffer size after the update (it changes with a resize)
        int height = 0;
    };
    struct Rect {
        int update = 0;
        qint64 offset = 0;
        qint64 length = 0;
        int x = 0, y = 0, w = 0, h = 0;
        int encoding = 0;
        QString kind;
    };

    int width = 0;
    int height = 0;
    QByteArray stream;
    QVector<Update> updates;
    QVector<Rect> rects;

    // Loads a folder written by the generator; false with a reason on failure.
    bool load(const QString& folder, QString* error = nullptr);
    // The server framebuffer after update n (32-bit words 0x00RRGGBB), of
    // that update's size.
    QByteArray framebuffer(int update) const;
    // Bytes before the first update: version, security and server init.
    qint64 handshakeLength() const { return updates.isEmpty() ? stream.size() : updates.first().offset; }

    // Runs the generator into folder with one of its scene suites ("classic"
    // or "classes"); false with its output on failure.
    static bool generate(const QString& generator, const QString& folder, int width, int height, int repeats,
                         QString* error = nullptr, const QString& suite = QStringLiteral("classic"));

private:
    QString mFolder;
};

// Largest per-channel difference of two 0x00RRGGBB images and the mean of
// the absolute channel differences.
struct PixelDifference {
    int maxChannel = 0;
    double meanChannel = 0;
    qint64 differentPixels = 0;
};
PixelDifference comparePixels(const uint32_t* a, const uint32_t* b, qint64 pixels);

} // namespace testsupport
