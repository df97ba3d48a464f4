#pragma once

#include <QJsonObject>
#include <QString>

namespace remote::base {

// Parses the UTF-8 of `text` as a JSON object into `out`; false (with a debug
// line) when the text is not JSON or holds something other than an object.
bool toJsonObject(const QString& text, QJsonObject& out);

} // namespace remote::base
