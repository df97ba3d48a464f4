/*
 * Defines the button sets of the file manager's questions and fills the dialog's content with path
 * and name frames. Each setter builds a new frame under the content container, configures it and
 * hands it over with addUniqueItem at the given position. After the dialog has run, editName reads
 * the typed name back from the frame found by its type. The button sets are built during static
 * initialisation from the constants above them, so the order of definitions matters.
 */
#include "filemanager/dialogs/FileManagerConfirmDlg.h"

#include "filemanager/dialogs/FileManagerConfirmDlgEditNameFrame.h"
#include "filemanager/dialogs/FileManagerConfirmDlgPathFrame.h"
#include "filemanager/dialogs/ItemNameValidators.h"
#include "widgets/confirm/ConfirmDlgContent.h"

#include <QCoreApplication>

// QT_TRANSLATE_NOOP only marks the text for translation under the context "ConfirmDlg"; the
// pointer still holds the English source text.
const char* const FileManagerConfirmDlg::btnTextOverwrite = QT_TRANSLATE_NOOP("ConfirmDlg", "Overwrite");
const char* const FileManagerConfirmDlg::btnTextKeepBoth = QT_TRANSLATE_NOOP("ConfirmDlg", "Keep both");
const char* const FileManagerConfirmDlg::btnTextCreate = QT_TRANSLATE_NOOP("ConfirmDlg", "Create");
const char* const FileManagerConfirmDlg::btnTextRename = QT_TRANSLATE_NOOP("ConfirmDlg", "Rename");
const char* const FileManagerConfirmDlg::btnTextAdd = QT_TRANSLATE_NOOP("ConfirmDlg", "Add");

namespace {

const ConfirmDlg::ButtonInfo kHidden{ConfirmDlg::ActionNone, QString()};

// Stores the source text untranslated: these slots are built before main, when no translator can
// be installed yet.
ConfirmDlg::ButtonInfo buttonSlot(ConfirmDlg::Action action, const char* text)
{
    return {action, QString::fromLatin1(text)};
}

// These constants must stay above the button sets, which copy them during initialisation in the
// order of this file.
const ConfirmDlg::ButtonInfo kCancel = buttonSlot(ConfirmDlg::ActionCancel, ConfirmDlg::btnTextCancel);
const ConfirmDlg::ButtonInfo kSkip = buttonSlot(ConfirmDlg::ActionSkip, ConfirmDlg::btnTextSkip);
const ConfirmDlg::ButtonInfo kOverwrite = buttonSlot(ConfirmDlg::ActionPrimary, FileManagerConfirmDlg::btnTextOverwrite);
const ConfirmDlg::ButtonInfo kKeepBoth = buttonSlot(ConfirmDlg::ActionSecondary, FileManagerConfirmDlg::btnTextKeepBoth);

} // namespace

// Each set fills four slots; those it doesn't need come last as kHidden.
const ConfirmDlg::Buttons FileManagerConfirmDlg::buttonsOverwriteSkipCancel{
    {kCancel, kSkip, kOverwrite, kHidden}, ActionCancel};
const ConfirmDlg::Buttons FileManagerConfirmDlg::buttonsOverwriteKeepBothSkipCancel{
    {kCancel, kSkip, kKeepBoth, kOverwrite}, ActionCancel};
const ConfirmDlg::Buttons FileManagerConfirmDlg::buttonsOverwriteCancel{
    {kCancel, kOverwrite, kHidden, kHidden}, ActionCancel};
const ConfirmDlg::Buttons FileManagerConfirmDlg::buttonsOverwriteKeepBothCancel{
    {kCancel, kKeepBoth, kOverwrite, kHidden}, ActionCancel};
const ConfirmDlg::Buttons FileManagerConfirmDlg::buttonsCancelCreate{
    {buttonSlot(ActionPrimary, btnTextCreate), kCancel, kHidden, kHidden}, ActionPrimary};
const ConfirmDlg::Buttons FileManagerConfirmDlg::buttonsCancelRename{
    {buttonSlot(ActionPrimary, btnTextRename), kCancel, kHidden, kHidden}, ActionPrimary};
const ConfirmDlg::Buttons FileManagerConfirmDlg::buttonsAddCancel{
    {kCancel, buttonSlot(ActionPrimary, btnTextAdd), kHidden, kHidden}, ActionCancel};

FileManagerConfirmDlg::FileManagerConfirmDlg(const QString& title, QWidget* parent) : ConfirmDlg(title, parent) {}

void FileManagerConfirmDlg::setFromToPaths(const QString& from, const QString& to, int position)
{
    auto* frame = new FileManagerConfirmDlgPathFrame(contentContainer());
    frame->setFromPath(from);
    frame->setToPath(to);
    // Hides the label together with the path, otherwise a lone "To:" would remain.
    if (to.isEmpty()) {
        frame->setToLabelVisibility(false);
        frame->setToPathVisibility(false);
    }
    contentContainer()->addUniqueItem(frame, position, true);
}

// Uses the same frame kind as setFromToPaths, so the later of the two calls decides what the
// dialog shows.
void FileManagerConfirmDlg::setPath(const QString& path, bool showLabel, int position)
{
    auto* frame = new FileManagerConfirmDlgPathFrame(contentContainer());
    frame->setFromPath(path);
    frame->setToLabelVisibility(false);
    frame->setToPathVisibility(false);
    if (showLabel)
        frame->setFromLabel(QCoreApplication::translate("ConfirmDlg", "Path:"));
    else
        frame->setFromLabelVisibility(false);
    contentContainer()->addUniqueItem(frame, position, true);
}

void FileManagerConfirmDlg::setEditName(const QString& label, const QString& text, int position)
{
    auto* frame = new FileManagerConfirmDlgEditNameFrame(contentContainer());
    // The validator is created without a parent because the frame adopts it.
    frame->setEditName(label, text, new FileManagerDlgItemNameValidator());
    contentContainer()->addUniqueItem(frame, position, true);
}

QString FileManagerConfirmDlg::editName() const
{
    const auto frames = contentContainer()->getItemsOfType<FileManagerConfirmDlgEditNameFrame>();
    // A missing field and a field left empty give the same result.
    return frames.empty() ? QString() : frames.front()->editName();
}
