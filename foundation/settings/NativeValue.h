#pragma once

#include <QVariant>

namespace settings::typed {

// The store on this platform keeps every value as text. A value handed on
// "as stored" gets back the type a typed store would have kept: a whole
// number as an integer, "true"/"false" as a switch; other values unchanged.
QVariant nativeValue(const QVariant& stored);

} // namespace settings::typed
