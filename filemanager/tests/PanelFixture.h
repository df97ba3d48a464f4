/*
 * Lets a test play the remote side by hand. The controller's requests are recorded by the scripted
 * provider, and the test answers them through the stored callbacks, in its own time and with its
 * own data. The constructor brings the panel up to the first folder listing, which is still
 * unanswered; from there a test calls answer, or visit to go to another path and answer it in one
 * step.
 */
#pragma once

// A panel and its controller over scripted providers, with helpers that
// answer its listings; shared by the panel controller's tests.

#include "filemanager/controller/FilePanelController.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "remote/tests/support/ScriptedFileSysProvider.h"
#include "remote/tests/support/ScriptedSysServices.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

using namespace remote::filesys;
using remote::base::Error;
using remote::base::ErrorCode;
using testsupport::ScriptedFileSysProvider;
using testsupport::ScriptedSysInfoProvider;

namespace {

// The default flags make a ready volume that is not marked as a root; the fixture's own "/" adds
// VOLUME_ROOT.
Volume volume(const QString& name, quint16 flags = Volume::VOLUME_READY, const QString& separator = "/")
{
    Volume root;
    root.name = name;
    root.displayName = name;
    root.flags = flags;
    root.separator = separator;
    return root;
}

File entry(const QString& name, bool folder = false, qint64 size = 10)
{
    File file;
    file.name = name;
    file.flags = folder ? File::FLAG_DIRECTORY : File::FLAG_NONE;
    // A folder has size 0 whatever size was passed.
    file.size = folder ? 0 : size;
    return file;
}

FileListResponse listing(const QString& path, const FileList& files = {}, const QString& separator = "/")
{
    FileListResponse response;
    response.path = path;
    response.separator = separator;
    response.list = files;
    return response;
}

// A remote panel and its controller over scripted providers.
struct Fixture
{
    // Passing an empty list skips the wait and leaves the volume request for the test to answer
    // through answerVolumes.
    explicit Fixture(const VolumeList& roots = {volume("/", Volume::VOLUME_ROOT | Volume::VOLUME_READY)})
        : files(std::make_shared<ScriptedFileSysProvider>())
        , info(std::make_shared<ScriptedSysInfoProvider>())
        , panel(new FilesManagerPanel(FilesManagerPanel::Remote, QStringLiteral("device-1")))
    {
        info->info.first.machineName = QStringLiteral("REMOTE-PC");
        panel->setTransferLocalName(QStringLiteral("Receive"));
        panel->resize(700, 500);
        panel->show();
        controller = std::make_unique<FilePanelController>(files, info, panel.get());
        // The clock reads the member on each call, so a test moves time by changing now. The
        // lambda holds this, so the fixture must stay at its address.
        controller->setClock([this] { return now; });
        controller->enableControlElements(true);
        controller->initiateFetching();
        if (!roots.empty()) {
            // On a timeout the macro records the failure and returns, so the callback is not asked
            // for when no request was made.
            QTRY_COMPARE_WITH_TIMEOUT(files->callsOf("fetchVolumes").size(), 1, 10000);
            answerVolumes(roots);
        }
    }

    void answerVolumes(const VolumeList& roots, const Error& error = Error())
    {
        // Counted before the callback runs, because the controller may request the listing from
        // inside it.
        const int before = fetches();
        (*files->callback<VolumeListResult>("fetchVolumes"))({roots, error});
        // An empty list or an error need not lead to a listing, so the wait ends at once for
        // these.
        QTRY_VERIFY_WITH_TIMEOUT(fetches() > before || roots.empty() || error.errorCode() != remote::base::OK, 10000);
    }

    int fetches() const { return files->callsOf("fetchFiles").size(); }
    // Needs at least one earlier listing request, since last() must not be called on an empty
    // list.
    QString lastFetch() const { return files->callsOf("fetchFiles").last().arguments.value("path").toString(); }
    FileListCallback pending() const { return files->callback<FileListResult>("fetchFiles"); }

    // Answers the outstanding listing.
    void answer(const FileListResponse& response, const Error& error = Error()) { (*pending())({response, error}); }
    // Requests a path through the path bar and answers it as a folder with `entries`.
    void visit(const QString& path, const FileList& entries = {})
    {
        emit panel->sigGoToPath(path);
        // Checked without waiting, so the signal must lead to the request synchronously. A
        // mismatch returns here and leaves the listing unanswered.
        QCOMPARE(lastFetch(), path);
        answer(listing(path, entries));
    }

    QToolButton* button(const char* name) const { return panel->findChild<QToolButton*>(QString::fromLatin1(name)); }
    FileExplorerDataModel* model() const { return controller->getModel(); }
    QString overlayText() const
    {
        auto* text = panel->findChild<QLabel*>("text");
        // isVisible is false when a parent is hidden too, so a hidden overlay gives an empty
        // string even if its label still holds text.
        return text && text->isVisible() ? text->text() : QString();
    }

    std::shared_ptr<ScriptedFileSysProvider> files;
    std::shared_ptr<ScriptedSysInfoProvider> info;
    std::unique_ptr<FilesManagerPanel> panel;
    // Declared after the panel, so it is destroyed first, while the panel it was given is still
    // alive.
    std::unique_ptr<FilePanelController> controller;
    qint64 now = 1000;
};

} // namespace
