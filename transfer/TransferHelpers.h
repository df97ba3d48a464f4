#pragma once

#include <QString>

// Small helpers of the transfer queue that the file manager uses too.

// The next value of one process-wide counter, from 0 on; safe from any
// thread. Tokens of queued items, batches and the files of folder tasks.
unsigned long long generateId();

// The text cut into lines of `n` characters (the last one shorter), joined
// by "\n"; empty for an empty text. `n` below 1 counts as 1.
QString sliceToFit(const QString& text, int n);

// `base`, then `separator` unless it is empty or `base` already ends with it,
// then `name`; `base` alone when either `base` or `name` is empty.
QString appendToPath(const QString& base, const QString& separator, const QString& name);
