#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// Readers of the numbers of a metrics map. A value that is missing, not a
// number, not finite, or (for byte counts) negative or beyond 64 bits counts
// as missing, so a bad answer never shows as a wrapped or NaN figure.
namespace qml::device_info::metric_values {

std::optional<double> finiteNumber(const QVariantMap& data, const QString& key);
std::optional<quint64> byteCount(const QVariantMap& data, const QString& key);
std::optional<QString> text(const QVariantMap& data, const QString& key);

} // namespace qml::device_info::metric_values
