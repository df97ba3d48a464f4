#pragma once

#include "deviceinfo/models/QmlMemoryUsageModel.h"

namespace qml::device_info {

// One disk of the disk list: its usage as for memory, its identifier (the
// volume path, the list's sort key), its label, and the name shown for it:
// "C: (System)", "C:" or "System". GUI thread only.
class QmlDiscUsageModel : public QmlMemoryUsageModel
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString diskId READ diskId NOTIFY diskIdChanged)
    Q_PROPERTY(QString displayedName READ displayedName NOTIFY displayedNameChanged)

public:
    explicit QmlDiscUsageModel(QObject* parent = nullptr);

    QString label() const { return m_label; }
    QString diskId() const { return m_diskId; }
    QString displayedName() const { return m_displayedName; }

    Q_INVOKABLE void setLabel(QString value);
    Q_INVOKABLE void setDiscId(QString value);
    // Recomputes the name from identifier and label; with both empty it
    // stays as it was.
    void setDisplayedName();
    void setDisplayedName(const QString& name);

    static int register_type();

public slots:
    // "discCapacity", "discUsed", "discId" and "discLabel".
    void updateFromMap(const QVariantMap& data, qml::device_info::QmlIMetric::UpdateMethod method) override;

signals:
    void labelChanged();
    void diskIdChanged();
    void displayedNameChanged();

private:
    // Store a changed value and announce it; true when it changed. The
    // name is then the caller's to recompute, once for both.
    bool storeLabel(QString value);
    bool storeDiscId(QString value);

    QString m_label;
    QString m_diskId;
    QString m_displayedName;
};

} // namespace qml::device_info
