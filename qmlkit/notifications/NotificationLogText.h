/*
 * Turns Qt enum and flag values into readable log text, using the key names in their meta-object
 * data and the number in hex. QMetaEnum finds only types declared to it with Q_ENUM, Q_FLAG or the
 * like.
 */
#pragma once

// Log texts of the notification enums: "Error (3)" and
// "DEFAULT (b) | NONE (0)".

#include <QMetaEnum>
#include <QString>

#include <algorithm>
#include <vector>

namespace ui {

template <class Enum>
QString enumToString(Enum value)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    const int raw = int(value);
    const char* key = meta.valueToKey(raw);
    // The cast prints a negative value as its bit pattern: -1 gives ffffffff.
    const QString hex = QString::number(uint(raw), 16);
    if (!key)
        return QStringLiteral(" | UndefinedEnums! (%1)").arg(hex);
    return QStringLiteral("%1 (%2)").arg(QLatin1String(key), hex);
}

template <class Flags>
QString flagsToString(Flags flags)
{
    const QMetaEnum meta = QMetaEnum::fromType<Flags>();
    struct Named { uint value; const char* key; };
    std::vector<Named> values;
    for (int i = 0; i < meta.keyCount(); ++i) {
        const uint v = uint(meta.value(i));
        const bool seen = std::any_of(values.begin(), values.end(), [v](const Named& n) { return n.value == v; });
        if (!seen)
            values.push_back({v, meta.key(i)}); // the first key declared with a value names it
    }
    // Larger values go first so that a combined key wins over its parts: with keys 1, 2 and 3, the
    // value 3 gets one name, as its bits are cleared before 2 and 1 are tried.
    std::stable_sort(values.begin(), values.end(), [](const Named& a, const Named& b) { return a.value > b.value; });

    uint remaining = uint(flags);
    QString result;
    const auto append = [&result](const QString& part) {
        if (!result.isEmpty())
            result += QLatin1String(" | ");
        result += part;
    };
    for (const Named& named : values) {
        // A key of value 0 passes this test for whatever flags, hence the NONE after DEFAULT.
        if ((remaining & named.value) == named.value) {
            append(QStringLiteral("%1 (%2)").arg(QLatin1String(named.key), QString::number(named.value, 16)));
            remaining &= ~named.value;
        }
    }
    if (remaining)
        append(QStringLiteral("UndefinedFlags! (%1)").arg(QString::number(remaining, 16)));
    return result;
}

} // namespace ui
