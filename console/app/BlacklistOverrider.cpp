/*
 * Writes the entries as JSON to a temporary file and swaps its path into the environment; the
 * destructor makes the reverse swap, using the file's path as the expected value.
 */
#include "console/app/BlacklistOverrider.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace OpenGL {

namespace {
const char* const BUG_LIST_VARIABLE = "QT_OPENGL_BUGLIST";
}

BlacklistOverrider::BlacklistOverrider(const QJsonArray& entries)
{
    if (entries.isEmpty() || !m_file.open())
        return;
    m_file.write(QJsonDocument(QJsonObject{{QStringLiteral("entries"), entries}}).toJson(QJsonDocument::Indented));
    // Closing flushes the list before the variable names it; the file itself stays until the
    // object goes.
    m_file.close();
    std::tie(m_overridden, m_previous) = overrideBlacklist(m_file.fileName(), QString());
}

BlacklistOverrider::~BlacklistOverrider()
{
    if (m_overridden && !m_file.fileName().isEmpty())
        overrideBlacklist(m_previous, m_file.fileName());
}

std::pair<bool, QString> BlacklistOverrider::overrideBlacklist(const QString& newValue, const QString& expectedCurrent)
{
    // qgetenv stops at the first NUL byte, as the C environment does.
    const QString current = QString::fromUtf8(qgetenv(BUG_LIST_VARIABLE));
    // An empty expectedCurrent skips the comparison and sets the variable unconditionally.
    if (!expectedCurrent.isEmpty() && expectedCurrent != current)
        return {false, QString()};
    qputenv(BUG_LIST_VARIABLE, newValue.toUtf8());
    return {true, current};
}

} // namespace OpenGL
