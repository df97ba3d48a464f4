#include "console/app/SingleApplication.h"

#include "console/qml/ShellResources.h"
#include "foundation/logs/LinkMask.h"

#include <QDebug>
#include <QTimer>

namespace {
const QString LINK_SCHEME = QStringLiteral("lumov://");
constexpr int RESTART_EXIT_CODE = 100;

bool isSessionLink(const QString& text) { return text.startsWith(LINK_SCHEME); }
} // namespace

const char* const SingleApplication::P_EXIT_CODE = "P_EXIT_CODE";

SingleApplication::SingleApplication(const QString& id, int& argc, char** argv)
    : QtSingleApplication(id, argc, argv)
{
}

int SingleApplication::activate(const QString& link)
{
    // On Linux the desktop's URL opener would start a new process instead of
    // reaching this one, so the link travels over the single-instance channel.
    if (isSessionLink(link) && !sendMessage(link))
        qWarning("The running instance did not take the link");
    return 0;
}

bool SingleApplication::init(const QString& link)
{
    app::initShellResources();
    connect(this, &QtSingleApplication::fileOpenRequest, this, &SingleApplication::onFileOpenRequest);
    connect(this, &QtSingleApplication::messageReceived, this, &SingleApplication::onMessageReceived);
    if (!link.isEmpty())
        openLink(link);
    return true;
}

void SingleApplication::requestRestart()
{
    setProperty(P_EXIT_CODE, RESTART_EXIT_CODE);
    quit();
}

void SingleApplication::onFileOpenRequest(const QString& file, const QString&)
{
    openLink(file);
}

void SingleApplication::onMessageReceived(const QString& message)
{
    if (isSessionLink(message))
        emit fileOpenRequest(message, QString());
}

void SingleApplication::openLink(const QString& link)
{
    QTimer::singleShot(0, this, [link] {
        qInfo().noquote() << "Session link received:" << logs::maskSessionLinks(link);
    });
}
