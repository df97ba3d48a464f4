#pragma once

#include "qmlkit/core/Singleton.h"

#include <QObject>

// QML-facing hook for driving unit tests from QML; inert until a test runner
// fills the holder below.
class QmlUnitTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool readyToStart READ readyToStart NOTIFY readyChanged)
    Q_PROPERTY(bool inprogress READ inprogress NOTIFY inprogressChanged)

public:
    explicit QmlUnitTest(QObject* parent = nullptr);

    bool readyToStart() const { return false; }
    bool inprogress() const { return false; }

    Q_INVOKABLE void start(int) {}

signals:
    void readyChanged();
    void inprogressChanged();
};

extern QmlCpp::Singleton<QmlUnitTest> qmlUnitTests;
