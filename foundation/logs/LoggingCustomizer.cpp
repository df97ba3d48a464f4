/*
 * Turns each Qt message into one escaped line and appends it to a file under the user's generic
 * data folder. The constructor reads the switches from the settings store and, when logging is on,
 * prepares the folder and the path; messageHandler then filters by type, formats, and appends
 * under a lock. Switches and readiness are atomics because messages may come from other threads
 * than the refresh timer's. The path fields are plain members, so they must be complete before
 * m_fileReady is set. After startRefresh the timer re-reads the switches and rearms itself.
 */
#include "foundation/logs/LoggingCustomizer.h"

#include "foundation/settings/PlainIni.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/Store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace logs {

namespace {
constexpr int DEFAULT_REFRESH_MS = 10000;
// Used when the stored level is missing, not a number or outside 0 to 4. In Qt's numbering 1 is
// QtWarningMsg, so debug messages (0) are dropped, while QtInfoMsg is 4 and passes every level.
constexpr int LEVEL_WHEN_INVALID = 1;
// Room for the fields around the message; only a capacity hint, since a longer line still grows.
constexpr int LINE_RESERVE = 255;

QMutex& fileLock()
{
    // Built on first use, which C++ makes thread-safe, and shared by every LoggingCustomizer
    // instance.
    static QMutex lock;
    return lock;
}

QLatin1String levelField(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return QLatin1String(" D ");
    case QtWarningMsg: return QLatin1String(" W ");
    case QtCriticalMsg: return QLatin1String(" C ");
    case QtFatalMsg: return QLatin1String(" F ");
    case QtInfoMsg: return QLatin1String(" I ");
    }
    // Reached by a value outside the enum; it keeps the field three characters wide.
    return QLatin1String(" ? ");
}

QString threadField()
{
    // The kernel's thread id, right-aligned to six places: thread 1234 named "net" gives "[
    // 1234:net] ".
    QString field = QStringLiteral("[%1").arg(qulonglong(gettid()), 6);
    const QThread* thread = QThread::currentThread();
    const QString name = thread ? thread->objectName() : QString();
    if (!name.isEmpty())
        field += QLatin1Char(':') + name;
    return field + QLatin1String("] ");
}

QString fileOfContext(const char* file)
{
    // Qt leaves the file null when no source position is compiled in; that reads as an empty name.
    const QString path = QString::fromUtf8(file ? file : "");
    const int slash = path.lastIndexOf(QLatin1Char('\\'));
    return slash < 0 ? path : path.mid(slash + 1);
}

// The log holds device ids, user and host names: its folders are the user's
// alone. Creates the missing folders of relative under base with mode 0700
// and keeps the last one at 0700.
void makePrivateFolders(const QString& base, const QString& relative)
{
    QDir().mkpath(base);
    QString path = base;
    // The mkdir results are ignored, since a folder that exists already merely fails with EEXIST.
    // For "a/b" the loop tries base/a, then base/a/b, and leaves path at the folder that chmod
    // gets.
    for (const QString& part : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        ::mkdir(QFile::encodeName(path).constData(), 0700);
    }
    ::chmod(QFile::encodeName(path).constData(), 0700);
}

// Appends one line; a new file is made readable by the user alone.
void appendToFile(const QByteArray& path, const QByteArray& line)
{
    // Opened anew for each line, so a log file deleted meanwhile is created again. O_APPEND places
    // each write at the current end of the file, and the mode counts only on creation.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const char* data = line.constData();
    qint64 left = line.size();
    // write may take only part of the line, so the loop goes on from the first unwritten byte. An
    // interrupted call is repeated; after another error the rest of the line is dropped.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    ::close(fd);
}

// Characters that would end the line or change how it reads: the C0 and C1
// controls, DEL and the Unicode line and paragraph separators.
bool breaksLine(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029;
}

