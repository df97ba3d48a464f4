#pragma once

#include <QString>

// Texts of the Type column and the names the file lists rely on; plain values,
// never translated.
namespace FileTypeStr {
inline const QString Dir = QStringLiteral("Dir");
inline const QString File = QStringLiteral("File");
inline const QString UpDir = QStringLiteral("..");
} // namespace FileTypeStr

// The parent-folder entry at the top of every listed folder that is not a root.
inline const QString PARENT_DIR = QStringLiteral("..");
// The separator of a panel that has not learnt its own.
inline const QString PATH_SEPARATOR = QStringLiteral("/");

// The largest file the window transfers: 50 MiB; a file of exactly this size passes.
constexpr qint64 kFileTransferMaxSize = 52428800;
