#pragma once

#include <QJsonObject>

namespace bench::journeys {

// The takeover journey on the running demo service (its description): a
// takeover of the demo device in Vistrel's window beside the bare parts, in
// turns; prints its table. False when a part failed.
bool runTakeover(const QJsonObject& description, int rounds);

} // namespace bench::journeys
