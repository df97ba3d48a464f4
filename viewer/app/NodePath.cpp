/*
 * Looks up a slash-separated key in a QSettings store or a JSON object and converts the result to
 * text or int. Both get versions go through read, where an invalid variant means not found and
 * makes get return its default. A value that exists but cannot be converted gives an empty string
 * or 0 instead.
 */
#include "viewer/app/NodePath.h"

#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace common {

NodePath::NodePath(const QJsonObject& json)
    : m_kind(Json)
    , m_source(&json)
{
}

NodePath::NodePath(QSettings& settings)
    : m_kind(Settings)
    , m_source(&settings)
{
}

bool NodePath::validateKey(const QString& key)
{
    const QChar slash = QLatin1Char('/');
    // An empty key is caught here as well, since 0 slashes equal size 0. A single leading slash
    // passes.
    if (key.count(slash) == key.size())
        return false;
    if (key.endsWith(slash))
        return false;
    return !key.contains(QStringLiteral("//"));
}

QVariant NodePath::read(const QString& key, const QVariant& defaultValue) const
{
    if (!validateKey(key))
        return {};
    if (m_kind == Settings)
        return static_cast<const QSettings*>(m_source)->value(key, defaultValue);
    if (m_kind != Json)
        return {};
    // Goes down one object per part: "a/b" in {"a":{"b":5}} gives 5. If "a" is not an object,
    // toObject is empty and the path counts as missing.
    QJsonValue current = *static_cast<const QJsonObject*>(m_source);
    const QStringList parts = key.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QJsonObject object = current.toObject();
        if (!object.contains(part))
            return {};
        current = object.value(part);
    }
    if (current.isUndefined())
        return {};
    // A JSON null stays a valid (null) variant, unlike a missing path.
    if (current.isNull())
        return QVariant::fromValue(nullptr);
    return current.toVariant();
}

template<>
QString NodePath::get<QString>(const QString& key, const QString& defaultValue) const
{
    const QVariant value = read(key, defaultValue);
    if (!value.isValid())
        return defaultValue;
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        return value.toString();
    default:
        // Covers numeric types other than double, such as integers from a settings store; lists,
        // maps and null become empty text.
        if (value.canConvert<double>() && value.userType() != QMetaType::QVariantList
            && value.userType() != QMetaType::QVariantMap && value.userType() != QMetaType::Nullptr)
            return value.toString();
        return QString();
    }
}

template<>
int NodePath::get<int>(const QString& key, const int& defaultValue) const
{
    const QVariant value = read(key, defaultValue);
    if (!value.isValid())
        return defaultValue;
    switch (value.userType()) {
    case QMetaType::Double:
        // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
        return int(std::lround(value.toDouble()));
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::QString: {
        bool ok = false;
        // The text "42" gives 42, while "4.2" or empty text gives 0.
        const int number = value.toString().toInt(&ok);
        return ok ? number : 0;
    }
    default: {
        bool ok = false;
        const int number = value.toInt(&ok);
        return ok ? number : 0;
    }
    }
}

} // namespace common
