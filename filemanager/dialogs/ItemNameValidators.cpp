/*
 * Both validators search the input for the same refused text and signal before they answer
 * Invalid, on which a line edit drops the change.
 */
#include "filemanager/dialogs/ItemNameValidators.h"

namespace {

// Must stay above the two expressions, which are built from it during static initialisation.
const QString kInvalidCharacters = QStringLiteral("/");

QRegularExpression invalidCharactersExpression()
{
    // Escaping makes the text match literally, as one sequence and not as a set of characters.
    return QRegularExpression(QRegularExpression::escape(kInvalidCharacters));
}

} // namespace

const QRegularExpression FileManagerDlgItemNameValidator::m_invalidCharacters = invalidCharactersExpression();
const QRegularExpression FileNameValidator::m_invalidCharacters = invalidCharactersExpression();

QValidator::State FileManagerDlgItemNameValidator::validate(QString& input, int&) const
{
    if (!m_invalidCharacters.match(input).hasMatch())
        return Acceptable;
    emit invalidCharactersFound();
    return Invalid;
}

QString FileManagerDlgItemNameValidator::invalidCharactersInfo() const
{
    return kInvalidCharacters;
}

QValidator::State FileNameValidator::validate(QString& input, int&) const
{
    if (!m_invalidCharacters.match(input).hasMatch())
        return Acceptable;
    emit invalidCharactersFound();
    return Invalid;
}

QString FileNameValidator::invalidCharactersInfo() const
{
    return kInvalidCharacters;
}
