#pragma once

#include <QJsonObject>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace common {

// Reads values by slash-separated key paths from a settings store or a JSON
// object that outlives the reader.
class NodePath
{
public:
    enum SourceKind : qint32 { NoSource = 0, Settings = 1, Json = 2 };

    explicit NodePath(const QJsonObject& json);
    explicit NodePath(QSettings& settings);

    // False for an empty key, one made only of slashes, one ending with a
    // slash or one with two slashes in a row.
    static bool validateKey(const QString& key);

    template<typename T>
    T get(const QString& key, const T& defaultValue) const;

private:
    // Null variant when the path is missing.
    QVariant read(const QString& key, const QVariant& defaultValue) const;

    SourceKind m_kind = NoSource;
    const void* m_source = nullptr;
};

template<>
QString NodePath::get<QString>(const QString& key, const QString& defaultValue) const;
template<>
int NodePath::get<int>(const QString& key, const int& defaultValue) const;

} // namespace common