// Appends text with every such character written as an escape, so that no
// message, whatever it carries, can end its line or forge the next one.
void appendOneLine(QString& line, const QString& text)
{
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    // Start of the stretch not copied yet. Ordinary text is copied in whole stretches, each ended
    // by a character that needs an escape.
    const QChar* clean = begin;
    for (const QChar* c = begin; c != end; ++c) {
        if (!breaksLine(*c))
            continue;
        line.append(clean, int(c - clean));
        clean = c + 1;
        switch (c->unicode()) {
        case '\n': line += QLatin1String("\\n"); break;
        case '\r': line += QLatin1String("\\r"); break;
        case '\t': line += QLatin1String("\\t"); break;
        default:
            line += c->unicode() < 0x100 ? QStringLiteral("\\x%1").arg(c->unicode(), 2, 16, QLatin1Char('0'))
                                         : QStringLiteral("\\u%1").arg(c->unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    // Copies what follows the last escape; for text without control characters this is the whole
    // text.
    line.append(clean, int(end - clean));
}
} // namespace

LoggingCustomizer::LoggingCustomizer(const QString& fileName, const QString& folderName, quint8 initialLevel)
    : m_refreshTimer(new QTimer)
    , m_fileName(fileName)
    , m_folderName(folderName)
    , m_level(initialLevel)
{
    m_logFilePath.reserve(1024);
    m_refreshTimer->setSingleShot(true);
    m_refreshConnection = QObject::connect(m_refreshTimer, &QTimer::timeout, [this] { onRefreshSettingsEvent(); });
    // Must come before initLoggingFile, which does nothing while m_enabled is still false.
    refreshSettings();
    initLoggingFile();
}

LoggingCustomizer::~LoggingCustomizer()
{
    // The slot captures this, so it is cut off before the timer and the members go.
    QObject::disconnect(m_refreshConnection);
    m_refreshTimer->stop();
    delete m_refreshTimer;
}

// After the UTC time, a warning from an unnamed thread 1234 reads " W [  1234] text
// (main.cpp:42)". Only the message, the function and the file name pass through appendOneLine.
QString LoggingCustomizer::formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString line;
    line.reserve(message.size() + LINE_RESERVE);
    line += QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy.MM.dd/HH:mm:ss.zzz"));
    line += levelField(type);
    line += threadField();
    const QLatin1String category(context.category ? context.category : "");
    if (category == QLatin1String("qml") || category == QLatin1String("js"))
        line += QLatin1Char('#') + category + QLatin1Char(' ');
    appendOneLine(line, message);
    line += QLatin1Char(' ');
    if (type == QtFatalMsg) {
        line += QLatin1String(">>> ");
        if (context.function) {
            appendOneLine(line, QString::fromUtf8(context.function));
            line += QLatin1Char(' ');
        }
    }
    if (context.line != 0) {
        line += QLatin1Char('(');
        appendOneLine(line, fileOfContext(context.file));
        line += QStringLiteral(":%1)").arg(context.line);
    }
    line += QLatin1Char('\n');
    return line;
}

void LoggingCustomizer::messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (keeps(type)) {
        // Formatted before the lock is taken, so threads wait for each other only during the
        // append.
        const QByteArray line = formatLine(type, context, message).toUtf8();
        // The acquire load pairs with the release store in initLoggingFile: a thread that sees
        // true also sees the finished m_logFileNative. Until then lines are dropped.
        if (m_fileReady.load(std::memory_order_acquire)) {
            QMutexLocker locker(&fileLock());
            appendToFile(m_logFileNative, line);
        }
    }
    // Outside the keeps() test, so a fatal message ends the process even with logging off. A kept
    // line has already been passed to write by then, with no buffer left to flush.
    if (type == QtFatalMsg)
        std::abort();
}

void LoggingCustomizer::refreshSettings()
{
    // Read before the application object exists: as plain text, so that no
    // serialized value of the group is decoded (settings/PlainIni.h).
    const QHash<QString, QString> debug = settings::ini::readPlainGroup(settings::userStorePath(), settings::DEBUG_KEY);
    const auto enabled = debug.constFind(settings::DEBUG_ENABLED);
    // An absent switch leaves the current state alone. As text, "0", "false" and an empty value
    // turn logging off; other text turns it on.
    if (enabled != debug.constEnd())
        m_enabled.store(QVariant(enabled.value()).toBool());
    bool ok = false;
    const int level = debug.value(settings::DEBUG_LEVEL).toInt(&ok);
    // "3" gives 3, while "7", "abc" and a missing entry give LEVEL_WHEN_INVALID.
    m_level.store(quint8(ok && level >= 0 && level <= 4 ? level : LEVEL_WHEN_INVALID));
}

void LoggingCustomizer::initLoggingFile()
{
    // The rest runs once per object. Switching logging off and on again keeps the same file, and
    // the suffix is not added to m_fileName twice.
    if (!m_enabled.load() || m_fileReady.load())
        return;
    makePrivateFolders(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), m_folderName);
    // Must precede logsFileFullName, which builds the path from m_fileName.
    addDateTimeSuffix(m_fileName);
    m_logFilePath = logsFileFullName();
    m_logFileNative = QFile::encodeName(m_logFilePath);
    // Set last: from here on other threads read m_logFileNative without a lock, so it must not
    // change again.
    m_fileReady.store(true, std::memory_order_release);
}

void LoggingCustomizer::onRefreshSettingsEvent()
{
    const bool wasEnabled = m_enabled.load();
    refreshSettings();
    if (!wasEnabled && m_enabled.load())
        initLoggingFile();
    // The timer is single-shot, so without this call the refresh would stop after one round. The
    // interval counts from the end of the work.
    m_refreshTimer->start();
}

void LoggingCustomizer::startRefresh(int intervalMs)
{
    m_refreshTimer->setSingleShot(true);
    // Zero and negative periods fall back to 10000 ms.
    m_refreshTimer->setInterval(intervalMs < 1 ? DEFAULT_REFRESH_MS : intervalMs);
    m_refreshTimer->start();
}

int LoggingCustomizer::refreshIntervalMs() const
{
    return m_refreshTimer->isActive() ? m_refreshTimer->interval() : -1;
}

void LoggingCustomizer::addDateTimeSuffix(QString& name)
{
    // The first dot counts: "client.log" becomes "client-", the stamp, then ".log".
    const int dot = name.indexOf(QLatin1Char('.'));
    name.insert(dot < 0 ? 0 : dot, QLatin1Char('-') + generateTimeSuffixForProcess());
}

QString LoggingCustomizer::generateTimeSuffixForProcess()
{
    // Taken at the first call, in local time, and kept: names made later in the same process carry
    // the same stamp.
    static const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
    return stamp;
}

QString LoggingCustomizer::logsDirName() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + m_folderName;
}

QString LoggingCustomizer::logsFileFullName() const { return logsDirName() + QLatin1Char('/') + m_fileName; }

} // namespace logs
