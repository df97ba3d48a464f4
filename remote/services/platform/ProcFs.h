#pragma once

#include <QByteArray>
#include <QString>

// Reads the kernel's text files under /proc and /sys/devices/system/cpu with
// plain open/read/close (no Qt file objects, which cost more than the read on
// a process list). The two roots are values so that tests can point them at
// fixture folders. Any thread; no state beyond the roots.
namespace remote::procfs {

class ProcFs
{
public:
    // The system's roots, "/proc" and "/sys/devices/system/cpu".
    ProcFs();
    ProcFs(const QString& procRoot, const QString& cpuRoot);

    const QByteArray& procRoot() const { return m_procRoot; }
    const QByteArray& cpuRoot() const { return m_cpuRoot; }

    // The whole file below the proc root (at most 4 MiB); false when it cannot
    // be opened or read.
    bool read(const QByteArray& relative, QByteArray& content) const;
    bool readCpu(const QByteArray& relative, QByteArray& content) const;

    // The full name of a file below the proc root, for messages.
    QString procPath(const QByteArray& relative) const;

    // Reads one file of a folder opened by the caller into `buffer`, once;
    // the number of bytes read, or -1. For the per-process files of a list.
    static long readAt(int folder, const char* relative, char* buffer, unsigned long size);

private:
    static bool readFile(const QByteArray& path, QByteArray& content);

    QByteArray m_procRoot;
    QByteArray m_cpuRoot;
};

} // namespace remote::procfs
