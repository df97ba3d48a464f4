/*
 * Turns byte or bit counts and time stamps into short translated texts. A count is matched to the
 * largest prefix it reaches, divided by it and joined with a unit name from a table built once. A
 * time value of varying type is first brought to a QDateTime and then formatted, with an empty
 * text as the result when that fails.
 */
#include "widgets/toolkit/UsefulUtilities.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QPair>

#include <array>

namespace UsefulUtilities {

namespace {

const char* const kContext = "app::strings";

// The index is the step, from 0 for the plain unit upwards. The macro only marks the literals for
// extraction, so its context has to stay equal to kContext, which the lookup uses.
constexpr std::array<const char*, kByteUnitCount> kByteUnits = {
    QT_TRANSLATE_NOOP("app::strings", "B"),  QT_TRANSLATE_NOOP("app::strings", "KB"),
    QT_TRANSLATE_NOOP("app::strings", "MB"), QT_TRANSLATE_NOOP("app::strings", "GB"),
    QT_TRANSLATE_NOOP("app::strings", "TB"), QT_TRANSLATE_NOOP("app::strings", "PB"),
    QT_TRANSLATE_NOOP("app::strings", "EB")};
constexpr std::array<const char*, kByteUnitCount> kBitUnits = {
    QT_TRANSLATE_NOOP("app::strings", "bit"),  QT_TRANSLATE_NOOP("app::strings", "kbit"),
    QT_TRANSLATE_NOOP("app::strings", "Mbit"), QT_TRANSLATE_NOOP("app::strings", "Gbit"),
    QT_TRANSLATE_NOOP("app::strings", "Tbit"), QT_TRANSLATE_NOOP("app::strings", "Pbit"),
    QT_TRANSLATE_NOOP("app::strings", "Ebit")};

QString bitUnitName(int step)
{
    // at() throws std::out_of_range for a step outside the table, a negative one included, since
    // the cast makes it huge.
    return QCoreApplication::translate(kContext, kBitUnits.at(std::size_t(step)));
}

using UnitNames = QPair<QString, QString>; // byte name, bit name

// Built once, translated at the first call, and kept for the process.
const QMap<eMetricPrefix, UnitNames>& unitTable()
{
    static const QMap<eMetricPrefix, UnitNames> table = {
        {NONE, {byteUnitName(0), bitUnitName(0)}},
        {KILO, {byteUnitName(1), bitUnitName(1)}},
        {MEGA, {byteUnitName(2), bitUnitName(2)}},
        {GIGA, {byteUnitName(3), bitUnitName(3)}},
        {TERA, {byteUnitName(4), bitUnitName(4)}},
        {PETA, {byteUnitName(5), bitUnitName(5)}},
        {EXA, {byteUnitName(6), bitUnitName(6)}},
    };
    return table;
}

eMetricPrefix prefixOf(qint64 value)
{
    // Goes from large to small because the first match is returned; starting with KILO would stop
    // there for every larger count. Zero and negative values reach no prefix and get NONE.
    for (eMetricPrefix prefix : {EXA, PETA, TERA, GIGA, MEGA, KILO}) {
        if (value >= prefix)
            return prefix;
    }
    return NONE;
}

bool isText(const QVariant& value)
{
    const int type = value.userType();
    return type == QMetaType::QString || type == QMetaType::QByteArray;
}

QDateTime toDateTime(const QVariant& value, Qt::TimeSpec spec)
{
    // Text has to be tested first: canConvert() judges by type alone and says yes to a number for
    // any string. The text "1000" becomes one second after the epoch.
    if (isText(value)) {
        bool isNumber = false;
        const qint64 ms = value.toString().trimmed().toLongLong(&isNumber);
        if (isNumber)
            return QDateTime::fromMSecsSinceEpoch(ms, spec, 0);
        // A text that is no number is no time stamp: never read it as 0 ms.
        return value.toDateTime();
    }
    if (value.canConvert<qlonglong>())
        return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), spec, 0);
    // A value that already is a date and time keeps its own time spec; spec applies only to
    // millisecond counts.
    if (value.canConvert<QDateTime>())
        return value.toDateTime();
    return QDateTime();
}

} // namespace

QString byteUnitName(int step)
{
    return QCoreApplication::translate(kContext, kByteUnits.at(std::size_t(step)));
}

QString toHumanUsualView(qint64 value, bool bits)
{
    const eMetricPrefix prefix = prefixOf(value);
    // The const operator[] of QMap returns a copy, which this reference keeps alive to the end of
    // the function.
    const UnitNames& names = unitTable()[prefix];
    // Integer division drops the rest, so 1.9 times KILO shows as 1. The bits flag changes only
    // the unit name; the value must already be counted in that unit.
    return QString::number(value / prefix) + QLatin1Char(' ') + (bits ? names.second : names.first);
}

QString dateTimeToHumanUsualView(const QVariant& value, Qt::TimeSpec spec)
{
    if (!value.isValid())
        return QString();
    const QDateTime dateTime = toDateTime(value, spec);
    if (!dateTime.isValid())
        return QString();
    // The pattern itself is translatable, so a language can put the time before the date.
    return QCoreApplication::translate("app::strings", "%1 %2")
        .arg(dateTime.toString(QStringLiteral("yyyy/MM/dd")), dateTime.toString(QStringLiteral("HH:mm:ss")));
}

} // namespace UsefulUtilities
