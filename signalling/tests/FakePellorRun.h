#pragma once

// Drives kv_fake_pellor for a test: its environment, its record and its
// control file, all in a temporary folder of the test's own.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>

class FakePellorRun
{
public:
    explicit FakePellorRun(quint16 port, const QStringList& script = {})
    {
        qputenv("KV_FAKE_PELLOR_PORT", QByteArray::number(port));
        qputenv("KV_FAKE_PELLOR_LOG", QFile::encodeName(logPath()));
        qputenv("KV_FAKE_PELLOR_CONTROL", QFile::encodeName(controlPath()));
        qputenv("KV_FAKE_PELLOR_SCRIPT", script.join('\n').toUtf8());
        QFile control(controlPath());
        control.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    ~FakePellorRun()
    {
        for (const char* name : {"KV_FAKE_PELLOR_PORT", "KV_FAKE_PELLOR_LOG", "KV_FAKE_PELLOR_CONTROL",
                                 "KV_FAKE_PELLOR_SCRIPT"})
            qunsetenv(name);
    }

    static QString program() { return QDir(QCoreApplication::applicationDirPath()).filePath("kv_fake_pellor"); }

    // Every running fake reads the control file: appended steps go to all.
    void step(const QString& line)
    {
        QFile control(controlPath());
        control.open(QIODevice::Append | QIODevice::Text);
        control.write(line.toUtf8() + '\n');
    }

    QStringList lines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    bool has(const QString& line) const { return lines().contains(line); }
    int countStarting(const QString& prefix) const
    {
        int n = 0;
        for (const QString& line : lines())
            n += line.startsWith(prefix) ? 1 : 0;
        return n;
    }
    QStringList received(const QString& prefix) const
    {
        QStringList found;
        for (const QString& line : lines()) {
            if (line.startsWith("<< " + prefix))
                found.append(line.mid(3));
        }
        return found;
    }
    // The command lines of every launch, in order.
    QList<QStringList> launches() const
    {
        QList<QStringList> found;
        for (const QString& line : lines()) {
            if (!line.startsWith("argv "))
                continue;
            QStringList argv;
            for (const auto& value : QJsonDocument::fromJson(line.mid(5).toUtf8()).array())
                argv.append(value.toString());
            found.append(argv);
        }
        return found;
    }

private:
    QString logPath() const { return m_dir.filePath("fake.log"); }
    QString controlPath() const { return m_dir.filePath("control"); }

    QTemporaryDir m_dir;
};

// kv_fake_pellor where a launch as another user can run it. The build tree
// may lie in a folder other users cannot enter (a clone in root's home):
// then the program is copied into a folder of its own in the system's
// temporary folder, which everyone may enter.
class FakePellorForEveryone
{
public:
    FakePellorForEveryone()
        : m_dir(QStringLiteral(P_tmpdir "/kv-fake-pellor-XXXXXX"))
    {
        m_program = FakePellorRun::program();
        if (everyoneMayRun(m_program))
            return;
        const QString copy = m_dir.filePath(QStringLiteral("kv_fake_pellor"));
        const auto readAndRun = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                | QFileDevice::ExeOther;
        if (m_dir.isValid() && QFile::setPermissions(m_dir.path(), readAndRun) && QFile::copy(m_program, copy)
            && QFile::setPermissions(copy, readAndRun))
            m_program = copy;
    }

    // The program's path; whether everyone may run it, and why not.
    QString program() const { return m_program; }
    QString whyNot() const
    {
        return everyoneMayRun(m_program) ? QString()
                                         : QStringLiteral("no copy of %1 that every user may run").arg(m_program);
    }

private:
    // Every folder above the file lets others through, and the file lets
    // them run it.
    static bool everyoneMayRun(const QString& path)
    {
        QString at = QFileInfo(path).absoluteFilePath();
        for (;;) {
            struct stat info {};
            if (::stat(QFile::encodeName(at).constData(), &info) != 0 || !(info.st_mode & S_IXOTH))
                return false;
            const QString up = QFileInfo(at).path();
            if (up == at)
                return true;
            at = up;
        }
    }

    QTemporaryDir m_dir;
    QString m_program;
};
