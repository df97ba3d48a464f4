#pragma once

#include <QObject>

namespace qml {

// A QObject that lets QML follow its Qt parent: `parent` is announced on
// every re-parenting.
class QmlQObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* parent READ parent NOTIFY parentChanged)

public:
    explicit QmlQObject(QObject* parent = nullptr);

    // QObject::setParent sends no event to the child itself, so re-parenting
    // through this type announces the change here.
    void setParent(QObject* parent);

signals:
    void parentChanged();

protected:
    bool event(QEvent* event) override;
};

} // namespace qml
