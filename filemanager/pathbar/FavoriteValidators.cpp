/*
 * Judges the alias and the path on each validate call and reports by signal; m_valid holds the
 * last verdict, so a run of valid inputs emits once while invalid input emits every time.
 */
#include "filemanager/pathbar/FavoriteValidators.h"

AliasValidator::AliasValidator(const QStringList& aliases, const QString& oldAlias)
    : m_aliases(aliases.begin(), aliases.end())
    , m_oldAlias(oldAlias)
{
}

QValidator::State AliasValidator::validate(QString& input, int&) const
{
    const int lineBreak = input.indexOf(QLatin1Char('\n'));
    if (lineBreak > 0)
        input.truncate(lineBreak);
    if (input.isEmpty()) {
        m_valid = false;
        emit validated(false, true);
    } else if (input == m_oldAlias || !m_aliases.count(input)) {
        if (!m_valid) {
            m_valid = true;
            emit validated(true, false);
        }
    } else {
        m_valid = false;
        emit validated(false, false);
    }
    return Acceptable;
}

QValidator::State EmptyPathValidator::validate(QString& input, int&) const
{
    if (!input.isEmpty()) {
        if (!m_valid) {
            m_valid = true;
            emit validated(true);
        }
    } else {
        m_valid = false;
        emit validated(false);
    }
    return Acceptable;
}
