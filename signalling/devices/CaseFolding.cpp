/*
 * Folds a text in two steps: a scan that allocates nothing looks for a character that folding
 * could change, and only if it finds one is a folded copy built, one code point at a time.
 */
#include "signalling/devices/CaseFolding.h"

namespace {

bool isFolded(const QString& text)
{
    for (const QChar c : text) {
        if (c.isSurrogate() || QChar::toCaseFolded(c.unicode()) != c.unicode())
            return false;
    }
    return true;
}

} // namespace

QString caseFolded(const QString& text)
{
    // Most names are folded already: they then share the text.
    if (isFolded(text))
        return text;
    QString folded;
    folded.reserve(text.size());
    const QChar* it = text.constData();
    const QChar* const end = it + text.size();
    for (; it != end; ++it) {
        // A pair folds as one code point; a lone half goes to the branch for single characters.
        if (it->isHighSurrogate() && it + 1 != end && (it + 1)->isLowSurrogate()) {
            const uint ucs4 = QChar::toCaseFolded(QChar::surrogateToUcs4(*it, *(it + 1)));
            folded.append(QChar(QChar::highSurrogate(ucs4)));
            folded.append(QChar(QChar::lowSurrogate(ucs4)));
            ++it;
        } else {
            folded.append(QChar(QChar::toCaseFolded(it->unicode())));
        }
    }
    return folded;
}
