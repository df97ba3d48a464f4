#pragma once

#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>

namespace qml::settings {

// A map of boolean flags, one per registered key, with a live count of the
// flags that are set. The settings models keep their per-key error, modified
// and needs-restart flags in three of these and follow
// sig_atLeastOneIsSetChanged to propagate their state. GUI thread only.
class QmlFlagsModel : public QQmlPropertyMap
{
    Q_OBJECT
    Q_PROPERTY(int setFlagsCount READ setFlagsCount NOTIFY setFlagsCountChanged)
    Q_PROPERTY(bool atLeastOneIsSet READ atLeastOneIsSet NOTIFY atLeastOneIsSetChanged)

public:
    explicit QmlFlagsModel(QObject* parent = nullptr);

    // Counted on every read.
    int setFlagsCount() const;
    bool atLeastOneIsSet() const { return setFlagsCount() > 0; }

    // Registers (or overwrites) a key without going through QML, then recounts.
    void insert(const QString& key, const QVariant& value);
    // Writes false to every key through the property system, then recounts.
    void clearAllFlags();

    Q_INVOKABLE void update();
    Q_INVOKABLE bool notifyProperty(const QString& key);
    Q_INVOKABLE void notifyAllProperties();

    // Reads the named property of the object and writes it back, so that a
    // writer with side effects runs again; the result of the write.
    static bool notifyProperty(QObject* object, const QString& key);
    static void register_type();

signals:
    void setFlagsCountChanged();
    void atLeastOneIsSetChanged();
    // Right after setFlagsCountChanged(), with the count before the change.
    void sig_setFlagsCountChanged(int count);
    // Right after atLeastOneIsSetChanged(), with the new value.
    void sig_atLeastOneIsSetChanged(bool value);

protected slots:
    void onValueChanged(const QString& key, const QVariant& value);

protected:
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    void recount();

    int m_count = 0;
    bool m_atLeastOne = false;
};

} // namespace qml::settings
