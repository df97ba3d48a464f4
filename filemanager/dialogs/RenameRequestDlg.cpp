/*
 * Sets up the name dialog from its ui form: the validator guards the field, a refusal shows the
 * tooltip, and the two buttons end the dialog. The caller reads text() afterwards.
 */
#include "filemanager/dialogs/RenameRequestDlg.h"

#include "filemanager/dialogs/InvalidNameToolTip.h"
#include "filemanager/dialogs/ItemNameValidators.h"

#include "ui_RenameRequestDlg.h"

RenameRequestDlg::RenameRequestDlg(const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::RenameRequestDlg>())
{
    ui->setupUi(this);
    setWindowTitle(title);
    auto* validator = new FileNameValidator(ui->inputLineEdit);
    ui->inputLineEdit->setValidator(validator);
    connect(validator, &FileNameValidator::invalidCharactersFound, this, [this, validator] {
        // The message can be built once, since every FileNameValidator reports the same
        // characters.
        static const QString message = tr("The name must not contain the following characters:")
                                       + QLatin1Char('\n') + validator->invalidCharactersInfo();
        showInvalidNameToolTip(ui->inputLineEdit, message);
    });
    if (!text.isEmpty()) {
        ui->inputLineEdit->setText(text);
        ui->inputLineEdit->selectAll();
        ui->inputLineEdit->setFocus();
    }
    // Enter in the field triggers OK; without auto-default, Cancel doesn't become the default
    // button when it gets the focus.
    ui->applyButton->setAutoDefault(true);
    ui->applyButton->setDefault(true);
    ui->cancelButton->setAutoDefault(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

RenameRequestDlg::~RenameRequestDlg() = default;

QString RenameRequestDlg::text() const
{
    return ui->inputLineEdit->text();
}

// Connected by its name in setupUi, like the Cancel slot.
void RenameRequestDlg::on_applyButton_clicked()
{
    accept();
}

void RenameRequestDlg::on_cancelButton_clicked()
{
    reject();
}
