#include "qmlkit/file/LineDescr.h"

namespace qml {

void getLineNumber(const QByteArray& json, int offset, LineDescr& where)
{
    const int nul = json.indexOf('\0');
    // Latin-1 yields one character per byte, so the byte offset also indexes the text.
    const QString text = QString::fromLatin1(nul >= 0 ? json.left(nul) : json);
    int line = 1;
    int lineStart = 0;
    int stop = 0;
    for (; stop < text.size(); ++stop) {
        const QChar c = text.at(stop);
        const bool lineBreak = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (lineBreak && stop >= offset)
            break;
        if (c == QLatin1Char('\n')) {
            ++line;
            lineStart = stop + 1;
        }
    }
    where.line = line;
    where.column = offset - lineStart + 1;
    where.text = text.mid(lineStart, stop - lineStart);
}

} // namespace qml
