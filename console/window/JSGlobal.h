#pragma once

#include <QObject>

// The debug switches the QML code reads as the context property "JsGlobal".
class JSGlobal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool DebugMode READ debugMode WRITE setDebugMode NOTIFY sig_DebugModeChanged)
    Q_PROPERTY(bool DebugModeUI READ debugModeUI WRITE setDebugModeUI NOTIFY sig_DebugModeUIChanged)

public:
    using QObject::QObject;

    bool debugMode() const { return m_debugMode; }
    // Each setter announces a change only.
    void setDebugMode(bool on);
    bool debugModeUI() const { return m_debugModeUI; }
    void setDebugModeUI(bool on);

signals:
    void sig_DebugModeChanged();
    void sig_DebugModeUIChanged();

private:
    bool m_debugMode = false;
    bool m_debugModeUI = false;
};
