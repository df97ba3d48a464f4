/*
 * Declares a two-way link between a property of one object and a property of another, set up from
 * QML by two targets and two names. Both ends are held in the same structure, so the setters share
 * their code and pass the side with its number. The notify signals of the targets arrive at the
 * two public slots.
 */
#pragma once

#include "qmlkit/core/QmlQObject.h"

#include <QMetaProperty>
#include <QPointer>
#include <QVariant>

namespace qml {

// Keeps property1 of target1 equal to property2 of target2, both ways,
// without feedback loops. Side 1 wins an explicit synchronisation.
class QmlPropertyBridge : public QmlQObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QVariant target1 READ target1 WRITE setTarget1 NOTIFY target1Changed)
    Q_PROPERTY(QVariant target2 READ target2 WRITE setTarget2 NOTIFY target2Changed)
    Q_PROPERTY(QString property1 READ property1 WRITE setProperty1 NOTIFY property1Changed)
    Q_PROPERTY(QString property2 READ property2 WRITE setProperty2 NOTIFY property2Changed)

public:
    explicit QmlPropertyBridge(QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QVariant target1() const { return m_side1.target; }
    void setTarget1(const QVariant& value);
    QVariant target2() const { return m_side2.target; }
    void setTarget2(const QVariant& value);
    QString property1() const { return m_side1.property; }
    void setProperty1(const QString& name);
    QString property2() const { return m_side2.property; }
    void setProperty2(const QString& name);

public slots:
    // Found by signature text when a side is connected, so the name here and the text in
    // updateSide must agree.
    void onProperty1Changed_slot();
    void onProperty2Changed_slot();

signals:
    void enabledChanged();
    void target1Changed();
    void target2Changed();
    void property1Changed();
    void property2Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side
    {
        QVariant target;
        QString property;
        // Becomes null when the object is destroyed, and copying then stops; the bridge does not
        // own it.
        QPointer<QObject> object;
        // Empty while the object or name is unresolved, which bothReadable() takes as not ready.
        QMetaProperty meta;
        QMetaObject::Connection connection;
    };

    void synchronize();
    bool updateMetaProperty1();
    bool updateMetaProperty2();
    // The number is 1 or 2 and must match the side passed, as it picks the slot to connect and the
    // warning text.
    bool updateSide(Side& side, int number);
    static bool updateMetaProperty(QMetaProperty& meta, QObject* object, const QString& name);
    static QObject* extractObject(const QVariant& value);
    bool isTheSame() const;
    void setTarget(Side& side, const QVariant& value, int number);
    void setPropertyName(Side& side, const QString& name, int number);
    bool bothReadable() const;
    void copy(const Side& from, const Side& to, bool& mark);
    QString prefix() const;

    bool m_enabled = true;
    Side m_side1;
    Side m_side2;
    // True only while copy() writes in that direction, so the opposite slot can tell an echo from
    // a real change.
    bool m_writing1To2 = false;
    bool m_writing2To1 = false;
};

} // namespace qml
