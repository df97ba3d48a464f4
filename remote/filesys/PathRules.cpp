/*
 * Decides which paths may be used and converts those that may. Both public checks share one
 * routine and differ only in the limit on the whole path; canonicalizePath() runs the check before
 * it asks the disk.
 */
#include "remote/filesys/PathRules.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

namespace remote::filesys {

namespace {

base::Error checkPathBytes(const QString& path, int maxBytes)
{
    // Tested first, as an empty path is not absolute either and would get the wrong code below.
    if (path.isEmpty())
        return base::Error(base::INVALID_ARG);
    if (path.contains(QChar(0)) || !QDir::isAbsolutePath(path))
        return base::Error(kInvalidObjectName);
    const QByteArray bytes = path.toUtf8();
    if (bytes.size() > maxBytes)
        return base::Error(base::NAME_TOO_LONG);
    // One pass: a deep path holds thousands of names.
    int nameBytes = 0;
    // In UTF-8 no byte of a longer character equals '/', so bytes can be scanned singly: "/ab/c"
    // counts 0, 1, 2, 0, 1.
    for (const char byte : bytes) {
        nameBytes = byte == '/' ? 0 : nameBytes + 1;
        if (nameBytes > kMaxComponentBytes)
            return base::Error(base::NAME_TOO_LONG);
    }
    return base::Error();
}

} // namespace

base::Error checkPath(const QString& path)
{
    return checkPathBytes(path, kMaxPathBytes);
}

base::Error checkPathNames(const QString& path)
{
    return checkPathBytes(path, std::numeric_limits<int>::max());
}

base::Error outsideSharedFolder()
{
    return base::Error(base::ACCESS_DENIED, QStringLiteral("Path is outside the shared folder"));
}

bool isOutsideSharedFolder(const base::Error& error)
{
    static const base::Error outside = outsideSharedFolder();
    // The code alone is not enough: another refusal may also be ACCESS_DENIED, so the text must
    // match too.
    return error.errorCode() == outside.errorCode() && error.text() == outside.text();
}

std::pair<QString, base::Error> canonicalizePath(const QString& path)
{
    const base::Error malformed = checkPath(path);
    if (malformed.errorCode() != base::OK)
        return {QString(), malformed};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // Qt returns an empty string when the path does not exist, a dangling link included.
    if (canonical.isEmpty())
        return {QString(), base::Error(base::NOT_FOUND, QString(), -1)};
    return {QDir::toNativeSeparators(canonical), base::Error()};
}

std::pair<QString, base::Error> toPlatformSeparatorPath(const QString& path, const QString& putIn,
                                                        const QString& takeOut)
{
    QString result = path;
    // Replacing an empty string would insert `putIn` around every character.
    if (!takeOut.isEmpty())
        result.replace(takeOut, putIn, Qt::CaseSensitive);
    return {result, base::Error()};
}

} // namespace remote::filesys
