/*
 * Exercises the file manager's dialogs through their real widgets: which button returns which
 * action code, which path and name labels are on screen, how "/" is refused in names, and how long
 * texts are shortened. Tests that put new content into a dialog call settle before they look
 * widgets up by object name, so that replaced widgets are gone and the new ones laid out. A dialog
 * run with exec blocks, so its answer, a zero-delay click or a DialogAnswerer entry, is arranged
 * beforehand and arrives from inside exec's event loop.
 */
#include "filemanager/dialogs/ElidedLabel.h"
#include "filemanager/dialogs/FileManagerConfirmDlg.h"
#include "filemanager/dialogs/FileManagerConfirmDlgPathFrame.h"
#include "filemanager/dialogs/ItemNameValidators.h"
#include "filemanager/dialogs/RenameRequestDlg.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/TestMain.h"
#include "widgets/confirm/ConfirmDlgContent.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

using testsupport::DialogAnswerer;

// Lets a whole button set be stored in a QVariant, which the data table's "set" column and QFETCH
// need.
Q_DECLARE_METATYPE(ConfirmDlg::Buttons)

namespace {

struct Slot
{
    int action;
    QString text;
};

// The visible buttons, rightmost first, as the set's slots are numbered.
QList<QPushButton*> buttonsRightToLeft(ConfirmDlg& dialog)
{
    QList<QPushButton*> buttons;
    // The search is recursive, so nested buttons count too. isHidden reads the button's own flag,
    // not whether its parent is on screen.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (!button->isHidden())
            buttons << button;
    // Buttons may have different parents, so positions are compared only after mapping to the
    // dialog; a larger x sorts first.
    std::sort(buttons.begin(), buttons.end(),
              [&dialog](QPushButton* a, QPushButton* b) { return a->mapTo(&dialog, QPoint()).x() > b->mapTo(&dialog, QPoint()).x(); });
    return buttons;
}

// Lays the dialog's items out as exec would, after the replaced ones went.
void settle(ConfirmDlg& dialog)
{
    // No event loop runs between replacing content and this call, so pending deleteLater requests
    // are carried out here. Otherwise findChild could return a label of the replaced frame, which
    // has the same object name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog.finalizeDialogCreation();
    dialog.show();
}

// Searches at any depth and returns the first match, so after content was replaced the dialog has
// to be settled before a name is looked up.
QLabel* label(QWidget& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QString::fromLatin1(name));
}

} // namespace

