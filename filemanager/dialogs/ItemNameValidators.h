#pragma once

#include <QRegularExpression>
#include <QValidator>

// Validators of item names typed by the user: a name holding "/" is refused
// at the keystroke or paste that would bring it in, and invalidCharactersFound
// is emitted so the field can show why. An empty name passes (its callers
// answer it). GUI thread only.

class IItemNameValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    // The refused characters as display text.
    virtual QString invalidCharactersInfo() const { return QString(); }

signals:
    void invalidCharactersFound() const;
};

// The validator of the question dialogs' name field.
class FileManagerDlgItemNameValidator : public IItemNameValidator
{
    Q_OBJECT
public:
    using IItemNameValidator::IItemNameValidator;

    State validate(QString& input, int& pos) const override;
    QString invalidCharactersInfo() const override;

private:
    static const QRegularExpression m_invalidCharacters;
};

// The validator of the file list's in-place rename and the stand-alone
// rename dialog.
class FileNameValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
    QString invalidCharactersInfo() const;

signals:
    void invalidCharactersFound() const;

private:
    static const QRegularExpression m_invalidCharacters;
};
