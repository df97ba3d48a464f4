#pragma once

#include <QApplication>
#include <QPointer>

namespace SharedTools {

class QtLocalPeer;

// A QApplication that knows whether another instance with the same id runs
// for this user, takes short messages from later instances, and turns
// file-open and URL-open events into fileOpenRequest.
class QtSingleApplication : public QApplication
{
    Q_OBJECT

public:
    static constexpr int DEFAULT_SEND_TIMEOUT_MS = 5000;
    // What a later instance without anything to hand over sends: the running
    // one brings its window to the front.
    static constexpr const char* ACTIVATE_MESSAGE = "activate";

    QtSingleApplication(const QString& id, int& argc, char** argv);
    QtSingleApplication(int& argc, char** argv, bool guiEnabled = true);
    ~QtSingleApplication() override;

    bool isRunning();
    // Why the single-instance check cannot be made (see
    // QtLocalPeer::unavailableReason); empty when it can.
    QString singleInstanceProblem() const;
    QString id() const;

    void setActivationWindow(QWidget* window, bool activateOnMessage = true);
    QWidget* activationWindow() const;

    void sysInit(const QString& id = QString());

public slots:
    bool sendMessage(const QString& message, int timeout = DEFAULT_SEND_TIMEOUT_MS);
    void activateWindow(const QString& message);

signals:
    void messageReceived(const QString& message);
    void fileOpenRequest(const QString& file, const QString& unused);

protected:
    bool event(QEvent* event) override;
    // A message of a later instance: true when it is taken, which is what
    // the sender is told. By default every message is taken and emitted as
    // messageReceived.
    virtual bool takeMessage(const QString& message);

private:
    QtLocalPeer* m_peer = nullptr;
    QPointer<QWidget> m_activationWindow;
};

} // namespace SharedTools
