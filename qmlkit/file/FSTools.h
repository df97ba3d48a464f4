#pragma once

#include <QString>
#include <QStringList>

namespace QmlCpp {
namespace FSTools {

// Appends the files of `dir` whose names match `filter`, relative to `dir`
// with "/" separators; with `recursive` those of its subdirectories follow.
// A directory reached twice (a symbolic-link loop) is listed once.
bool listOfFiles(QStringList& result, const QString& dir, const QString& filter, bool recursive);

} // namespace FSTools
} // namespace QmlCpp
