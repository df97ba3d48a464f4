/*
 * Builds the fixed-size busy window from its ui form and ends it with 0.
 */
#include "filemanager/deletion/MultipleItemsDeletionDlg.h"

#include "ui_MultipleItemsDeletionDlg.h"

MultipleItemsDeletionDlg::MultipleItemsDeletionDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::MultipleItemsDeletionDlg>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(563, 280);
}

MultipleItemsDeletionDlg::~MultipleItemsDeletionDlg() = default;

// setupUi connects this slot by its name, so it must match action1.
void MultipleItemsDeletionDlg::on_action1_clicked()
{
    done(0);
}
