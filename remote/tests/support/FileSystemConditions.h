#pragma once

#include <QString>
#include <QStringList>

// States a host's file system can be in that a plain temporary folder is
// not: few descriptors left, a tree deeper than a path can name, folders a
// superuser cannot open. Each is made for the calling thread or process
// only while its object lives; what cannot be made here says so.
namespace testsupport {

// The process's soft limit of open descriptors lowered to `limit` (or to
// the lowest free descriptor with -1, so that the next open fails) while
// the object lives.
class DescriptorLimit
{
public:
    explicit DescriptorLimit(long limit);
    ~DescriptorLimit();
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

    bool isSet() const { return m_set; }

private:
    unsigned long m_saved = 0;
    bool m_set = false;
};

// A new temporary folder in memory (under /dev/shm where there is one),
// where thousands of folders are quick to make and remove, removed with
// all it holds however deep.
class MemoryFolder
{
public:
    MemoryFolder();
    ~MemoryFolder();
    MemoryFolder(const MemoryFolder&) = delete;
    MemoryFolder& operator=(const MemoryFolder&) = delete;

    // Empty when it could not be made.
    QString path() const { return m_path; }
    QString at(const QString& relative) const { return m_path + QLatin1Char('/') + relative; }

private:
    QString m_path;
};

// A chain of `depth` folders named "d" below `root` (a new folder), each
// holding one file whose name and size tell its depth; made and later
// removed relative to descriptors, so no path must name its bottom. The
// entries as a recursive listing of `root` names them, in no order.
struct DeepTree
{
    QStringList entries;
    qint64 filesSize = 0;
};
DeepTree makeDeepTree(const QString& root, int depth);
// Removes a tree of any depth holding one descriptor at a time.
bool removeDeepTree(const QString& root);

// While it lives, the calling thread's effective capabilities lack the
// override of file modes, so a superuser is refused what a mode refuses
// anyone else. Does nothing for another user, whom modes bind anyway.
class ModesBindThisThread
{
public:
    ModesBindThisThread();
    ~ModesBindThisThread();
    ModesBindThisThread(const ModesBindThisThread&) = delete;
    ModesBindThisThread& operator=(const ModesBindThisThread&) = delete;

    bool holds() const { return m_holds; }

private:
    unsigned m_saved[2] = {0, 0};
    bool m_dropped = false;
    bool m_holds = false;
};

} // namespace testsupport
