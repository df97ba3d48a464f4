#include "signalling/stanzas/SecretRedaction.h"

#include "signalling/stanzas/QadCommandIq.h"

#include <QRegularExpression>

namespace signalling::redaction {

namespace {

const QString kHidden = QStringLiteral("***");
const QString kSettingsLeftOut = QStringLiteral("[settings left out]");

// A secret key in quotes (plain or XML-escaped), its colon, then a string
// value in the same quotes or a bare scalar.
const QRegularExpression& secretFieldPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(((?:"|&quot;))(password|session_key|token|qad_token|auth)\1(\s*:\s*)(?:\1(?:\\\1|\\.|(?!\1).)*?\1|[^,}\s<&]+))"));
    return pattern;
}

// The inner body of a "qad" element whose command is the settings command;
// attributes quoted either way, as the two ends of a stream write them.
const QRegularExpression& settingsBodyPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"((<qad\b[^>]*\bcommand=(["'])%1\2[^>]*>\s*<body>)(.*?)(</body>))")
            .arg(QRegularExpression::escape(QadCommandIq::CMD_SETTINGS_EVENT)),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

} // namespace

QString redactSecrets(const QString& text)
{
    QString result = text;
    result.replace(settingsBodyPattern(), QStringLiteral("\\1") + kSettingsLeftOut + QStringLiteral("\\4"));
    result.replace(secretFieldPattern(), QStringLiteral("\\1\\2\\1\\3\\1") + kHidden + QStringLiteral("\\1"));
    return result;
}

QString redactBody(const QString& command, const QString& body)
{
    if (command == QadCommandIq::CMD_SETTINGS_EVENT)
        return kSettingsLeftOut;
    return redactSecrets(body);
}

bool isSaslText(const QString& text)
{
    return text.contains(QLatin1String("sasl"), Qt::CaseInsensitive);
}

} // namespace signalling::redaction
