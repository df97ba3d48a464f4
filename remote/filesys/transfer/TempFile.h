#pragma once

#include "remote/filesys/EntryResolver.h"

#include <QFile>
#include <QString>

namespace remote::filesys {

// A file under a unique name made from a template ending in "XXXXXX". The
// file is made only when opened, and then exclusively (O_CREAT | O_EXCL |
// O_NOFOLLOW, mode 0600, another name when one appeared meanwhile), so it
// is never someone else's file or link. It is removed when the object goes,
// unless it was kept or renamed into place.
class TempFile : public QFile
{
    Q_OBJECT
public:
    explicit TempFile(const QString& templateName, QObject* parent = nullptr);
    ~TempFile() override;

    QString fileName() const override { return m_name; }
    void setAutoRemove(bool remove) { m_remove = remove; }
    bool autoRemove() const { return m_remove; }

    // From now on the file is made, opened again, renamed and removed by its
    // name in this open folder (the folder of the template; a copy of the
    // descriptor is kept), so whatever happens to the folder's path, it is
    // the file made there. Before createExclusive.
    void placeIn(int folderFd);

    // Creates the file exclusively and locks it (LockedOpen.h); returns the
    // descriptor, or -1 with errno set.
    int createExclusive();
    // The file opened again after it was closed, never through a link at
    // its name; -1 with errno set.
    int reopen(int flags) const;

    // Moves the file to `newName` in one rename (placed: to the new name's
    // file name in its folder). Without `replace` an existing `newName`
    // makes it fail with EEXIST and stays as it was. Afterwards the object
    // names the new file and no longer removes it.
    bool rename(const QString& newName, bool replace = false);
    // errno of the last failed rename.
    int renameError() const { return m_renameError; }

private:
    // Where a name is looked up, and the name there: the placed folder and
    // the file name, or the working folder and the whole path.
    int folder() const;
    QByteArray nameThere(const QString& path) const;

    QString m_template;
    QString m_name;
    Descriptor m_folder;
    bool m_remove = true;
    int m_renameError = 0;
};

} // namespace remote::filesys
