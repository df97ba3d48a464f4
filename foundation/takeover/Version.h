#pragma once

#include <QString>

#include <array>

namespace common {

// A dotted version of up to four decimal components ("10.15", "1.2.3.4"),
// missing components counting as 0. Compared component by component; a text
// that does not parse gives an invalid version.
class Version
{
public:
    Version() = default;
    Version(int major, int minor, int build = 0, int revision = 0);

    static Version parseVersion(const QString& text);

    bool isValid() const { return m_valid; }
    int component(int index) const { return m_components.at(static_cast<size_t>(index)); }
    QString toString() const;

    // Orders invalid versions first, then by the components.
    bool operator<(const Version& other) const;
    bool operator==(const Version& other) const;
    bool operator!=(const Version& other) const { return !(*this == other); }
    bool operator>=(const Version& other) const { return !(*this < other); }

private:
    std::array<int, 4> m_components{{0, 0, 0, 0}};
    bool m_valid = false;
};

} // namespace common
