#pragma once

#include <QFrame>
#include <QMetaObject>
#include <QPointer>

#include <memory>

class IItemNameValidator;

namespace Ui {
class FileManagerConfirmDlgEditNameFrame;
}

// The question dialog's name field with its label. The field refuses the
// characters its validator names and shows them in a tooltip below itself.
// GUI thread only.
class FileManagerConfirmDlgEditNameFrame : public QFrame
{
    Q_OBJECT
public:
    explicit FileManagerConfirmDlgEditNameFrame(QWidget* parent = nullptr);
    ~FileManagerConfirmDlgEditNameFrame() override;

    // Takes the validator (the frame becomes its parent; an earlier one is
    // deleted later). An empty label keeps "Enter new name:"; a text is put
    // in the field, selected and focused.
    void setEditName(const QString& label, const QString& text, IItemNameValidator* validator);
    QString editName() const;

private:
    void showInvalidName();

    std::unique_ptr<Ui::FileManagerConfirmDlgEditNameFrame> ui;
    QPointer<IItemNameValidator> m_validator;
    QMetaObject::Connection m_invalidFound;
};
