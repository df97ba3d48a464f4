/*
 * Converts message bodies between JSON objects and the text sent for a given format and encoding.
 * encodeBody() and decodeBody() both start with formOf(), so they accept the same pairs. The
 * deflate forms go through JSON bytes, compression and base64, and decoding undoes this in reverse
 * through inflateBody() and parseJson(). Errors are returned as values beside an empty result.
 */
#include "remote/proto/BodyCodec.h"

#include "foundation/common/Deflate.h"
#include "foundation/common/Inflate.h"
#include "foundation/common/JsonText.h"
#include "remote/handler/HandlerNames.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace remote::proto {

using base::Error;
using namespace remote::handler;

namespace {

enum class Form { Json, JsonDeflate, BinaryDeflate, Invalid };

// Checks the pair; an invalid one is logged with the words the reader and
// the writer each use for an unknown format.
Form formOf(const QString& format, const QString& encoding, const char* unknownFormatText)
{
    // The format alone fixes the encoding: plain for JSON, base64 for both deflate forms. Deflated
    // JSON marked as plain is therefore Invalid, although each word is known by itself.
    Form form = Form::Invalid;
    QString expectedEncoding;
    if (format == CMD_FORMAT_JSON) {
        form = Form::Json;
        expectedEncoding = CMD_ENCODING_PLAIN;
    } else if (format == CMD_FORMAT_JSON_DEFLATE) {
        form = Form::JsonDeflate;
        expectedEncoding = CMD_ENCODING_BASE64;
    } else if (format == CMD_FORMAT_BINARY_DEFLATE) {
        form = Form::BinaryDeflate;
        expectedEncoding = CMD_ENCODING_BASE64;
    } else {
        qWarning().noquote() << unknownFormatText + format;
        return Form::Invalid;
    }
    if (encoding != expectedEncoding) {
        qWarning().noquote() << QStringLiteral("Enexpected message encoding: ") + encoding;
        return Form::Invalid;
    }
    return form;
}

Error unsupportedPair(const QString& format, const QString& encoding)
{
    return Error(base::NOT_SUPPORTED, QStringLiteral("Body format \"%1\" with encoding \"%2\" is not supported")
                                          .arg(format, encoding));
}

QByteArray toBinaryJson(const QJsonObject& json)
{
    // Qt marks its binary JSON calls as deprecated, but this format needs them; the macros silence
    // the warning for this call only.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QJsonDocument(json).toBinaryData();
    QT_WARNING_POP
}

QJsonDocument fromBinaryJson(const QByteArray& bytes)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QJsonDocument::fromBinaryData(bytes, QJsonDocument::Validate);
    QT_WARNING_POP
}

} // namespace

// Returns an empty object both when parsing fails and when the root is an array, so the result
// alone does not tell these from a body of "{}". The reason goes only to the debug log.
QJsonObject parseJson(const QByteArray& bytes, bool binary)
{
    QJsonParseError parseError{};
    const QJsonDocument document = binary ? fromBinaryJson(bytes) : QJsonDocument::fromJson(bytes, &parseError);
    if (document.isNull()) {
        // Only fromJson() fills parseError; for binary input it keeps its initial value and has
        // nothing to print.
        if (!binary && parseError.error != QJsonParseError::NoError)
            qDebug("Json parse error: %s (%d)", qPrintable(parseError.errorString()), parseError.error);
        else
            qDebug("Json parse error");
        return {};
    }
    return document.object();
}

void jsonToXml(const QJsonObject& json, QXmlStreamWriter* writer)
{
    // writeCharacters() escapes markup characters, so a "<" inside a JSON string stays text in the
    // XML.
    writer->writeCharacters(common::jsonToString(json));
}

// Bytes are returned only on Ok; output produced before a failure is dropped. The limit applies
// twice, to the size the body declares and to what it really inflates to, since the two can
// differ. Both cases give FILE_TOO_LARGE with different texts.
std::pair<QByteArray, Error> inflateBody(const QByteArray& packed, quint32 maxBytes)
{
    QByteArray out;
    int status = 0;
    switch (common::inflateQtBlock(packed, maxBytes, out, &status)) {
    case common::InflateResult::Ok:
        return {out, Error()};
    case common::InflateResult::TooShort:
        return {{}, Error(base::INTEGRITY_ERROR, QStringLiteral("Compressed body is too short"))};
    case common::InflateResult::DeclaredTooLarge:
        return {{}, Error(base::FILE_TOO_LARGE,
                          QStringLiteral("Compressed body declares %1 bytes, more than the limit of %2")
                              .arg(common::declaredInflatedSize(packed))
                              .arg(maxBytes))};
    case common::InflateResult::NoMemory:
        return {{}, Error(base::OUT_OF_MEMORY, QStringLiteral("Cannot start inflating a body"))};
    case common::InflateResult::TooLarge:
        return {{}, Error(base::FILE_TOO_LARGE,
                          QStringLiteral("Compressed body inflates to more than %1 bytes").arg(maxBytes))};
    case common::InflateResult::Damaged:
        break;
    }
    // Reached for Damaged; the inflater's status goes along as the detail.
    return {{}, Error(base::INTEGRITY_ERROR, QStringLiteral("Compressed body is damaged"), status)};
}

std::pair<QString, Error> encodeBody(const QJsonObject& json, const QString& format, const QString& encoding)
{
    switch (formOf(format, encoding, "Enexpected encoding message format: ")) {
    case Form::Json:
        return {common::jsonToString(json), Error()};
    case Form::JsonDeflate:
        // Base64 is pure ASCII, so Latin-1 loses nothing. It adds a third in size: 300 packed
        // bytes become 400 characters.
        return {QString::fromLatin1(common::deflateQtBlock(QJsonDocument(json).toJson(QJsonDocument::Compact)).toBase64()),
                Error()};
    case Form::BinaryDeflate:
        return {QString::fromLatin1(common::deflateQtBlock(toBinaryJson(json)).toBase64()), Error()};
    case Form::Invalid:
        break;
    }
    return {QString(), unsupportedPair(format, encoding)};
}

// The error covers an unsupported pair or a body that does not inflate; text that is not valid
// JSON comes back as an empty object with OK.
std::pair<QJsonObject, Error> decodeBody(const QString& text, const QString& format, const QString& encoding)
{
    const Form form = formOf(format, encoding, "Enexpected parsing message format: ");
    if (form == Form::Invalid)
        return {{}, unsupportedPair(format, encoding)};
    if (form == Form::Json)
        return {parseJson(text.toUtf8(), false), Error()};

    // fromBase64() skips characters outside its alphabet by default, so damaged text is not
    // reported at this step and can only show up when inflating or parsing.
    const auto [bytes, error] = inflateBody(QByteArray::fromBase64(text.toLatin1()));
    if (error.errorCode() != base::OK)
        return {{}, error};
    // The two deflate forms differ only here, in how the inflated bytes are parsed.
    return {parseJson(bytes, form == Form::BinaryDeflate), Error()};
}

} // namespace remote::proto
