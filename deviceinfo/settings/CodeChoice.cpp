/*
 * Maps between a position in the list and the code stored in its entry.
 */
#include "deviceinfo/settings/CodeChoice.h"

#include "foundation/i18n/Localizer.h"

#include <QJsonObject>

namespace qml::settings {

namespace {
const QString& CODE_KEY = Localizer::KEY_CODE;
}

int CodeChoice::currentIndex() const
{
    for (int i = 0; i < m_list.size(); ++i) {
        const QJsonValue entry = m_list.at(i);
        // Without the contains() test an entry lacking a code would read as 0 and match a current
        // code of 0.
        if (entry.isObject() && entry.toObject().contains(CODE_KEY)
            && entry.toObject().value(CODE_KEY).toInt() == m_current)
            return i;
    }
    return -1;
}

std::optional<int> CodeChoice::codeAt(int index) const
{
    if (index < 0 || index >= m_list.size())
        return std::nullopt;
    // An entry that is not an object becomes an empty one here and leaves at the next test.
    const QJsonObject entry = m_list.at(index).toObject();
    if (!entry.contains(CODE_KEY))
        return std::nullopt;
    return entry.value(CODE_KEY).toInt();
}

} // namespace qml::settings
