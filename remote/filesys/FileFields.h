/*
 * Gathers the JSON member names of file, volume and file-operation records; as inline constants,
 * each is one object however many sources include them.
 */
#pragma once

#include <QString>

// JSON keys of the file-system records.
namespace remote::base {

namespace FileFields {
inline const QString NAME = QStringLiteral("name");
inline const QString FLAGS = QStringLiteral("flags");
inline const QString SIZE = QStringLiteral("size");
inline const QString OWNER = QStringLiteral("owner");
inline const QString TIME_CREATED = QStringLiteral("created_at");
inline const QString TIME_MODIFIED = QStringLiteral("modified_at");
inline const QString TIME_ACCESSED = QStringLiteral("accessed_at");
inline const QString PERMISSIONS = QStringLiteral("permissions");
} // namespace FileFields

namespace VolumeFields {
// Same text as FileFields::NAME, and FLAGS likewise: only the namespace tells which record is
// meant.
inline const QString NAME = QStringLiteral("name");
inline const QString DISPLAY_NAME = QStringLiteral("displayName");
inline const QString FLAGS = QStringLiteral("flags");
inline const QString SEPARATOR = QStringLiteral("sep");
} // namespace VolumeFields

namespace FileOperationFields {
inline const QString SOURCE = QStringLiteral("path");
// Hyphenated, unlike "created_at" or "displayName": no spelling rule covers all the keys.
inline const QString DEST = QStringLiteral("new-path");
inline const QString ISDIR = QStringLiteral("is-dir");
} // namespace FileOperationFields

} // namespace remote::base
