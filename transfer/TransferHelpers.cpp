#include "transfer/TransferHelpers.h"

#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <atomic>

unsigned long long generateId()
{
    static std::atomic<unsigned long long> next{0};
    return next.fetch_add(1);
}

QString sliceToFit(const QString& text, int n)
{
    n = std::max(n, 1);
    QStringList lines;
    for (int at = 0; at < text.size(); at += n)
        lines.append(text.mid(at, n));
    return lines.join(QLatin1Char('\n'));
}

QString appendToPath(const QString& base, const QString& separator, const QString& name)
{
    if (base.isEmpty() || name.isEmpty())
        return base;
    // Built at its size, without the room a string grows by: a transfer's
    // path stays with its final state for hours.
    if (separator.isEmpty() || base.endsWith(separator, Qt::CaseSensitive))
        return base % name;
    return base % separator % name;
}
