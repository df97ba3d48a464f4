// Feeds arbitrary data messages to a host's file dispatcher over a temporary
// shared folder: the first byte picks the command, the rest is its query as
// JSON (or, when it is not JSON, a name below the folder). The local provider behind the
// folder's guard aborts when a path outside the folder reaches it.

#include "remote/handler/FileSysCommands.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/handler/FileSysHandler.h"
#include "remote/handler/HandlerNames.h"
#include "remote/handler/SessionDataDispatcher.h"
#include "remote/host/ConfinedFileSysProvider.h"
#include "remote/host/SharedFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThreadPool>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace remote;

namespace {

// Every command answers; the bound only keeps a lost answer from stalling
// the replay.
constexpr int ANSWER_WAIT_MS = 10000;

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

QTemporaryDir& folder()
{
    static QTemporaryDir* dir = [] {
        static int argc = 1;
        static char name[] = "fz_hostdata";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        qInstallMessageHandler(quietMessages);
        return new QTemporaryDir;
    }();
    return *dir;
}

// This machine's provider, refusing to go on with a path outside the folder.
class GuardedProvider : public filesys::LocalFileSysProvider
{
public:
    explicit GuardedProvider(const QString& root) : m_root(root) {}

    void fetchFiles(const QString& path, filesys::FileListCallback cb) override
    {
        check(path);
        LocalFileSysProvider::fetchFiles(path, std::move(cb));
    }
    void fetchFilesEx(const filesys::FileListRequest& request, filesys::FileListCallback cb) override
    {
        check(request.path);
        LocalFileSysProvider::fetchFilesEx(request, std::move(cb));
    }
    void canonicalizePath(const QString& path, filesys::PathCallback cb) override
    {
        check(path);
        LocalFileSysProvider::canonicalizePath(path, std::move(cb));
    }
    void erase(const QString& path, filesys::FileOperationCallback cb) override
    {
        check(path);
        LocalFileSysProvider::erase(path, std::move(cb));
    }
    void rename(const QString& path, const QString& newPath, bool overwrite, filesys::FileOperationCallback cb) override
    {
        check(path);
        check(newPath);
        LocalFileSysProvider::rename(path, newPath, overwrite, std::move(cb));
    }
    void copy(const QString& path, const QString& newPath, bool overwrite, filesys::FileOperationCallback cb) override
    {
        check(path);
        check(newPath);
        LocalFileSysProvider::copy(path, newPath, overwrite, std::move(cb));
    }
    void makeDir(const filesys::MakeDirRequest& request, filesys::FileOperationCallback cb) override
    {
        check(request.path);
        LocalFileSysProvider::makeDir(request, std::move(cb));
    }
    void upload(const filesys::FileTransferRequest& request, filesys::FileTransferCallback resultCb,
                filesys::FileTransferCallback progressCb) override
    {
        check(request.path);
        LocalFileSysProvider::upload(request, std::move(resultCb), std::move(progressCb));
    }
    void download(const filesys::FileTransferRequest& request, filesys::FileTransferCallback resultCb,
                  filesys::FileTransferCallback progressCb) override
    {
        check(request.path);
        LocalFileSysProvider::download(request, std::move(resultCb), std::move(progressCb));
    }
    void eraseMultiple(const filesys::MultipleItemsEraseRequest& request, filesys::MultipleItemsEraseCallback resultCb,
                       filesys::MultipleItemsEraseCallback progressCb) override
    {
        for (const QString& path : request.list)
            check(path);
        LocalFileSysProvider::eraseMultiple(request, std::move(resultCb), std::move(progressCb));
    }

private:
    void check(const QString& path) const
    {
        if (path != m_root && !path.startsWith(m_root + QLatin1Char('/'))) {
            std::fprintf(stderr, "a path outside the shared folder reached the provider: %s\n", qPrintable(path));
            std::abort();
        }
    }

    QString m_root;
};

// Every command with a path, and the token-only ones the folder lets pass.
const QString* const kCommands[] = {&handler::CMD_FILE_LIST,   &handler::CMD_DRIVE_LIST,     &handler::CMD_MAKE_DIR,
                                    &handler::CMD_FILE_RENAME, &handler::CMD_FILE_ERASE,     &handler::CMD_FILE_COPY,
                                    &handler::CMD_FILE_UPLOAD, &handler::CMD_FILE_DOWNLOAD,  &handler::CMD_ERASE_MULTIPLE,
                                    &handler::CMD_PATH_CANONICALIZE, &handler::CMD_ERASE_MULTIPLE_CANCEL};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir& shared = folder();
    if (size == 0 || !shared.isValid())
        return 0;
    const QString root = QDir(shared.path()).canonicalPath();
    QDir(root).mkpath(QStringLiteral("sub/inner"));
    QFile(root + QStringLiteral("/sub/a.txt")).open(QIODevice::WriteOnly);
    QFile::link(QDir::tempPath(), root + QStringLiteral("/out"));

    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QJsonObject query = QJsonDocument::fromJson(bytes).object();
    if (query.isEmpty()) {
        // Text is a name below the folder, so links and ".." are tried from inside.
        const QString path = root + QLatin1Char('/') + QString::fromUtf8(bytes);
        query = QJsonObject{{"path", path}, {"new-path", path + QStringLiteral("-2")}, {"offset", 0}, {"count", 10}};
    }
    const QString& command = *kCommands[data[0] % (sizeof(kCommands) / sizeof(kCommands[0]))];

    {
        auto provider = std::make_shared<host::ConfinedFileSysProvider>(root, std::make_shared<GuardedProvider>(root));
        auto handler = std::make_shared<handler::FileSysHandler>(provider, proto::CLIENT_KORVINAL);
        const proto::ContentDescription::Items any{proto::ContentDescription::DescriptionItem()};
        handler->setContentDescription(proto::ContentDescription{
            {proto::DESCRIPTION_LIST, any}, {proto::DESCRIPTION_DOWNLOAD, any}, {proto::DESCRIPTION_UPLOAD, any},
            {proto::DESCRIPTION_CONTROL, any}});
        handler::SessionDataDispatcher dispatcher;
        dispatcher.start(QString(), [](std::shared_ptr<proto::MessageData>) {});
        dispatcher.addHandler(handler);
        auto message = std::make_shared<proto::MessageData>(proto::DATA_FILE_TRANSFER, handler::CMD_FORMAT_JSON,
                                                            handler::CMD_ENCODING_PLAIN);
        message->json = QJsonObject{{handler::DATA_CMD_NAME, command},
                                    {handler::DATA_CMD_QUERY, query}};
        // The answer may come after this block, from background work on a
        // loaded machine: the flag it sets outlives the block.
        const auto answered = std::make_shared<bool>(false);
        dispatcher.handle(message, [answered](std::shared_ptr<proto::MessageData>) { *answered = true; });
        QElapsedTimer waited;
        waited.start();
        while (!*answered && waited.elapsed() < ANSWER_WAIT_MS)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        provider->freezeProvider();
    }
    // Whatever background work the input started ends, and answers, here
    // rather than during a later input.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
