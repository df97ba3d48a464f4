#include "foundation/logs/LinkMask.h"

#include <QRegularExpression>

namespace logs {

namespace {

// "params=", each letter also as its percent-escape (either hex case).
const QString& paramsNamePattern()
{
    static const QString pattern = QStringLiteral(
        "(?:p|%70)(?:a|%61)(?:r|%72)(?:a|%61)(?:m|%6[dD])(?:s|%73)=");
    return pattern;
}

// The letters of the escapes in upper case too, for a name matched in any case.
const QString& paramsNamePatternAnyCase()
{
    static const QString pattern = QStringLiteral(
        "(?:p|%[57]0)(?:a|%[46]1)(?:r|%[57]2)(?:a|%[46]1)(?:m|%[46][dD])(?:s|%[57]3)=");
    return pattern;
}

// The value runs to the next "&" or "#" or to the end of the text, blanks
// and line breaks included: the link reader takes a blank inside it as a "+".
const QString kValue = QStringLiteral("[^&#]*");

const QString kMasked = QStringLiteral("\\1***");

} // namespace

QString maskSessionLinks(const QString& text)
{
    static const QRegularExpression params(
        QStringLiteral("([?&]") + paramsNamePatternAnyCase() + QLatin1Char(')') + kValue,
        QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    return masked.replace(params, kMasked);
}

QString maskLinkParams(const QString& text)
{
    static const QRegularExpression params(QStringLiteral("(") + paramsNamePattern() + QLatin1Char(')') + kValue);
    QString masked = text;
    return masked.replace(params, kMasked);
}

} // namespace logs
