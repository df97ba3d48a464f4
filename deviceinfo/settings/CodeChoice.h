#pragma once

#include <QJsonArray>

#include <optional>

namespace qml::settings {

// The selection of one entry of a list of {"name", "code"} objects (the
// language loader's shape, Localizer::KEY_NAME and KEY_CODE) by its code,
// with the code last loaded or stored as origin. The language and printer
// models keep theirs in one.
class CodeChoice
{
public:
    const QJsonArray& list() const { return m_list; }
    void setList(const QJsonArray& list) { m_list = list; }
    int current() const { return m_current; }
    void setCurrent(int code) { m_current = code; }
    int origin() const { return m_origin; }
    void updateOrigin() { m_origin = m_current; }
    bool isModified() const { return m_current != m_origin; }

    // The position of the first object entry with a "code" equal to the
    // current one (a "code" that is not a number counts as 0); -1 when none.
    int currentIndex() const;
    // The "code" of the entry at `index`; nothing outside the list or for an
    // entry without one.
    std::optional<int> codeAt(int index) const;

private:
    QJsonArray m_list;
    int m_current = 0;
    int m_origin = 0;
};

} // namespace qml::settings
