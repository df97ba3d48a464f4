#pragma once

#include <QString>

namespace bench::journeys {

// The sign-in journey on the running demo service (its description file):
// `rounds` rounds of the console program bench_journeys_console, each in a
// process of its own, the sides taking turns going first; prints the table.
// A round's list is whole once it holds at least `devices` devices. False
// when a round failed.
bool runSignIn(const QString& descriptionFile, const QString& consoleProgram, int rounds, int devices);

} // namespace bench::journeys
