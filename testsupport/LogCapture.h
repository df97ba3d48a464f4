/*
 * Installs a Qt message handler for the object's lifetime and stores each message's text. The
 * handler is static, so it finds the active object through current(), and one mutex guards that
 * pointer and the lines.
 */
#pragma once

// Collects the log lines of every thread while it lives.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

class LogCapture
{
public:
    LogCapture()
    {
        QMutexLocker lock(&mutex());
        current() = this;
        mPrevious = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        // The old handler returns first; a call already under way in another thread then finds
        // either this object or null under the lock.
        qInstallMessageHandler(mPrevious);
        QMutexLocker lock(&mutex());
        current() = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&mutex());
        return mLines;
    }
    bool contains(const QString& text) const
    {
        const QStringList all = lines();
        for (const auto& line : all) {
            if (line.contains(text))
                return true;
        }
        return false;
    }
    int count(const QString& text) const
    {
        int n = 0;
        const QStringList all = lines();
        for (const auto& line : all)
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    void clear()
    {
        QMutexLocker lock(&mutex());
        mLines.clear();
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static LogCapture*& current()
    {
        static LogCapture* c = nullptr;
        return c;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        QtMessageHandler previous = nullptr;
        {
            QMutexLocker lock(&mutex());
            if (LogCapture* c = current()) {
                c->mLines << text;
                previous = c->mPrevious;
            }
        }
        // Called after the lock is released, because a previous handler that logs would block on
        // the non-recursive mutex. Debug messages are captured but not passed on.
        if (previous && type != QtDebugMsg)
            previous(type, context, text);
    }

    QtMessageHandler mPrevious = nullptr;
    QStringList mLines;
};

} // namespace testsupport
