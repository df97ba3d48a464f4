/*
 * Looks each text up in a set; empty texts become null strings, never stored.
 */
#include "signalling/devices/SharedStrings.h"

QString SharedStrings::shared(const QString& text)
{
    if (text.isEmpty())
        return QString();
    const auto kept = m_texts.constFind(text);
    if (kept != m_texts.cend())
        return *kept;
    m_texts.insert(text);
    return text;
}