class TestFileManagerDialogs : public QObject
{
    Q_OBJECT

private slots:
    void buttonSets_data()
    {
        // Texts and actions are paired by index. In the first row slot 0 is Cancel with 15, slot 1
        // Skip with 13 and slot 2 Overwrite with 11, so the screen reads Overwrite, Skip, Cancel
        // from left to right.
        QTest::addColumn<ConfirmDlg::Buttons>("set");
        QTest::addColumn<QStringList>("texts"); // slot 1 (rightmost) first
        QTest::addColumn<QList<int>>("actions");
        QTest::addColumn<QString>("defaultText");
        QTest::newRow("overwrite skip cancel") << FileManagerConfirmDlg::buttonsOverwriteSkipCancel
                                               << QStringList{"Cancel", "Skip", "Overwrite"} << QList<int>{15, 13, 11} << "Cancel";
        // The code belongs to the answer and not to the slot: Overwrite stays 11 although "Keep
        // both" moves it from slot 2 to slot 3.
        QTest::newRow("overwrite keep both skip cancel") << FileManagerConfirmDlg::buttonsOverwriteKeepBothSkipCancel
                                                         << QStringList{"Cancel", "Skip", "Keep both", "Overwrite"}
                                                         << QList<int>{15, 13, 16, 11} << "Cancel";
        QTest::newRow("overwrite cancel") << FileManagerConfirmDlg::buttonsOverwriteCancel
                                          << QStringList{"Cancel", "Overwrite"} << QList<int>{15, 11} << "Cancel";
        QTest::newRow("overwrite keep both cancel") << FileManagerConfirmDlg::buttonsOverwriteKeepBothCancel
                                                    << QStringList{"Cancel", "Keep both", "Overwrite"} << QList<int>{15, 16, 11}
                                                    << "Cancel";
        // Create and Rename put the confirming button rightmost and make it the default, the
        // reverse of the overwrite sets, where Cancel has both roles.
        QTest::newRow("create") << FileManagerConfirmDlg::buttonsCancelCreate << QStringList{"Create", "Cancel"}
                                << QList<int>{11, 15} << "Create";
        QTest::newRow("rename") << FileManagerConfirmDlg::buttonsCancelRename << QStringList{"Rename", "Cancel"}
                                << QList<int>{11, 15} << "Rename";
        // Add confirms with 11 like Create, yet keeps Cancel rightmost and as the default.
        QTest::newRow("add") << FileManagerConfirmDlg::buttonsAddCancel << QStringList{"Cancel", "Add"} << QList<int>{15, 11}
                             << "Cancel";
    }
    void buttonSets()
    {
        QFETCH(ConfirmDlg::Buttons, set);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, actions);
        QFETCH(QString, defaultText);
        // All four slots are checked, so unused ones must be ActionNone: for "create", with two
        // texts, that is slots 2 and 3.
        for (int slot = 0; slot < 4; ++slot) {
            if (slot < texts.size()) {
                QCOMPARE(set.buttons[size_t(slot)].text, texts[slot]);
                QCOMPARE(int(set.buttons[size_t(slot)].action), actions[slot]);
            } else {
                QCOMPARE(int(set.buttons[size_t(slot)].action), int(ConfirmDlg::ActionNone));
            }
        }
        // Shown: the same order on screen, the default, and each button's code.
        for (int slot = 0; slot < texts.size(); ++slot) {
            // A click ends exec, so each slot gets a fresh dialog; a three-button set runs through
            // three of them.
            FileManagerConfirmDlg dialog(QStringLiteral("File Transfer"));
            dialog.setButtons(set);
            // Shown before exec so that the buttons already have their final positions when they
            // are sorted by x.
            dialog.show();
            const QList<QPushButton*> shown = buttonsRightToLeft(dialog);
            QCOMPARE(shown.size(), texts.size());
            for (int i = 0; i < shown.size(); ++i) {
                QCOMPARE(shown[i]->text(), texts[i]);
                // Compared for every button, so the default one must have the flag and the others
                // must not.
                QCOMPARE(shown[i]->autoDefault(), texts[i] == defaultText);
            }
            // The timer can only fire once exec runs its event loop, so the click reaches a dialog
            // that is already waiting for its answer.
            QTimer::singleShot(0, shown[slot], &QPushButton::click);
            QCOMPARE(dialog.exec(), actions[slot]);
        }
    }

    // Puts four contents into one dialog in turn: a source path alone, a path without caption, a
    // path with caption, then both paths. Each must fully take the place of the one before.
    void pathFrames()
    {
        FileManagerConfirmDlg dialog(QStringLiteral("File Transfer"));
        // An empty target hides the whole "To" row; its labels still exist, which is why they can
        // be asked for their visibility.
        dialog.setFromToPaths(QStringLiteral("/a/b.txt"), QString());
        settle(dialog);
        QVERIFY(label(dialog, "fromText")->isVisible());
        QCOMPARE(label(dialog, "fromText")->text(), QStringLiteral("From:"));
        QVERIFY(!label(dialog, "toText")->isVisible());
        QVERIFY(!label(dialog, "toPath")->isVisible());

        dialog.setPath(QStringLiteral("/c/d"), false, 1);
        // Checked before settle: the container drops the old item at once, even while its widgets
        // still wait for deletion.
        QCOMPARE(dialog.contentContainer()->getAll().size(), size_t(1)); // the newest replaced the first
        settle(dialog);
        QVERIFY(!label(dialog, "fromText")->isVisible());
        // The full path is read from the property because the label's own text may be shortened to
        // fit its width.
        QCOMPARE(label(dialog, "fromPath")->property("fullText").toString(), QStringLiteral("/c/d"));

        dialog.setPath(QStringLiteral("/c/d"), true, 1);
        settle(dialog);
        // A second match would mean that a replaced frame outlived settle.
        QCOMPARE(dialog.findChildren<ElidedLabel*>("fromPath").size(), 1);
        QVERIFY(label(dialog, "fromText")->isVisible());
        QCOMPARE(label(dialog, "fromText")->text(), QStringLiteral("Path:"));
        QCOMPARE(label(dialog, "fromText")->toolTip(), QStringLiteral("Path:"));

        dialog.setFromToPaths(QStringLiteral("/from"), QStringLiteral("/to"));
        settle(dialog);
        QCOMPARE(dialog.contentContainer()->getAll().size(), size_t(1));
        QVERIFY(label(dialog, "toPath")->isVisible());
        QCOMPARE(label(dialog, "fromText")->text(), QStringLiteral("From:"));
        QCOMPARE(label(dialog, "toText")->text(), QStringLiteral("To:"));
        // With plain text a path containing something like "<b>" is shown literally and not
        // rendered as markup.
        for (const char* path : {"fromPath", "toPath"})
            QCOMPARE(label(dialog, path)->textFormat(), Qt::PlainText);
    }

    void nameField()
    {
        FileManagerConfirmDlg dialog(QStringLiteral("File Transfer"));
        // Without a name field the dialog reports an empty name.
        QCOMPARE(dialog.editName(), QString());
        // An empty caption falls back to the default "Enter new name:".
        dialog.setEditName(QString(), QString());
        settle(dialog);
        QCOMPARE(label(dialog, "nameText")->text(), QStringLiteral("Enter new name:"));
        auto* edit = dialog.findChild<QLineEdit*>("nameEdit");
        QVERIFY(edit->text().isEmpty());
        dialog.setEditName(QStringLiteral("Enter Name"), QStringLiteral("report.txt"));
        settle(dialog);
        QCOMPARE(dialog.contentContainer()->getAll().size(), size_t(1));
        // Looked up again because the first edit went away with its frame; the old pointer must
        // not be used after settle.
        edit = dialog.findChild<QLineEdit*>("nameEdit");
        QCOMPARE(label(dialog, "nameText")->text(), QStringLiteral("Enter Name"));
        // The given name is selected whole, so typing replaces it.
        QCOMPARE(edit->selectedText(), QStringLiteral("report.txt"));
        QCOMPARE(dialog.editName(), QStringLiteral("report.txt"));
    }

    // Typing or pasting "/" is refused with a tooltip; "\" and ":" pass.
    void slashIsRefused_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed") << "typed";
        QTest::newRow("pasted") << "pasted";
    }
    void slashIsRefused()
    {
        QFETCH(QString, how);
        FileManagerConfirmDlg dialog(QStringLiteral("File Transfer"));
        dialog.setEditName(QString(), QString());
        settle(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* edit = dialog.findChild<QLineEdit*>("nameEdit");
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("a\\b:c"));
        QCOMPARE(edit->text(), QStringLiteral("a\\b:c"));
        // Clears any tooltip left from before, so that the one found below was raised by the
        // refused input.
        QToolTip::hideText();
        if (how == "typed") {
            QTest::keyClicks(edit, QStringLiteral("/"));
        } else {
            // The paste is refused as a whole: neither "x" nor "y" gets in, and the text stays as
            // typed.
            QGuiApplication::clipboard()->setText(QStringLiteral("x/y"));
            edit->paste();
        }
        QCOMPARE(edit->text(), QStringLiteral("a\\b:c"));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("The name must not contain the following characters:\n/"));
    }

    void validatorsAgree_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("acceptable");
        // The validators judge characters only, so an empty name passes here.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("plain") << "report.txt" << true;
        QTest::newRow("backslash colon") << "a\\b:c" << true;
        QTest::newRow("slash") << "a/b" << false;
        // Characters with a meaning in regular expressions must count as ordinary ones.
        QTest::newRow("regex letters") << "a+b(1)*" << true;
    }
    void validatorsAgree()
    {
        QFETCH(QString, input);
        QFETCH(bool, acceptable);
        FileManagerDlgItemNameValidator dialogValidator;
        FileNameValidator listValidator;
        QSignalSpy refusedByDialog(&dialogValidator, &IItemNameValidator::invalidCharactersFound);
        QSignalSpy refusedByList(&listValidator, &FileNameValidator::invalidCharactersFound);
        int pos = 0;
        const QValidator::State expected = acceptable ? QValidator::Acceptable : QValidator::Invalid;
        QCOMPARE(dialogValidator.validate(input, pos), expected);
        QCOMPARE(listValidator.validate(input, pos), expected);
        // One refused input raises exactly one signal, an accepted one none; a repeated signal
        // would fail as well.
        QCOMPARE(refusedByDialog.size(), acceptable ? 0 : 1);
        QCOMPARE(refusedByList.size(), acceptable ? 0 : 1);
        QCOMPARE(dialogValidator.invalidCharactersInfo(), QStringLiteral("/"));
    }

    // The full text is kept: growing the label shows more of it again.
    void elidedLabelKeepsTheFullText()
    {
        // 11 + 60 + 8 = 79 characters, far too wide for the 120 pixels given below.
        const QString path = QStringLiteral("/home/user/") + QString(60, 'x') + QStringLiteral("/end.txt");
        QWidget window;
        auto* label = new ElidedLabel(&window);
        label->setText(path);
        window.show();
        label->resize(120, 20);
        const QString narrow = label->text();
        QVERIFY(narrow.size() < path.size());
        // Both ends survive and the ellipsis character (U+2026) stands between them, so the cut is
        // in the middle.
        QVERIFY(narrow.startsWith(QStringLiteral("/ho")));
        QVERIFY(narrow.endsWith(QStringLiteral(".txt")));
        QVERIFY(narrow.contains(QChar(0x2026)));
        label->resize(2000, 20);
        QCOMPARE(label->text(), path);
        QCOMPARE(label->fullText(), path);
        label->setText(QStringLiteral("/short"));
        QCOMPARE(label->text(), QStringLiteral("/short"));
    }

    void rowLabelToolTipIsSliced()
    {
        FileManagerConfirmDlgPathFrame frame;
        frame.setToLabel(QString(250, 'l'));
        // The tooltip is broken after every 100 characters: 250 give lines of 100, 100 and 50,
        // while the label's text stays in one piece.
        const QStringList lines = label(frame, "toText")->toolTip().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].size(), 100);
        QCOMPARE(lines[1].size(), 100);
        QCOMPARE(lines[2].size(), 50);
        QCOMPARE(label(frame, "toText")->text(), QString(250, 'l'));
        frame.setFromPath(QStringLiteral("/x"));
        QCOMPARE(frame.fromPath(), QStringLiteral("/x"));
    }

    void renameRequestDialog()
    {
        DialogAnswerer answerer;
        // The answer fills the input with "new/name" and then clicks OK.
        answerer.answer(QStringLiteral("OK"), {{"inputLineEdit", "new/name"}});
        RenameRequestDlg dialog(QStringLiteral("Rename"), QStringLiteral("old"));
        QCOMPARE(dialog.text(), QStringLiteral("old"));
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(answerer.last().title, QStringLiteral("Rename"));
        // The answerer records the field as the dialog first showed it, hence "old" and not the
        // text it entered.
        QCOMPARE(answerer.last().fields.value("inputLineEdit"), QStringLiteral("old"));
        QCOMPARE(answerer.last().defaultButton, QStringLiteral("OK"));
        // The pasted name held "/": refused whole.
        QCOMPARE(dialog.text(), QStringLiteral("old"));

        answerer.answer(QStringLiteral("Cancel"));
        RenameRequestDlg second(QStringLiteral("Rename"), QString());
        QCOMPARE(second.exec(), int(QDialog::Rejected));
    }
};

// A class with Q_OBJECT in a source file needs its moc output included after the class definition.
KV_TEST_MAIN(TestFileManagerDialogs)
#include "tst_filemanagerdialogs.moc"
