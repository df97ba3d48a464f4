#include "foundation/logs/LinkMask.h"

#include <QRegularExpression>

namespace logs {

QString maskSessionLinks(const QString& text)
{
    static const QRegularExpression params(QStringLiteral("([?&]params=)[^&#\\s]*"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    return masked.replace(params, QStringLiteral("\\1***"));
}

} // namespace logs
