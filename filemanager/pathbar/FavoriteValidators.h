#pragma once

#include <QStringList>
#include <QValidator>

#include <set>

// Validators of the favourite dialog's fields. Both accept every input (the
// user may type freely) and report through their signal whether the field
// can be saved. GUI thread only.

// An alias is valid when it is not empty and not the alias of another
// favourite; the alias of the favourite being edited stays valid. Only the
// first line of a pasted text counts.
class AliasValidator : public QValidator
{
    Q_OBJECT
public:
    AliasValidator(const QStringList& aliases, const QString& oldAlias);

    State validate(QString& input, int& pos) const override;

signals:
    void validated(bool valid, bool empty = false) const;

private:
    mutable bool m_valid = false;
    std::set<QString> m_aliases;
    QString m_oldAlias;
};

// A path is valid when it is not empty.
class EmptyPathValidator : public QValidator
{
    Q_OBJECT
public:
    EmptyPathValidator() = default;

    State validate(QString& input, int& pos) const override;

signals:
    void validated(bool valid) const;

private:
    mutable bool m_valid = false;
};
