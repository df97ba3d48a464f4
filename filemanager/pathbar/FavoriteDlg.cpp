/*
 * Dresses the generated form for adding or editing and turns its three buttons into result codes.
 * A caller sets alias and path, runs the dialog and reads alias() back when the code is
 * ResultSave. Nothing is stored or judged here: enableSaveButton and setWrongAliasText let the
 * outside show its verdict on the alias.
 */
#include "filemanager/pathbar/FavoriteDlg.h"

#include "ui_FavoriteDlg.h"

#include <QApplication>

FavoriteDlg::FavoriteDlg(ViewType type, QValidator* aliasValidator, QValidator*, bool local, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FavoriteDlg>())
{
    ui->setupUi(this);
    setModal(true);
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->aliasName->setValidator(aliasValidator);
    ui->linkLabel->setText(local ? tr("Local Path") : tr("Remote Path"));
    ui->linkPath->setEnabled(false);
    ui->action1->setAutoDefault(false);
    ui->action2->setAutoDefault(false);
    // With auto-default off on the other two buttons, Return in the alias field presses action3,
    // and does nothing while that button is disabled.
    ui->action3->setAutoDefault(true);
    ui->action3->setDefault(true);
    if (type == Add) {
        setWindowTitle(tr("Add To Favorite"));
        ui->action1->hide();
        ui->action3->setText(tr("Add To Favorite"));
        ui->action3->setMinimumWidth(150);
    } else {
        setWindowTitle(tr("Edit Favorite"));
    }
}

FavoriteDlg::~FavoriteDlg() = default;

void FavoriteDlg::setAlias(const QString& alias)
{
    ui->aliasName->setText(alias);
}

QString FavoriteDlg::alias() const
{
    return ui->aliasName->text();
}

void FavoriteDlg::setPath(const QString& path)
{
    ui->linkPath->setText(path);
}

QString FavoriteDlg::path() const
{
    return ui->linkPath->text();
}

void FavoriteDlg::enableSaveButton(bool enabled)
{
    ui->action3->setEnabled(enabled);
}

void FavoriteDlg::setWrongAliasText(const QString& text)
{
    ui->wrongAliasText->setText(text);
}

// setupUi connects these slots by object name, so renaming a button or a slot cuts the link
// without a compile error.
void FavoriteDlg::on_action1_clicked()
{
    done(ResultDelete);
}

void FavoriteDlg::on_action2_clicked()
{
    done(ResultCancel);
}

void FavoriteDlg::on_action3_clicked()
{
    done(ResultSave);
}
