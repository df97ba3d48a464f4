#pragma once

#include <QThread>

namespace FenViewer {

class RfbHandler;

// The thread the RFB client runs on, named "rfb_handler_thread".
class RfbHandlerThread : public QThread
{
    Q_OBJECT
public:
    explicit RfbHandlerThread(QObject* parent = nullptr);
    ~RfbHandlerThread() override;

    // Moves the handler here; its slots then run on this thread.
    void adopt(RfbHandler* handler);
    void stop();
};

} // namespace FenViewer
