#pragma once

#include <QList>
#include <QObject>

class QTimer;
class QWidget;

// Hides or shows a row of widgets one after another, one every 10 ms.
class Transformer : public QObject
{
    Q_OBJECT
public:
    enum eTransformDirection { Expand = 0, Collapse = 1 };
    static constexpr int kStepInterval = 10;

    explicit Transformer(QObject* parent = nullptr) : QObject(parent) {}
    void transform(const QList<QWidget*>& widgets, eTransformDirection direction);

signals:
    void beforeNextIteration();
    void transformationDone();

private:
    void step();

    QList<QWidget*> mWidgets;
    eTransformDirection mDirection = Collapse;
    QTimer* mTimer = nullptr;
    int mIndex = 0;
};
