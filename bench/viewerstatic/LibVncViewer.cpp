/*
 * Connects to a loopback VNC server and shows its framebuffer in a Qt widget, all on the GUI
 * thread. The socket notifier hands incoming messages to libvncclient, whose callbacks size the
 * shared picture and queue repaints, and each paint then writes its stamp.
 */
#include "LibVncViewer.h"

#include "PaintStamps.h"

#include <rfb/rfbclient.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QWidget>

namespace {

void quiet(const char*, ...) {}

class View : public QWidget
{
public:
    QImage picture;
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& area : event->region())
            painter.drawImage(area.topLeft(), picture, area);
        notePainted();
    }
};

View* gView = nullptr;

rfbBool resize(rfbClient* client)
{
    // Called again whenever the server changes size. The QImage only wraps this buffer, so it must
    // be replaced here before another paint can read the freed pixels.
    free(client->frameBuffer);
    client->frameBuffer = static_cast<uint8_t*>(calloc(size_t(client->width) * client->height, 4));
    gView->picture = QImage(client->frameBuffer, client->width, client->height, QImage::Format_RGB32);
    gView->resize(client->width, client->height);
    return TRUE;
}

void changed(rfbClient*, int x, int y, int w, int h)
{
    gView->update(x, y, w, h);
}

} // namespace

int runLibVncViewer(int argc, char** argv, int port)
{
    QApplication app(argc, argv);
    rfbClientLog = quiet;
    rfbClientErr = quiet;
    View view;
    // Must be set before rfbInitClient, which already calls resize.
    gView = &view;
    rfbClient* client = rfbGetClient(8, 3, 4);
    // These shifts give 0xRRGGBB pixels, matching Format_RGB32, so painting needs no conversion.
    client->format.redShift = 16;
    client->format.greenShift = 8;
    client->format.blueShift = 0;
    client->MallocFrameBuffer = resize;
    client->GotFrameBufferUpdate = changed;
    client->serverHost = strdup("127.0.0.1");
    client->serverPort = port;
    int none = 0;
    if (!rfbInitClient(client, &none, nullptr))
        return 1;
    view.show();
    QSocketNotifier readable(client->sock, QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, [&] {
        while (WaitForMessage(client, 0) > 0)
            if (!HandleRFBServerMessage(client))
                QCoreApplication::exit(1);
    });
    const int code = app.exec();
    rfbClientCleanup(client);
    return code;
}
