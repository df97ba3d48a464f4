/*
 * Shows two modal dialogs one after the other, each blocking in its own exec(), so the caller's
 * event loop need not run yet. The application is styled first, then the question is shown and
 * destroyed, and then the file manager window is built around a job made here.
 */
#include "console/testmodes/FileManagerTest.h"

#include "jobs/data/RemoteFileJob.h"
#include "widgets/base/BaseDialog.h"
#include "widgets/confirm/ConfirmDlg.h"
#include "widgets/host/Gui.h"
#include "widgets/toolkit/CustomStyle.h"

#include <QApplication>
#include <QtDebug>

namespace {
const QString FAKE = QStringLiteral("fake");
} // namespace

FileManagerTest::FileManagerTest(Gui& windowHost)
    : m_windowHost(windowHost)
{
}

int FileManagerTest::operator()(QApplication& app, const QString&, const QStringList&)
{
    // QApplication takes ownership of the style, so nothing deletes it here.
    app.setStyle(new CustomStyle);
    app.setStyleSheet(QStringLiteral("QToolTip{font-size: 13px;}"));

    // A job without a remoting client or bridge: it has no connection.
    auto job = std::make_shared<RemoteFileJob>();
    job->init(FAKE, FAKE, nullptr, nullptr);

    {
        ConfirmDlg question(QStringLiteral("test"));
        question.setHeader(QStringLiteral("Header"), ConfirmDlg::styleInfo);
        question.setDescription(QStringLiteral("Description"), ConfirmDlg::descriptionOrder);
        question.setRememberBox(ConfirmDlg::rememberBoxOrder);
        // The answer is ignored: the file manager follows whichever way the question is closed.
        question.exec();
    }

    BaseDialog* window = m_windowHost.createFileManager(job, job->id());
    if (!window) {
        qWarning() << "No file manager window is registered with the window host";
        return 1;
    }
    // The host lets the window go once it reports that it finished.
    window->exec();
    return 0;
}

QString FileManagerTest::help(const QString&) const
{
    return QStringLiteral("Starts File Manager Dialog with debug mode");
}
