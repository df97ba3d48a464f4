/*
 * Builds the folder table of a deletion and turns an item back into a full path by following
 * parent numbers up to the top folder.
 */
#include "remote/filesys/RemovalList.h"

#include <QFile>

#include <algorithm>

namespace remote::filesys {

RemovalList::RemovalList(const QString& path)
    : m_path(path)
{
    // Entry 0 is the top folder, so kTopFolder is valid from here on.
    m_folders.push_back(Folder());
}

qint32 RemovalList::addFolder(qint32 parent, const QByteArray& name)
{
    m_folders.push_back(Folder{parent, depthOf(parent) + 1, name});
    return qint32(m_folders.size() - 1);
}

void RemovalList::appendFolder(qint32 folder)
{
    append(Item{parentOf(folder), nameOf(folder), true});
}

// With path "/a", folder 1 named "b" and an item "c" in it, the walk collects c, b, and the
// reversal gives "/a/b/c". A path of "/" gets no second slash.
QString RemovalList::pathOf(const Item& item) const
{
    if (item.folder == kTopLevel)
        return m_path;
    std::vector<const QByteArray*> names{&item.name};
    for (qint32 folder = item.folder; folder != kTopFolder; folder = parentOf(folder))
        names.push_back(&nameOf(folder));
    std::reverse(names.begin(), names.end());
    QString path = m_path;
    for (const QByteArray* name : names) {
        if (!path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        path += QFile::decodeName(*name);
    }
    return path;
}

} // namespace remote::filesys
