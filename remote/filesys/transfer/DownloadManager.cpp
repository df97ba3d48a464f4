/*
 * Drives each download through one map entry that holds its state, file and reply. appendItem()
 * stores the entry and, when a place is free, startNext() takes that place and startDownload()
 * opens the file and emits sigGet with the token as user data. The reply handlers read that token
 * back from the reply to find the entry, so they also have to cope with a reply whose entry was
 * removed. onRequestFinished() settles the outcome. Each place taken has to be given back once,
 * there or when the file does not open, or later items would stay queued.
 */
#include "remote/filesys/transfer/DownloadManager.h"

#include "foundation/http/HttpReplyProperties.h"
#include "remote/filesys/transfer/RelayTexts.h"
#include "remote/filesys/transfer/Sha256.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>

#include <algorithm>

namespace remote::filesys {

namespace {

constexpr int kReportIntervalMs = 1000;
constexpr int kStartedAfterMs = 1000;

} // namespace

QString DownloadManager::DownloadItem::toString() const
{
    return QStringLiteral("[%1] %2 (size = %3)").arg(token, path).arg(progress.total);
}

DownloadManager::DownloadManager(QObject* parent)
    : BaseHttpClient(parent)
{
    qRegisterMetaType<remote::filesys::DownloadManager::ProgressInfo>("remote::filesys::DownloadManager::ProgressInfo");
    qRegisterMetaType<QList<remote::filesys::DownloadManager::ProgressInfo>>(
        "QList<remote::filesys::DownloadManager::ProgressInfo>");
}

DownloadManager::~DownloadManager() = default;

QString DownloadManager::describe(const DownloadItem& item)
{
    return QStringLiteral("'%1' (size = %2)").arg(QFileInfo(item.path).fileName()).arg(item.progress.total);
}

bool DownloadManager::appendItem(const QString& token, const QString& path, qint64 offset, qint64 size)
{
    DownloadItem item;
    item.token = token;
    item.path = path;
    item.offset = offset;
    item.progress.token = token;
    item.progress.total = size;
    return appendItem(item);
}

bool DownloadManager::appendItem(const DownloadItem& item)
{
    if (m_queue.count(item.token)) {
        qDebug("Item %s is already appended", qUtf8Printable(describe(item)));
        return false;
    }
    const auto position = m_queue.emplace(item.token, item).first;
    // With all places taken this does nothing and the item waits as Queued. If the file cannot be
    // opened, sigError is emitted before appendItem() returns, and the result is still true.
    startNext(position);
    if (m_timerId == 0)
        m_timerId = startTimer(kReportIntervalMs, Qt::CoarseTimer);
    return true;
}

// The active count is left alone here: a running reply keeps its place until onRequestFinished(),
// even though its entry is gone. Taking the last entry out also stops the report timer, which the
// next appendItem() starts again.
void DownloadManager::removeItem(const QString& token)
{
    m_queue.erase(token);
    if (m_queue.empty() && m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

DownloadManager::DownloadItem* DownloadManager::getItem(const QString& token)
{
    const auto it = m_queue.find(token);
    return it == m_queue.end() ? nullptr : &it->second;
}

void DownloadManager::cancelDownload(const QString& token)
{
    DownloadItem* item = getItem(token);
    if (!item || item->progress.state == Completed || item->progress.state == Failed)
        return;
    // Set before abort(), which can run onRequestFinished() before it returns: the state there
    // must already be Canceled, or the item would be marked Failed. An item without a reply is
    // passed over by startNext() from now on.
    item->progress.state = Canceled;
    if (item->reply)
        item->reply->abort();
}

void DownloadManager::cancelAllDownloads()
{
    for (auto& entry : m_queue) {
        const int state = entry.second.progress.state;
        if (state == Queued || state == Downloading)
            cancelDownload(entry.first);
    }
}

bool DownloadManager::isDownloadingFile(const QString& path) const
{
    for (const auto& entry : m_queue) {
        const DownloadItem& item = entry.second;
        if ((item.progress.state == Queued || item.progress.state == Downloading)
            && item.path.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ---- starting -------------------------------------------------------------------

void DownloadManager::changeActive(int delta)
{
    m_activeCount += delta;
    emit sigActiveItems(m_activeCount.load());
}

// The queue is ordered by token, so the item started next is the one with the lowest token, not
// the one waiting longest.
void DownloadManager::startNext()
{
    // An item counts as queued for its first second of running too: only
    // one without a request of its own is started.
    const auto it = std::find_if(m_queue.begin(), m_queue.end(), [](const auto& entry) {
        const DownloadItem& item = entry.second;
        return item.progress.state == Queued && !item.file && !item.reply;
    });
    if (it != m_queue.end())
        startNext(it);
}

void DownloadManager::startNext(queue_t::iterator position)
{
    if (m_activeCount.load() >= maxActive || position == m_queue.end())
        return;
    changeActive(1);
    // A removed item can still hold a place, so the difference may be negative: one entry left and
    // three active places would give -2, reported as 0.
    emit sigPendingItems(std::max(0, int(m_queue.size()) - m_activeCount.load()));
    startDownload(position->second);
}

void DownloadManager::startDownload(DownloadItem& item)
{
    qDebug("Download started: %s", qUtf8Printable(describe(item)));
    if (!item.file)
        item.file = std::make_shared<QFile>(item.path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    // Append is used just when the file has the length the caller expects: offset 4096 with a
    // 4096-byte file appends, while a 5000-byte file is emptied and the offset set back to 0.
    if (item.file->exists() && item.offset != 0 && item.offset == item.file->size()) {
        mode |= QIODevice::Append;
    } else {
        mode |= QIODevice::Truncate;
        item.offset = 0;
    }
    if (!item.file->open(mode)) {
        item.progress.state = Failed;
        qDebug("File open error: %s, code:%d text:%s", qUtf8Printable(item.path), int(item.file->error()),
               qUtf8Printable(item.file->errorString()));
        item.file.reset();
        emit sigError(item.token, base::IO_FAILURE, QStringLiteral("File open error"));
        // No reply will come for this item, so its place is given back here and not in
        // onRequestFinished().
        changeActive(-1);
        // The place is free again: the next queued item takes it.
        QTimer::singleShot(0, this, [this] { startNext(); });
        return;
    }
    const QUrl url(relaytexts::relayAddress(m_serviceUrl, relaytexts::kDownloadPath, item.token,
                                            QFileInfo(item.path).fileName()));
    qDebug("Download URL: %s", qUtf8Printable(relaytexts::withoutQuery(url.toString())));
    emit sigGet(new QNetworkRequest(url), nullptr, QVariant(item.token), true);
}

// ---- reply events ---------------------------------------------------------------------

DownloadManager::DownloadItem* DownloadManager::itemOf(QNetworkReply* reply)
{
    DownloadItem* item = getItem(reply->property(http::PropUserState).toString());
    if (!item)
        qWarning("Item not found (orphaned reply)");
    return item;
}

// readAll() takes the body off the reply, so text already read in onNetworkReplyError() is gone by
// onRequestFinished() and is not logged a second time.
QString DownloadManager::relayErrorOf(QNetworkReply* reply) const
{
    if (reply->bytesAvailable() <= 0)
        return QString();
    return relaytexts::relayError(reply->readAll());
}

void DownloadManager::onNetworkReply(QNetworkReply* reply)
{
    DownloadItem* item = itemOf(reply);
    if (!item)
        return;
    item->reply = reply;
    if (reply->error() != QNetworkReply::NoError)
        return;
    const QString token = item->token;
    // The lambda takes the token and looks the item up again, since a pointer could be dangling
    // after removeItem(). A download that ends within this delay, say after 300 ms, is no longer
    // Queued, so it never emits sigDownloadStarted and its started time stays null.
    QTimer::singleShot(kStartedAfterMs, this, [this, token] {
        DownloadItem* item = getItem(token);
        if (!item || item->progress.state != Queued)
            return;
        item->progress.state = Downloading;
        item->progress.started = QDateTime::currentDateTimeUtc();
        emit sigDownloadStarted(token);
        qDebug("Item %s download started", qUtf8Printable(describe(*item)));
    });
}

void DownloadManager::onRequestReadyRead(QNetworkReply* reply)
{
    DownloadItem* item = itemOf(reply);
    if (!item) {
        reply->abort();
        return;
    }
    // An error answer's body is the relay's JSON, kept for relayErrorOf.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400)
        return;
    if (item->file)
        item->file->write(reply->readAll());
}

void DownloadManager::onDownloadProgress(QNetworkReply* reply, qint64 bytesReceived, qint64)
{
    if (DownloadItem* item = itemOf(reply))
        item->progress.received = bytesReceived;
}

// The item's state does not change here; onRequestFinished() reads the same error from the reply
// and settles it.
void DownloadManager::onNetworkReplyError(QNetworkReply* reply)
{
    DownloadItem* item = getItem(reply->property(http::PropUserState).toString());
    const QString name = item ? describe(*item) : QStringLiteral("(orphaned)");
    qDebug("Item %s network error: %s", qUtf8Printable(name), qUtf8Printable(reply->errorString()));
    const QString relayError = relayErrorOf(reply);
    if (!relayError.isEmpty())
        qDebug("Item %s vuqa-relay error: %s", qUtf8Printable(name), qUtf8Printable(relayError));
}

void DownloadManager::onSslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    if (errors.isEmpty())
        return;
    emit sigError(reply->property(http::PropUserState).toString(), int(errors.first().error()),
                  errors.first().errorString());
}

void DownloadManager::onRequestFinished(QNetworkReply* reply)
{
    // Done before the item is looked up, so a reply whose item was removed frees its place as
    // well, and before startNext(), which could otherwise still find all places taken.
    changeActive(-1);
    const QString relayError = relayErrorOf(reply);
    DownloadItem* item = itemOf(reply);
    if (item) {
        const QString name = describe(*item);
        if (!relayError.isEmpty())
            qDebug("Item %s vuqa-relay error: %s", qUtf8Printable(name), qUtf8Printable(relayError));
        if (reply->error() != QNetworkReply::NoError)
            qDebug("Item %s reply error: %s", qUtf8Printable(name), qUtf8Printable(reply->errorString()));
        // Closing writes out what QFile still buffers; hashFile() reads by path and could
        // otherwise miss the end of the data.
        if (item->file)
            item->file->close();
        // Cancelling ends here too: abort() leaves OperationCanceledError on the reply, so
        // sigError is emitted and the partial file deleted, with just the state kept.
        const auto fail = [this, item](int code, const QString& text) {
            // A cancelled item stays cancelled.
            if (item->progress.state != Canceled)
                item->progress.state = Failed;
            emit sigError(item->token, code, text);
            QFile::remove(item->path);
        };
        if (reply->error() != QNetworkReply::NoError) {
            fail(int(reply->error()), reply->errorString());
        } else if (!item->expectedHash.isEmpty()) {
            // 64 hex digits decode to 32 bytes, the length of a SHA-256. Any other length, such as
            // 16 bytes from 32 digits, fails the item without reading the file.
            const QByteArray expected = QByteArray::fromHex(item->expectedHash);
            const QByteArray actual = expected.size() == 32 ? Sha256::hashFile(item->path) : QByteArray();
            if (expected.size() == 32 && actual != expected)
                qDebug("Item %s hash verification error: expected %s, actual %s", qUtf8Printable(name),
                       item->expectedHash.constData(), actual.toHex().constData());
            if (expected.size() != 32 || actual != expected)
                fail(base::INTEGRITY_ERROR, relaytexts::integrityError());
            else
                item->progress.state = Completed;
        } else {
            item->progress.state = Completed;
        }
        if (item->progress.state == Completed) {
            qDebug("Item %s download completed", qUtf8Printable(name));
            emit sigDownloadComplete(item->token);
        }
        item->progress.finished = QDateTime::currentDateTimeUtc();
        item->file.reset();
    }
    reply->deleteLater();
    startNext();
}

void DownloadManager::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        BaseHttpClient::timerEvent(event);
        return;
    }
    QList<ProgressInfo> progress;
    for (const auto& entry : m_queue)
        progress.append(entry.second.progress);
    emit sigDownloadProgress(progress);
}

} // namespace remote::filesys
