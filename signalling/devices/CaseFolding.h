#pragma once

#include <QString>

// The text with every code point case-folded the way Qt's case-insensitive
// comparisons fold it, so that case-sensitive compare() and indexOf() on
// folded texts give the case-insensitive results without folding per call.
QString caseFolded(const QString& text);
