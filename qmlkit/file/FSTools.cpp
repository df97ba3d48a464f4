/*
 * Lists matching files by walking a directory tree depth first, adding a directory's own files
 * before those below it. One set of visited directories is shared by the whole walk.
 */
#include "qmlkit/file/FSTools.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace QmlCpp {
namespace FSTools {

namespace {

void listStep(QStringList& result, const QString& prefix, const QString& directory, const QString& filter,
              bool recursive, QSet<QString>& visited)
{
    // The canonical path resolves symbolic links, so a loop leads back to a path already in the
    // set. It is empty for a missing directory, which adds nothing.
    const QString canonical = QFileInfo(directory).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);

    const QDir dir(directory);
    const QStringList files = dir.entryList(QStringList{filter}, QDir::Files);
    for (const QString& name : files)
        result.append(prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name);
    if (!recursive)
        return;
    // The name filter is left out here: "*.json" would hide a subdirectory called "data".
    const QStringList subdirs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& sub : subdirs) {
        const QString subPrefix = prefix.isEmpty() ? sub : prefix + QLatin1Char('/') + sub;
        listStep(result, subPrefix, directory + QLatin1Char('/') + sub, filter, true, visited);
    }
}

} // namespace

bool listOfFiles(QStringList& result, const QString& dir, const QString& filter, bool recursive)
{
    QSet<QString> visited;
    listStep(result, QString(), dir, filter, recursive, visited);
    return true;
}

} // namespace FSTools
} // namespace QmlCpp
