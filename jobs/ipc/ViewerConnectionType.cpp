/*
 * Turns a connection type into a display name, reads one from decimal text and registers it with
 * Qt's meta-type system.
 */
#include "jobs/ipc/ViewerConnectionType.h"

QString viewerConnectionTypeName(ViewerConnectionType type)
{
    switch (type) {
    case ViewerConnectionType::None:
        return QStringLiteral("None");
    case ViewerConnectionType::Tcp:
        return QStringLiteral("TCP");
    case ViewerConnectionType::Direct:
        return QStringLiteral("Direct");
    case ViewerConnectionType::P2P:
        return QStringLiteral("P2P");
    case ViewerConnectionType::Relay:
        return QStringLiteral("Relay");
    }
    // Reached when an integer outside the listed values was cast to the enum.
    return QStringLiteral("Unknown");
}

bool viewerConnectionTypeFromText(const QString& text, ViewerConnectionType& type)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Relies on the enum running from None to Relay without gaps: "4" gives Relay, "5" is refused
    // and leaves type unchanged.
    if (!ok || value < int(ViewerConnectionType::None) || value > int(ViewerConnectionType::Relay))
        return false;
    type = ViewerConnectionType(value);
    return true;
}

void registerViewerConnectionType()
{
    qRegisterMetaType<ViewerConnectionType>("ViewerConnectionType");
}
