/*
 * Looks up one text value in a bundle's Info.plist by streaming through its XML; a missing file,
 * key or text value gives an empty string.
 */
#include "platform/BundleInfo.h"

#include <QFile>
#include <QXmlStreamReader>

namespace platform {

namespace {

constexpr qint64 MAX_PLIST_BYTES = 1024 * 1024;

// Reads the value after <key>wanted</key> in the top-level dict; a value
// that is not text gives empty text. Nested dicts are skipped whole.
QString readTopLevelValue(QXmlStreamReader& xml, const QString& wanted)
{
    // Counts open dicts and arrays, so keys of the top-level dict are met at depth 1. A key inside
    // a nested dict is at depth 2 and does not match, even if its name is the wanted one.
    int dictDepth = 0;
    bool takeNext = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("dict") || xml.name() == QLatin1String("array"))
                --dictDepth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const bool container = xml.name() == QLatin1String("dict") || xml.name() == QLatin1String("array");
        if (dictDepth == 1 && xml.name() == QLatin1String("key")) {
            takeNext = xml.readElementText() == wanted;
            continue;
        }
        if (dictDepth == 1 && takeNext) {
            if (container)
                return QString();
            return xml.name() == QLatin1String("string") ? xml.readElementText().trimmed() : QString();
        }
        if (container)
            ++dictDepth;
    }
    return QString();
}

} // namespace

QString BundleInfo::value(const QString& bundlePath, const QString& key)
{
    QFile plist(bundlePath + QStringLiteral("/Contents/Info.plist"));
    if (!plist.open(QIODevice::ReadOnly) || plist.size() > MAX_PLIST_BYTES)
        return QString();
    QXmlStreamReader xml(&plist);
    const QString found = readTopLevelValue(xml, key);
    // Reading stops at the first match, so an XML error counts only if it was met by then; a file
    // that is not XML gives empty text.
    return xml.hasError() ? QString() : found;
}

} // namespace platform
