/*
 * Wraps two rows of the ui form, each a label and an eliding path, behind plain setters and
 * getters. Labels and paths are shown or hidden separately, so a caller that wants a whole row
 * gone hides both.
 */
#include "filemanager/dialogs/FileManagerConfirmDlgPathFrame.h"

#include "transfer/TransferHelpers.h"

#include "ui_FileManagerConfirmDlgPathFrame.h"

namespace {
constexpr int kToolTipWidth = 100;
} // namespace

FileManagerConfirmDlgPathFrame::FileManagerConfirmDlgPathFrame(QWidget* parent)
    : QFrame(parent)
    , ui(std::make_unique<Ui::FileManagerConfirmDlgPathFrame>())
{
    ui->setupUi(this);
}

FileManagerConfirmDlgPathFrame::~FileManagerConfirmDlgPathFrame() = default;

void FileManagerConfirmDlgPathFrame::setFromPath(const QString& path)
{
    ui->fromPath->setText(path);
}

QString FileManagerConfirmDlgPathFrame::fromPath() const
{
    // Reads fullText, because text() would return the elided form, which is no usable path.
    return ui->fromPath->fullText();
}

void FileManagerConfirmDlgPathFrame::setToPath(const QString& path)
{
    ui->toPath->setText(path);
}

QString FileManagerConfirmDlgPathFrame::toPath() const
{
    return ui->toPath->fullText();
}

void FileManagerConfirmDlgPathFrame::setFromLabel(const QString& text)
{
    ui->fromText->setText(text);
    // The tooltip holds the whole label text, broken into lines so that a long one doesn't become
    // a single very wide line.
    ui->fromText->setToolTip(sliceToFit(text, kToolTipWidth));
}

void FileManagerConfirmDlgPathFrame::setToLabel(const QString& text)
{
    ui->toText->setText(text);
    ui->toText->setToolTip(sliceToFit(text, kToolTipWidth));
}

// Affects the path alone; its label has its own switch.
void FileManagerConfirmDlgPathFrame::setFromPathVisibility(bool visible)
{
    ui->fromPath->setVisible(visible);
}

void FileManagerConfirmDlgPathFrame::setToPathVisibility(bool visible)
{
    ui->toPath->setVisible(visible);
}

void FileManagerConfirmDlgPathFrame::setFromLabelVisibility(bool visible)
{
    ui->fromText->setVisible(visible);
}

void FileManagerConfirmDlgPathFrame::setToLabelVisibility(bool visible)
{
    ui->toText->setVisible(visible);
}
