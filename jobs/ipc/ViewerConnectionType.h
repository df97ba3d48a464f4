#pragma once

#include <QMetaType>
#include <QString>

// How a viewer reached its device: the value of CONNECTION_DIRECTION.
enum class ViewerConnectionType : qint32 {
    None = 0,
    Tcp = 1,
    Direct = 2,
    P2P = 3,
    Relay = 4,
};

Q_DECLARE_METATYPE(ViewerConnectionType)

// "None", "TCP", "Direct", "P2P", "Relay"; "Unknown" for other values.
QString viewerConnectionTypeName(ViewerConnectionType type);

// The type from its decimal text; false for text that names no type.
bool viewerConnectionTypeFromText(const QString& text, ViewerConnectionType& type);

// Registers the type for queued signals under the name "ViewerConnectionType".
void registerViewerConnectionType();
