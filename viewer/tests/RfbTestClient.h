#pragma once

#include "viewer/rfb/RfbHandler.h"
#include "viewer/rfb/RfbPixelBuffer.h"

#include <QByteArray>
#include <QList>
#include <QVector>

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
