#pragma once

#include <QString>

namespace logs {

// The text with the value of every "params" query item of a link replaced by
// "***": a session link carries its credentials there and must never reach a
// log line.
QString maskSessionLinks(const QString& text);

} // namespace logs
