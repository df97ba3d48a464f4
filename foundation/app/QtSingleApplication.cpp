/*
 * Connects the application object to a QtLocalPeer, which does the instance check and the
 * messaging. Both constructors go through sysInit(), which creates the peer and routes its
 * messages to takeMessage(). From there messageReceived reaches listeners, among them
 * activateWindow() when an activation window asks for it.
 */
#include "foundation/app/QtSingleApplication.h"

#include "foundation/app/QtLocalPeer.h"

#include <QFileOpenEvent>
#include <QWidget>

namespace SharedTools {

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv)
{
    sysInit(id);
}

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool guiEnabled)
    : QApplication(argc, argv, guiEnabled)
{
    sysInit();
}

QtSingleApplication::~QtSingleApplication()
{
    // Deleted here because, as a child, the peer would otherwise live on into the base class
    // destructor.
    delete m_peer;
}

void QtSingleApplication::sysInit(const QString& id)
{
    // A repeated call drops the old peer with its lock and server, so isRunning() has to be asked
    // again afterwards.
    delete m_peer;
    m_peer = new QtLocalPeer(this, id);
    // The virtual call happens when a message arrives, so an override is reached although
    // sysInit() runs during construction.
    m_peer->setMessageTaker([this](const QString& message) { return takeMessage(message); });
}

bool QtSingleApplication::takeMessage(const QString& message)
{
    emit messageReceived(message);
    return true;
}

bool QtSingleApplication::isRunning() { return m_peer->isClient(); }

QString QtSingleApplication::singleInstanceProblem() const { return m_peer->unavailableReason(); }

bool QtSingleApplication::sendMessage(const QString& message, int timeout)
{
    return m_peer->sendMessage(message, timeout);
}

QString QtSingleApplication::id() const { return m_peer->applicationId(); }

void QtSingleApplication::setActivationWindow(QWidget* window, bool activateOnMessage)
{
    m_activationWindow = window;
    // The unique connection keeps repeated calls from activating the window several times per
    // message.
    if (activateOnMessage)
        connect(this, &QtSingleApplication::messageReceived, this, &QtSingleApplication::activateWindow,
                Qt::UniqueConnection);
    else
        disconnect(this, &QtSingleApplication::messageReceived, this, &QtSingleApplication::activateWindow);
}

QWidget* QtSingleApplication::activationWindow() const { return m_activationWindow; }

void QtSingleApplication::activateWindow(const QString& message)
{
    if (!m_activationWindow || message != QLatin1String(ACTIVATE_MESSAGE))
        return;
    if (!m_activationWindow->isVisible())
        m_activationWindow->show();
    // This replaces the whole window state, so minimised is cleared, and maximised with it.
    m_activationWindow->setWindowState(Qt::WindowActive);
    m_activationWindow->raise();
    m_activationWindow->activateWindow();
}

bool QtSingleApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        auto* open = static_cast<QFileOpenEvent*>(event);
        const QString file = open->file();
        // An event without a local file name carries its address in the URL instead.
        emit fileOpenRequest(file.isEmpty() ? open->url().toString() : file, QString());
        event->accept();
        return true;
    }
    return QApplication::event(event);
}

} // namespace SharedTools
