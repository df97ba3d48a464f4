#pragma once

#include "widgets/confirm/ConfirmDlg.h"

// Every question of the file manager window and its transfer manager: the
// confirmation dialog with the window's own button sets, a path frame (one
// path, or a source and a destination) and a name field. Each frame kind is
// unique in a dialog: a second one replaces the first. Content positions of
// the callers: 0 description, 1 path frame, 2 name field. GUI thread only.
class FileManagerConfirmDlg : public ConfirmDlg
{
public:
    static constexpr ContentOrder pathFrameOrder = 1;
    static constexpr ContentOrder editNameOrder = 2;

    static const char* const btnTextOverwrite;
    static const char* const btnTextKeepBoth;
    static const char* const btnTextCreate;
    static const char* const btnTextRename;
    static const char* const btnTextAdd;

    static const Buttons buttonsOverwriteSkipCancel;
    static const Buttons buttonsOverwriteKeepBothSkipCancel;
    static const Buttons buttonsOverwriteCancel;
    static const Buttons buttonsOverwriteKeepBothCancel;
    static const Buttons buttonsCancelCreate;
    static const Buttons buttonsCancelRename;
    static const Buttons buttonsAddCancel;

    explicit FileManagerConfirmDlg(const QString& title, QWidget* parent = nullptr);

    // "From:" `from`; "To:" `to`, a row hidden when `to` is empty.
    void setFromToPaths(const QString& from, const QString& to, int position = pathFrameOrder);
    // One path, with the label "Path:" or without a label.
    void setPath(const QString& path, bool showLabel, int position = pathFrameOrder);
    // A name field refusing "/"; an empty label keeps the default one.
    void setEditName(const QString& label, const QString& text, int position = editNameOrder);
    // The text of the name field, or empty without one.
    QString editName() const;
};
