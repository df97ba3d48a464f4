#pragma once

#include <QString>

// Names of the rtc signalling element carried in XMPP IQ stanzas.
namespace rtcxml {

inline const QString ELEMENT = QStringLiteral("rtc");
inline const QString NAMESPACE = QStringLiteral("urn:xmpp:rtc");
inline const QString COMMAND_ATTRIBUTE = QStringLiteral("command");
inline const QString BODY_ELEMENT = QStringLiteral("body");

} // namespace rtcxml
