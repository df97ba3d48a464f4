#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace qml::device_info {

// How a table shows the value of one source key: its label, the text for a
// missing or unusable value, and an optional formatter.
struct KeyMapper
{
    QString fieldId;
    QString defaultValue;
    std::function<QVariant(const QVariant&)> mapper;

    // The formatter's result, or the value as text without one; the default
    // when that is null or invalid (a null text counts as null, an empty one
    // does not).
    QVariant valueOf(const QVariant& value) const
    {
        const QVariant shown = mapper ? mapper(value) : QVariant(value.toString());
        return shown.isValid() && !shown.isNull() ? shown : QVariant(defaultValue);
    }
};

} // namespace qml::device_info
