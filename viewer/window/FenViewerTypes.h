#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace FenViewer {

// How the remote screen is fitted into the window.
enum FenViewerFitType : qint32 {
    FitHeight = 0,
    FitWidth = 1,
    FitOrigin = 2, // one remote pixel per screen pixel
    FitScale = 3,
};

// The remote view's size and resolution as the screen last reported it.
struct RemoteViewSettings {
    qint32 reserved[8] = {};
    quint16 width = 0;
    quint16 height = 0;
    quint32 dpiX = 0;
    quint32 dpiY = 0;
    QString text;
};

} // namespace FenViewer

Q_DECLARE_METATYPE(FenViewer::FenViewerFitType)
Q_DECLARE_METATYPE(FenViewer::RemoteViewSettings)
