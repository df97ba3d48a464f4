#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QtGlobal>

#include <atomic>

class QTimer;

namespace logs {

// Formats every Qt message as one line and appends it to the log file of this
// program start, while "Debug/Enabled" is on and the message reaches
// "Debug/Level". The switches are read again on each refresh-timer timeout.
class LoggingCustomizer
{
public:
    LoggingCustomizer(const QString& fileName, const QString& folderName, quint8 initialLevel);
    ~LoggingCustomizer();
    LoggingCustomizer(const LoggingCustomizer&) = delete;
    LoggingCustomizer& operator=(const LoggingCustomizer&) = delete;

    void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    void refreshSettings();
    void initLoggingFile();
    void onRefreshSettingsEvent();
    void startRefresh(int intervalMs);

    static void addDateTimeSuffix(QString& name);
    static QString generateTimeSuffixForProcess();
    QString logsDirName() const;
    QString logsFileFullName() const;

    bool isEnabled() const { return m_enabled.load(); }
    // Whether the handler writes a message of that type now.
    bool keeps(QtMsgType type) const { return m_enabled.load() && int(type) >= int(m_level.load()); }
    int level() const { return m_level.load(); }
    // The refresh period in ms, -1 while no refresh is pending.
    int refreshIntervalMs() const;

    // One log line, line feed included, as the handler writes it. Line
    // breaks and other control characters in the message, the function and
    // the file name are written as escapes ("\n", "\r", "\t", "\xHH",
    // "\uHHHH"): a line never holds more than one message.
    static QString formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message);

private:
    QTimer* m_refreshTimer = nullptr;
    QMetaObject::Connection m_refreshConnection;
    QString m_fileName;
    QString m_folderName;
    std::atomic<quint8> m_level;
    std::atomic_bool m_enabled{false};
    std::atomic_bool m_fileReady{false};
    QString m_logFilePath;
    QByteArray m_logFileNative;
};

} // namespace logs
