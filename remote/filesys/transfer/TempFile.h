#pragma once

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

    // Creates the file exclusively and locks it (LockedOpen.h); returns the
    // descriptor, or -1 with errno set.
    int createExclusive();

    // Moves the file to `newName` in one rename. Without `replace` an
    // existing `newName` makes it fail with EEXIST and stays as it was.
    // Afterwards the object names the new file and no longer removes it.
    bool rename(const QString& newName, bool replace = false);
    // errno of the last failed rename.
    int renameError() const { return m_renameError; }

private:
    QString m_template;
    QString m_name;
    bool m_remove = true;
    int m_renameError = 0;
};

// Moves `from` to `to` in one rename that never replaces an existing `to`
// (EEXIST then); false with errno set.
bool moveWithoutReplacing(const QString& from, const QString& to);

} // namespace remote::filesys
