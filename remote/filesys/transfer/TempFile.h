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

    // From now on the file is made, renamed and removed by its name in this
    // open folder (the folder of the template; a copy of the descriptor is
    // kept), so whatever happens to the folder's path, it is the file made
    // there. Before createExclusive.
    void placeIn(int folderFd);

    // Creates the file exclusively and locks it (LockedOpen.h); returns the
    // descriptor, or -1 with errno set.
    int createExclusive();

    // Moves the file to `newName` in one rename (placed: to the new name's
    // file name in its folder). Without `replace` an existing `newName`
    // makes it fail with EEXIST and stays as it was. Afterwards the object
    // names the new file and no longer removes it. An open file is moved
    // only from a name that still holds it, and only stays at `newName`
    // when that is the file now (the same device and inode): whoever may
    // write the folder can put another file at the name meanwhile, which
    // then goes back where it came from (or, when that name is taken
    // again, leaves `newName`), and the rename fails with
    // renameFoundAnotherFile().
    bool rename(const QString& newName, bool replace = false);
    // errno of the last failed rename.
    int renameError() const { return m_renameError; }
    bool renameFoundAnotherFile() const { return m_foundAnotherFile; }

private:
    // Where a name is looked up, and the name there: the placed folder and
    // the file name, or the working folder and the whole path.
    int folder() const;
    QByteArray nameThere(const QString& path) const;
    // The entry `name` in the folder is the open file.
    bool holdsThisFile(const QByteArray& name) const;

    QString m_template;
    QString m_name;
    Descriptor m_folder;
    bool m_remove = true;
    int m_renameError = 0;
    bool m_foundAnotherFile = false;
};

} // namespace remote::filesys
