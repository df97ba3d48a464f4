#include "console/app/SingleApplication.h"

#include "console/qml/ShellResources.h"
#include "foundation/logs/LinkMask.h"
#include "jobs/link/LinkParams.h"

#include <QDebug>
#include <QTimer>

#include <cstdio>

namespace {
constexpr int RESTART_EXIT_CODE = 100;
constexpr int HAND_OFF_FAILED = 1;

void reportRefusedText(const QString& text)
{
    qWarning().noquote() << "Not a session link, ignored: '" + logs::maskSessionLinks(text) + QLatin1Char('\'');
}
} // namespace

const char* const SingleApplication::P_EXIT_CODE = "P_EXIT_CODE";

SingleApplication::SingleApplication(const QString& id, int& argc, char** argv)
    : QtSingleApplication(id, argc, argv)
{
}

bool SingleApplication::isSessionLink(const QString& text)
{
    for (const QString& scheme : {link_params::SCHEME_LUMOV, link_params::SCHEME_LUMOVC, link_params::SCHEME_HUX,
                                  link_params::SCHEME_HUXC}) {
        if (text.startsWith(scheme + QStringLiteral("://"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int SingleApplication::activate(const QString& link)
{
    if (link.isEmpty())
        return 0;
    if (!isSessionLink(link)) {
        reportRefusedText(link);
        return 0;
    }
    // On Linux the desktop's URL opener would start a new process instead of
    // reaching this one, so the link travels over the single-instance channel.
    if (sendMessage(link))
        return 0;
    const char* const failure = "The running instance did not take the link";
    qCritical("%s", failure);
    std::fprintf(stderr, "%s\n", failure);
    return HAND_OFF_FAILED;
}

bool SingleApplication::init(const QString& link)
{
    app::initShellResources();
    connect(this, &QtSingleApplication::fileOpenRequest, this, &SingleApplication::onFileOpenRequest);
    if (isSessionLink(link))
        openLink(link);
    else if (!link.isEmpty())
        reportRefusedText(link);
    return true;
}

void SingleApplication::requestRestart()
{
    setProperty(P_EXIT_CODE, RESTART_EXIT_CODE);
    quit();
}

bool SingleApplication::takeMessage(const QString& message)
{
    if (!isSessionLink(message)) {
        reportRefusedText(message);
        return false;
    }
    openLink(message);
    return true;
}

void SingleApplication::onFileOpenRequest(const QString& file, const QString&)
{
    if (isSessionLink(file))
        openLink(file);
    else
        reportRefusedText(file);
}

void SingleApplication::openLink(const QString& link)
{
    QTimer::singleShot(0, this, [link] {
        qInfo().noquote() << "Session link received:" << logs::maskSessionLinks(link);
    });
}
