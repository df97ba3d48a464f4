#include "signalling/stanzas/SecretRedaction.h"

#include "signalling/stanzas/CommandElement.h"
#include "signalling/stanzas/QadCommandIq.h"
#include "signalling/stanzas/RtcCommands.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTextStream>

namespace signalling::redaction {

namespace {

const QString kHidden = QStringLiteral("***");
const QString kSettingsLeftOut = QStringLiteral("[settings left out]");

// The ICE password of an SDP: the peer's key to the media path.
const QRegularExpression& icePasswordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("(a=ice-pwd:)[A-Za-z0-9+/]*"));
    return pattern;
}

QString hiddenText(int length)
{
    return QStringLiteral("[hidden, %1 characters]").arg(length);
}

// A secret key in quotes (plain or XML-escaped), its colon, then a string
// value in the same quotes or a bare scalar.
const QRegularExpression& secretFieldPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(((?:"|&quot;))(password|session_key|token|qad_token|auth|user-token|auth-key|key)\1(\s*:\s*)(?:\1(?:\\\1|\\.|(?!\1).)*?\1|[^,}\s<&]+))"));
    return pattern;
}

// The opening of a command element with the given tag and command, then its
// body; attributes quoted either way, as the two ends of a stream write them.
QRegularExpression commandBodyPattern(const QString& tag, const QString& command)
{
    return QRegularExpression(QStringLiteral(R"((<%1\b[^>]*\b%2=(["'])%3\2[^>]*>\s*<%4>)(.*?)(</%4>))")
                                  .arg(tag, CommandElement::COMMAND_ATTRIBUTE, QRegularExpression::escape(command),
                                       CommandElement::BODY_TAG),
                              QRegularExpression::DotMatchesEverythingOption);
}

const QRegularExpression& settingsBodyPattern()
{
    static const QRegularExpression pattern =
        commandBodyPattern(QStringLiteral("qad"), QadCommandIq::CMD_SETTINGS_EVENT);
    return pattern;
}

const QRegularExpression& credBodyPattern()
{
    static const QRegularExpression pattern = commandBodyPattern(rtc::xml::ELEMENT, rtc::cmd::CRED);
    return pattern;
}

// A cred command whose body does not close in this text (a cut stanza).
bool hasOpenCredBody(const QString& text)
{
    static const QRegularExpression opening(
        QStringLiteral(R"(<%1\b[^>]*\b%2=(["'])%3\1)")
            .arg(rtc::xml::ELEMENT, CommandElement::COMMAND_ATTRIBUTE, QRegularExpression::escape(rtc::cmd::CRED)));
    const QRegularExpressionMatch match = opening.match(text);
    return match.hasMatch() && !text.mid(match.capturedEnd()).contains(QStringLiteral("</body>"));
}

QString hideCredBodies(const QString& text)
{
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator matches = credBodyPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += text.midRef(from, match.capturedStart(3) - from);
        result += hiddenText(match.capturedLength(3));
        from = match.capturedEnd(3);
    }
    return result + text.midRef(from);
}

QString indentedXml(const QString& stanza)
{
    QDomDocument doc;
    // Read without namespace processing, so the text comes back as it was sent.
    if (!doc.setContent(stanza, false))
        return stanza;
    QString text;
    QTextStream stream(&text);
    doc.documentElement().save(stream, 2);
    return text.trimmed();
}

} // namespace

QString redactSecrets(const QString& text)
{
    // The SASL exchange carries credentials or what they can be derived from.
    if (isSaslText(text) || hasOpenCredBody(text))
        return hiddenText(text.size());
    QString result = hideCredBodies(text);
    result.replace(settingsBodyPattern(), QStringLiteral("\\1") + kSettingsLeftOut + QStringLiteral("\\4"));
    result.replace(secretFieldPattern(), QStringLiteral("\\1\\2\\1\\3\\1") + kHidden + QStringLiteral("\\1"));
    result.replace(icePasswordPattern(), QStringLiteral("\\1") + kHidden);
    return maskJidTokens(result);
}

QString redactBody(const QString& command, const QString& body)
{
    if (command == QadCommandIq::CMD_SETTINGS_EVENT)
        return kSettingsLeftOut;
    if (command == rtc::cmd::CRED)
        return hiddenText(body.size());
    return redactSecrets(body);
}

QString stanzaTextForLog(const QString& stanza)
{
    return redactSecrets(indentedXml(stanza));
}

QString maskJidTokens(const QString& text)
{
    static const QRegularExpression token(QStringLiteral("-[0-9A-Za-z]{32,40}\\."));
    QString masked = text;
    return masked.replace(token, QStringLiteral("-***."));
}

bool isSaslText(const QString& text)
{
    return text.contains(QLatin1String("sasl"), Qt::CaseInsensitive);
}

} // namespace signalling::redaction
