#pragma once

#include <QStringList>

// A benchmark's quick mode, asked for with --quick: its smallest rows, one
// round. The test suite runs it so that a benchmark that no longer runs is
// seen at once; it prints its figures, which mean nothing at that size. The
// flag is read from the process's own command line, so that the cases of
// Google Benchmark, registered before main runs, can ask for it too.
namespace bench {

// Whether --quick is on this process's command line.
bool quick();

// `normal` rounds (iterations, runs, passes), or one in the quick mode.
int rounds(int normal);

// The program's arguments (without its name): `given`, or in the quick
// mode those that make its smallest rows and one round.
inline QStringList arguments(const QStringList& given, const QStringList& quickOnes)
{
    return quick() ? quickOnes : given;
}

} // namespace bench
