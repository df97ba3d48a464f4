/*
 * Cuts JIDs at their first slash and compares or case-folds what precedes it.
 */
#include "foundation/common/BareJid.h"

namespace common {

namespace {
QStringRef bareOf(const QString& jid)
{
    // Without a slash indexOf gives -1, for which leftRef returns the whole string.
    return jid.leftRef(jid.indexOf(QLatin1Char('/')));
}
} // namespace

bool sameBareJid(const QString& one, const QString& other)
{
    const QStringRef bare = bareOf(one);
    return !bare.isEmpty() && bare.compare(bareOf(other), Qt::CaseInsensitive) == 0;
}

QString bareJidKey(const QString& jid)
{
    return bareOf(jid).toString().toCaseFolded();
}

} // namespace common
