#pragma once

#include <QString>

namespace qmltransport {
class QmlResponse;
}

namespace jobs {

// The session link of a portal link answer: its data is the link text or
// an object with "link". Empty for an invalid answer.
QString linkTextOf(const qmltransport::QmlResponse& answer);

} // namespace jobs
