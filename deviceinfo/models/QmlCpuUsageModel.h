#pragma once

#include "deviceinfo/models/QmlIMetric.h"

#include <QString>

namespace qml::device_info {

// The CPU gauge: load in percent of `maxPercentage`, and the clock with its
// text ("2.4 GHz"). Writes that change nothing emit nothing. GUI thread only.
class QmlCpuUsageModel : public QmlIMetric
{
    Q_OBJECT
    Q_PROPERTY(double percentage READ percentage NOTIFY percentageChanged)
    Q_PROPERTY(double maxPercentage READ maxPercentage NOTIFY maxPercentageChanged)
    Q_PROPERTY(QString percentageStr READ percentageStr NOTIFY percentageStrChanged)
    Q_PROPERTY(QString frequencyStr READ frequencyStr NOTIFY frequencyStrChanged)

public:
    explicit QmlCpuUsageModel(QObject* parent = nullptr);

    double percentage() const { return m_percentage; }
    double maxPercentage() const { return m_maxPercentage; }
    // In Hz.
    double frequency() const { return m_frequency; }
    QString percentageStr() const { return m_percentageStr; }
    QString frequencyStr() const { return m_frequencyStr; }

    void setPercentage(const double& percentage);
    void setMaxPercentage(const double& maxPercentage);
    void setFrequency(const double& hz);
    void setAll(const double& hz, const double& percentage, const double& maxPercentage);

    static int register_type();

public slots:
    // "cpuPercentage", "cpuMaxPercentage" and "cpuFrequency" (MHz).
    void updateFromMap(const QVariantMap& data, qml::device_info::QmlIMetric::UpdateMethod method) override;

signals:
    void percentageChanged();
    void maxPercentageChanged();
    void percentageStrChanged();
    void frequencyStrChanged();

private:
    double m_percentage = 0;
    double m_maxPercentage = 100;
    double m_frequency = 0;
    QString m_percentageStr;
    QString m_frequencyStr;
};

} // namespace qml::device_info
