#pragma once

#include <QLabel>

#include <map>

// The status bar line of the file manager window: "Session Status:" and the
// session's state word in its colour. It starts at Approving. GUI thread only.
class SessionStatusPanel : public QLabel
{
    Q_OBJECT
public:
    enum eSessionStatus : int {
        Initializing = 0,
        Disconnected = 1,
        Resuming = 2,
        Suspending = 3,
        Suspended = 4,
        Approving = 5,
        Connected = 6,
    };

    struct StatusInfo
    {
        QString color;
        const char* text; // untranslated
    };
    static const std::map<eSessionStatus, StatusInfo> statusInfo;

    explicit SessionStatusPanel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setSessionStatus(eSessionStatus status);
};
