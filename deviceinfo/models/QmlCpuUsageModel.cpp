/*
 * Holds the load, its maximum and the clock of a CPU gauge, and renders the load and the clock as
 * text when they change. updateFromMap() settles a value for each figure first, read, kept or
 * reset, and hands all three to setAll(), whose setters decide on their own whether to store and
 * announce. The clock is kept in Hz, although the map gives it in MHz.
 */
#include "deviceinfo/models/QmlCpuUsageModel.h"

#include "deviceinfo/models/DeviceInfoKeys.h"
#include "deviceinfo/models/MetricTexts.h"
#include "deviceinfo/models/MetricValues.h"
#include "deviceinfo/models/ModuleRegistration.h"
#include "deviceinfo/models/UnitNames.h"

#include <QCoreApplication>
#include <QDebug>

#include <cmath>

namespace qml::device_info {

namespace {
constexpr double kHzPerMHz = 1000.0 * 1000.0;
// The gauge names the clock at most in GHz.
constexpr int kLargestFrequencyUnit = 3;
// Both limits are exponents of 1000, as setFrequency() uses them: unit 3 stands for 10^9.
constexpr int kSmallestFrequencyUnit = -4;

// Unequal, and neither is NaN.
bool differs(double a, double b)
{
    return a < b || a > b;
}
} // namespace

QmlCpuUsageModel::QmlCpuUsageModel(QObject* parent)
    : QmlIMetric(parent)
{
    setAll(0, 0, 100);
}

void QmlCpuUsageModel::setPercentage(const double& percentage)
{
    if (!differs(percentage, m_percentage))
        return;
    m_percentage = percentage;
    m_percentageStr = QCoreApplication::translate("app::strings", "%1%").arg(roundStr(percentage, 0));
    // Number and text are both stored before either signal, so a slot on one sees the other up to
    // date.
    emit percentageChanged();
    emit percentageStrChanged();
}

void QmlCpuUsageModel::setMaxPercentage(const double& maxPercentage)
{
    if (!differs(maxPercentage, m_maxPercentage))
        return;
    m_maxPercentage = maxPercentage;
    emit maxPercentageChanged();
}

void QmlCpuUsageModel::setFrequency(const double& hz)
{
    qDebug() << "[1] CpuUsage frequency =" << hz;
    if (!differs(hz, m_frequency))
        return;
    m_frequency = hz;
    qDebug() << "[2] CpuUsage frequency =" << hz;
    int unit = 0;
    const QString unitName = app::strings::selectFrequencyUnit(hz, &unit, kLargestFrequencyUnit, kSmallestFrequencyUnit);
    // For 2.4e9 Hz and unit 3 the divisor is 10^9, which leaves 2.4.
    m_frequencyStr = QCoreApplication::translate("app::strings", "%1 %2")
                         .arg(roundStr(static_cast<long double>(hz) / std::pow(10.0L, 3 * unit), 2), unitName);
    emit frequencyStrChanged();
}

void QmlCpuUsageModel::setAll(const double& hz, const double& percentage, const double& maxPercentage)
{
    setFrequency(hz);
    setPercentage(percentage);
    setMaxPercentage(maxPercentage);
}

void QmlCpuUsageModel::updateFromMap(const QVariantMap& data, UpdateMethod method)
{
    using namespace performance_metrics_keys;
    qDebug() << "CpuUsage updateFromMap()";
    const bool replace = method == Replace;
    const auto percentage = metric_values::finiteNumber(data, kCpuPercentage);
    const auto maxPercentage = metric_values::finiteNumber(data, kCpuMaxPercentage);
    const auto mhz = metric_values::finiteNumber(data, kCpuFrequency);
    // A reading of 2400 MHz becomes 2.4e9 Hz. Under Merge a missing figure is passed as its
    // current value, which the setter takes as no change; under Replace the maximum falls back to
    // 100, not 0.
    setAll(mhz ? *mhz * kHzPerMHz : (replace ? 0 : m_frequency),
           percentage ? *percentage : (replace ? 0 : m_percentage),
           maxPercentage ? *maxPercentage : (replace ? 100 : m_maxPercentage));
}

int QmlCpuUsageModel::register_type()
{
    return registerDeviceInfoType<QmlCpuUsageModel>("QmlCpuUsageModel");
}

} // namespace qml::device_info
