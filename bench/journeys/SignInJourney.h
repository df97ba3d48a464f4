#pragma once

#include <QString>

namespace bench::journeys {

// The sign-in journey on the running demo service (its description file):
// `rounds` rounds of the console program bench_journeys_console, each in a
// process of its own, the sides taking turns going first; prints the table.
// False when a round failed.
bool runSignIn(const QString& descriptionFile, const QString& consoleProgram, int rounds);

} // namespace bench::journeys
