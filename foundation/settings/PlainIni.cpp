/*
 * Reads an INI settings file line by line without QSettings, to fetch the plain values of one
 * group or to judge the state of the file. All three entry points take their bytes from one
 * guarded reader, which returns nothing for a file it cannot or will not read. Such a file
 * therefore looks empty: no keys, no values and no damage.
 */
#include "foundation/settings/PlainIni.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

#include <sys/stat.h>

namespace settings::ini {

namespace {

// A settings file is small; a larger one is not read at all.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// The file type is checked before opening, because opening a named pipe could block. The read is
// capped as well, in case the file grows after its size was taken.
QByteArray bytesOf(const QString& filePath)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(filePath);
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileBytes)
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(kMaxFileBytes);
}

QStringList linesOf(const QString& filePath)
{
    return QString::fromUtf8(bytesOf(filePath)).split(QLatin1Char('\n'));
}

bool isControl(char byte)
{
    // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would pass as below
    // 0x20 without this cast.
    const auto c = static_cast<unsigned char>(byte);
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f;
}

bool isComment(const QString& line)
{
    return line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
}

// The text of a value as QSettings writes a plain one: optionally in double
// quotes, with backslash escapes. A null text for a serialized value.
QString plainText(const QString& raw)
{
    // A leading @ marks a serialized value and a doubled one stands for a literal @:
    // "@Variant(...)" gives null, "@@home" gives "@home".
    if (raw.startsWith(QLatin1Char('@')))
        return raw.startsWith(QLatin1String("@@")) ? raw.mid(1) : QString();
    QString text;
    const bool quoted = raw.size() >= 2 && raw.startsWith(QLatin1Char('"')) && raw.endsWith(QLatin1Char('"'));
    const QString body = quoted ? raw.mid(1, raw.size() - 2) : raw;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == body.size()) {
            text += c;
            continue;
        }
        const QChar next = body.at(++i);
        if (next == QLatin1Char('n'))
            text += QLatin1Char('\n');
        else if (next == QLatin1Char('t'))
            text += QLatin1Char('\t');
        else if (next == QLatin1Char('r'))
            text += QLatin1Char('\r');
        else
            text += next;
    }
    // Null is reserved for serialized values, so an empty value must come back non-null or
    // readPlainGroup() would drop its key.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

} // namespace

QHash<QString, QString> readPlainGroup(const QString& filePath, const QString& group)
{
    QHash<QString, QString> values;
    const QString header = QLatin1Char('[') + group + QLatin1Char(']');
    bool inGroup = false;
    for (const QString& rawLine : linesOf(filePath)) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || isComment(line))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A group may appear more than once; its keys add up.
            inGroup = line == header;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // A position of 0 means the key is empty, so "=x" is skipped like a line without an equals
        // sign.
        if (!inGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString text = plainText(line.mid(equals + 1).trimmed());
        // The last occurrence of a key decides: a later plain value replaces an earlier one, and a
        // later serialized value removes it.
        if (text.isNull())
            values.remove(key);
        else
            values.insert(key, text);
    }
    return values;
}

bool holdsDamagedLines(const QString& filePath)
{
    const QByteArray bytes = bytesOf(filePath);
    // Runs on the raw bytes, before decoding and trimming can alter or strip a control character.
    if (std::any_of(bytes.cbegin(), bytes.cend(), isControl))
        return true;
    QString text = QString::fromUtf8(bytes);
    // An editor's byte order mark is no damage.
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    // Set when the previous line ended in a backslash; the line after it may then hold anything,
    // and can itself continue.
    bool continued = false;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = rawLine.trimmed();
        const bool wellFormed = continued || line.isEmpty() || isComment(line)
            || (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            || line.indexOf(QLatin1Char('=')) > 0;
        if (!wellFormed)
            return true;
        continued = line.endsWith(QLatin1Char('\\'));
    }
    return false;
}

// Keys count in any group or before the first header, and a serialized value counts too.
bool holdsAnyValue(const QString& filePath)
{
    for (const QString& rawLine : linesOf(filePath)) {
        const QString line = rawLine.trimmed();
        if (!isComment(line) && !line.startsWith(QLatin1Char('[')) && line.indexOf(QLatin1Char('=')) > 0)
            return true;
    }
    return false;
}

} // namespace settings::ini
