/*
 * Connects the name field to an exchangeable validator: setEditName installs one, and each refusal
 * it signals leads to showInvalidName, which puts the refused characters in a tooltip.
 */
#include "filemanager/dialogs/FileManagerConfirmDlgEditNameFrame.h"

#include "filemanager/dialogs/InvalidNameToolTip.h"
#include "filemanager/dialogs/ItemNameValidators.h"

#include "ui_FileManagerConfirmDlgEditNameFrame.h"

FileManagerConfirmDlgEditNameFrame::FileManagerConfirmDlgEditNameFrame(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::FileManagerConfirmDlgEditNameFrame>())
{
    ui->setupUi(this);
}

FileManagerConfirmDlgEditNameFrame::~FileManagerConfirmDlgEditNameFrame() = default;

void FileManagerConfirmDlgEditNameFrame::setEditName(const QString& label, const QString& text,
                                                     IItemNameValidator* validator)
{
    if (m_validator) {
        // The old validator lives on until the event loop deletes it, so its connection is cut
        // first. Each call needs a new validator, as passing the current one again would schedule
        // it for deletion.
        disconnect(m_invalidFound);
        m_validator->deleteLater();
    }
    m_validator = validator;
    if (validator)
        validator->setParent(this);
    if (!label.isEmpty())
        ui->nameText->setText(label);
    ui->nameEdit->setText(text);
    ui->nameEdit->setValidator(validator);
    if (validator)
        m_invalidFound = connect(validator, &IItemNameValidator::invalidCharactersFound, this,
                                 &FileManagerConfirmDlgEditNameFrame::showInvalidName);
    // Without a text there is nothing to select, and the focus stays where it was.
    if (!text.isEmpty()) {
        ui->nameEdit->selectAll();
        ui->nameEdit->setFocus();
    }
}

QString FileManagerConfirmDlgEditNameFrame::editName() const
{
    return ui->nameEdit->text();
}

void FileManagerConfirmDlgEditNameFrame::showInvalidName()
{
    // m_validator is a QPointer and is null without a validator, which leaves the list of
    // characters empty.
    static const QString text = tr("The name must not contain the following characters:") + QLatin1Char('\n')
                                + (m_validator ? m_validator->invalidCharactersInfo() : QString());
    showInvalidNameToolTip(ui->nameEdit, text);
}
