#pragma once

#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"
#include "viewer/rfb/RfbWire.h"

#include <QByteArray>
#include <QList>
#include <QVector>

// A server init for a 32-bit screen of w x h pixels.
inline QByteArray serverInit(int w, int h, const QByteArray& name, int trueColour = 1)
{
    QByteArray out;
    FenViewer::wire::putU16(out, uint32_t(w));
    FenViewer::wire::putU16(out, uint32_t(h));
    out.append(QByteArray::fromHex("20180000"));
    out[7] = char(trueColour);
    out.append(QByteArray::fromHex("00FF00FF00FF100800000000"));
    FenViewer::wire::putU32(out, uint32_t(name.size()));
    return out + name;
}

// An RFB handler with its sent messages and a framebuffer snapshot after
// every completed update, fed from recorded bytes.
struct RfbTestClient {
    FenViewer::RfbPixelBuffer buffer;
    FenViewer::RfbHandler handler {&buffer};
    QList<QByteArray> sent;
    QVector<QByteArray> snapshots;
    QStringList errors;

    RfbTestClient()
    {
        QObject::connect(&handler, &FenViewer::RfbHandler::signalSendRfbData,
                         [this](const QByteArray& m) { sent.append(m); });
        QObject::connect(&handler, &FenViewer::RfbHandler::signalUpdateCompleted, [this] {
            snapshots.append(QByteArray(static_cast<const char*>(buffer.data),
                                        int(buffer.width * buffer.height * buffer.bytesPerPixel())));
        });
        QObject::connect(&handler, &FenViewer::RfbHandler::signalProtocolError,
                         [this](const QString& e) { errors.append(e); });
    }

    // A 3.8 handshake (or the extension's 101.000) up to the message loop;
    // what the client sent until then is forgotten.
    void startSession(int w, int h, bool extended = false)
    {
        feed(QByteArray(extended ? "RFB 101.000\n" : "RFB 003.008\n") + QByteArray::fromHex("0101") + QByteArray(4, '\0')
                 + serverInit(w, h, "desk"),
             1 << 20);
        sent.clear();
    }

    void feed(const QByteArray& bytes, int chunk)
    {
        for (int at = 0; at < bytes.size(); at += chunk)
            handler.slotReceiveFromVncServer(bytes.mid(at, chunk));
    }
    QByteArray framebuffer() const
    {
        return buffer.allocated ? QByteArray(static_cast<const char*>(buffer.data),
                                             int(buffer.width * buffer.height * buffer.bytesPerPixel()))
                                : QByteArray();
    }
};
