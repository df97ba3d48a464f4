#pragma once

#include <QJsonArray>
#include <QString>
#include <QTemporaryFile>

#include <utility>

namespace OpenGL {

// Points QT_OPENGL_BUGLIST at a bug list of our own entries for as long as it
// lives, and puts the earlier value back afterwards, unless someone changed
// the variable meanwhile. Made before any window exists; an empty entry list
// or a file that cannot be written leaves the variable alone. The list file
// is removed with the object in every case.
class BlacklistOverrider
{
public:
    explicit BlacklistOverrider(const QJsonArray& entries);
    ~BlacklistOverrider();
    BlacklistOverrider(const BlacklistOverrider&) = delete;
    BlacklistOverrider& operator=(const BlacklistOverrider&) = delete;

    // Sets the variable to newValue unless expectedCurrent is given and the
    // variable does not hold it: (whether it was set, the value it had).
    static std::pair<bool, QString> overrideBlacklist(const QString& newValue, const QString& expectedCurrent);

    bool isOverridden() const { return m_overridden; }
    QString listPath() const { return m_file.fileName(); }

private:
    QString m_previous;
    QTemporaryFile m_file;
    bool m_overridden = false;
};

} // namespace OpenGL
