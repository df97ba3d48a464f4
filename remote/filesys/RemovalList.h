#pragma once

#include <QByteArray>
#include <QString>

#include <deque>
#include <vector>

namespace remote::filesys {

// The items that one top-level path of a deletion stands for, in the
// order they go: everything in a folder before the folder, the path
// itself last. An item below the path is kept as its name in a listed
// folder and each listed folder as its name in the one above, so that
// however deep the tree, no item needs a path to be reached and each name
// is kept once.
class RemovalList
{
public:
    // The listed folder of the top-level path itself, when it is a folder.
    static constexpr qint32 kTopFolder = 0;
    // What `Item::folder` is for the top-level path itself.
    static constexpr qint32 kTopLevel = -1;

    struct Item
    {
        qint32 folder = kTopLevel; // the listed folder that holds it
        QByteArray name;           // its name there
        bool isFolder = false;
    };

    RemovalList() = default;
    explicit RemovalList(const QString& path);

    const QString& path() const { return m_path; }

    // A folder listed in the listed folder `parent`: its number.
    qint32 addFolder(qint32 parent, const QByteArray& name);
    qint32 parentOf(qint32 folder) const { return m_folders[size_t(folder)].parent; }
    const QByteArray& nameOf(qint32 folder) const { return m_folders[size_t(folder)].name; }
    // How many folders below the top-level one it lies.
    qint32 depthOf(qint32 folder) const { return m_folders[size_t(folder)].depth; }

    void append(Item item) { m_items.push_back(std::move(item)); }
    // The listed folder as an item of the folder above it.
    void appendFolder(qint32 folder);
    bool isEmpty() const { return m_items.empty(); }
    size_t size() const { return m_items.size(); }
    const Item& front() const { return m_items.front(); }
    void popFront() { m_items.pop_front(); }

    // The top-level path followed by the names below it.
    QString pathOf(const Item& item) const;

private:
    struct Folder
    {
        qint32 parent = kTopLevel;
        qint32 depth = 0;
        QByteArray name;
    };

    QString m_path;
    std::vector<Folder> m_folders;
    std::deque<Item> m_items;
};

} // namespace remote::filesys
