#include "viewer/webrtc/IceServerText.h"

#include <QRegularExpression>

namespace ice {

QStringList splitEntries(const QString& text)
{
    QStringList entries = text.split(QLatin1Char(','));
    for (auto& entry : entries) {
        if (entry.startsWith(QLatin1Char('"')))
            entry.remove(0, 1);
        if (entry.endsWith(QLatin1Char('"')))
            entry.chop(1);
    }
    return entries;
}

bool parseTurnEntry(const QString& entry, TurnEntry& turn)
{
    static const QRegularExpression pattern(QStringLiteral("^(turns?:[^+]+)\\+?\\[([^|]+)\\|([^\\]]+)\\]$"));
    const auto match = pattern.match(entry);
    if (!match.hasMatch())
        return false;
    turn = {match.captured(1), match.captured(2), match.captured(3)};
    return true;
}

bool parseIceServers(const QString& text, QStringList& servers, int rule)
{
    if (text.isEmpty())
        return false;
    static const QRegularExpression turnPattern(QStringLiteral("\\s*turn:([^+]+)\\+?\\[([^|]+)\\|([^\\]]+)\\]$"));
    static const QRegularExpression turnsPattern(QStringLiteral("\\s*turns:([^+]+)\\+?\\[([^|]+)\\|([^\\]]+)\\]$"));
    const auto entries = splitEntries(text);
    for (const auto& entry : entries) {
        if ((rule & Stun) && entry.startsWith(QLatin1String("stun:"))) {
            servers << QStringLiteral("stun://") + entry.mid(5);
        } else if ((rule & Turn)
                   && (entry.startsWith(QLatin1String("turn:")) || entry.startsWith(QLatin1String("turns:")))) {
            const bool plain = entry.startsWith(QLatin1String("turn:"));
            const auto match = (plain ? turnPattern : turnsPattern).match(entry);
            if (match.hasMatch())
                servers << QStringLiteral("%1://%2:%3@%4")
                               .arg(plain ? QStringLiteral("turn") : QStringLiteral("turns"), match.captured(2),
                                    match.captured(3), match.captured(1).trimmed());
        }
    }
    return true;
}

} // namespace ice
