// Feeds arbitrary bytes, read as a JSON body of the "remote-file" content, to
// every query, answer and notification reader, writes what was read and reads
// it again, and hands the body to the requesting side's command handler
// (which touches no disk).

#include "remote/filesys/RecordJson.h"
#include "remote/filesys/RemoteFileSysProvider.h"
#include "remote/handler/FileSysHandler.h"
#include "remote/handler/FileSysMessages.h"
#include "remote/handler/HandlerNames.h"
#include "remote/handler/SessionDataDispatcher.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

using namespace remote;
using namespace remote::filesys;
namespace msg = remote::handler::filesysmessages;

namespace {

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// Each reader gets the raw object, and what it made of it is written and read once more. Results
// are dropped: nothing is compared, so trouble shows only as a crash or a failed check inside the
// called code.
void readQueries(const QJsonObject& query)
{
    const FileListRequest list = msg::readListQuery(query);
    msg::readListQuery(msg::writeListQuery(list));
    // readSort() takes a whole query, so the written value is wrapped under its "sort" key again.
    msg::readSort(QJsonObject{{"sort", msg::writeSort(list.sortFlags)}});
    msg::readUploadQuery(msg::writeUploadQuery(msg::readUploadQuery(query)));
    msg::readDownloadQuery(msg::writeDownloadQuery(msg::readDownloadQuery(query)));
    msg::readResumeQuery(msg::writeResumeQuery(msg::readResumeQuery(query)));
    msg::readMakeDirQuery(msg::writeMakeDirQuery(msg::readMakeDirQuery(query)));
    msg::readEraseQuery(msg::writeEraseQuery(msg::readEraseQuery(query)));
    FileTransferResponse transfer;
    // The notice is written back only if it could be read. The flag is true for the raw input and
    // false for the written one, so both settings are exercised.
    if (msg::readTransferNotice(query, true, transfer))
        msg::readTransferNotice(msg::writeTransferNotice(transfer), false, transfer);
    MultipleItemsEraseResponse erase;
    if (msg::readEraseNotice(query, erase))
        msg::readEraseNotice(msg::writeEraseNotice(erase), erase);
}

void readReplies(const QJsonObject& reply)
{
    msg::readListReply(msg::writeListReply(msg::readListReply(reply)));
    msg::readVolumesReply(msg::writeVolumesReply(msg::readVolumesReply(reply)));
    // The same form goes to the reader, the writer and the second reader, so each round trip stays
    // within one layout.
    for (const auto form : {msg::TransferForm::Upload, msg::TransferForm::Download, msg::TransferForm::Status})
        msg::readTransferReply(msg::writeTransferReply(msg::readTransferReply(reply, form), form, "/p"), form);
    msg::readEraseReply(msg::writeEraseReply(msg::readEraseReply(reply)));
    base::deserialize<FileOperationResponse>(reply);
    base::deserialize<ItemEraseResult>(reply);
    // Only the value is taken from the returned pair, so the File is written again whatever the
    // other half says.
    const File file = base::deserialize<File>(reply).first;
    base::deserialize<File>(base::serialize<QJsonObject>(file).first);
    base::deserialize<Volume>(reply);
}

// Builds a new dispatcher, provider and handler for each input, so none of these objects carries
// over from one input to the next.
void handle(const QJsonObject& body)
{
    // Runs once per process. QCoreApplication keeps references to argc and argv, so these are
    // static, and the application is never deleted.
    static const int initialised = [] {
        static int argc = 1;
        static char name[] = "fz_remotefile_json";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        qInstallMessageHandler(quietMessages);
        return 0;
    }();
    Q_UNUSED(initialised)
    handler::SessionDataDispatcher dispatcher;
    dispatcher.start(QString(), [](std::shared_ptr<proto::MessageData>) {});
    auto provider = std::make_shared<RemoteFileSysProvider>();
    auto fileHandler = std::make_shared<handler::FileSysHandler>(provider, proto::CLIENT_KORVINAL);
    fileHandler->setContentDescription(proto::ContentDescription{{proto::DESCRIPTION_LIST, {}}});
    dispatcher.addHandler(fileHandler);
    auto message = std::make_shared<proto::MessageData>(proto::DATA_FILE_TRANSFER, handler::CMD_FORMAT_JSON,
                                                        handler::CMD_ENCODING_PLAIN);
    // The object is put in directly, so body decoding is skipped and the handler sees exactly what
    // was parsed.
    message->json = body;
    dispatcher.handle(message, [](std::shared_ptr<proto::MessageData>) {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // fromRawData() does not copy; the fuzzer's buffer outlives this call, which is long enough
    // for parsing.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    // Arrays and malformed or empty input stop here, while "{}" goes on and tries the readers with
    // every field absent.
    if (!document.isObject())
        return 0;
    const QJsonObject body = document.object();
    readQueries(msg::queryOf(body));
    // Read once as the content of an envelope and once as the bare query, so an input reaches the
    // field readers without having to form the envelope first. The replies below are treated the
    // same way.
    readQueries(body);
    const auto [reply, error] = msg::readAnswer(body);
    Q_UNUSED(error)
    readReplies(reply);
    readReplies(body);
    msg::readNotificationError(body);
    // A missing "list", or one that is no array, gives an empty array here.
    base::deserialize<FileList>(body.value("list").toArray());
    handle(body);
    return 0;
}
