#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/model/FilesTableView.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "filemanager/panel/SessionButtonStyle.h"
#include "filemanager/pathbar/FavoritesComboBox.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/TestMain.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

using remote::filesys::File;
using remote::filesys::FileList;
using testsupport::DialogAnswerer;

namespace {

// The window around a panel: records the keys the panel passes on.
class Window : public QWidget
{
public:
    QList<int> passedOn;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The presses of the modifiers themselves are not the keys under test.
        if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Shift)
            passedOn << event->key();
    }
};

// A panel showing "..", three folders and `files` files.
struct Fixture
{
    explicit Fixture(int files = 4, bool withModel = true)
    {
        auto* layout = new QVBoxLayout(&window);
        panel = new FilesManagerPanel(FilesManagerPanel::Local, QString(), &window);
        layout->addWidget(panel);
        FileList list;
        for (const char* name : {"docs", "music", "photos"}) {
            File folder;
            folder.name = QString::fromLatin1(name);
            folder.flags = File::FLAG_DIRECTORY;
            list.push_back(folder);
        }
        for (int i = 0; i < files; ++i) {
            File file;
            file.name = QStringLiteral("file%1.txt").arg(i, 3, 10, QLatin1Char('0'));
            file.size = 100 + i;
            list.push_back(file);
        }
        model.setFilesData(list, false);
        if (withModel)
            panel->setViewModel(&proxy);
        window.resize(700, 500);
        window.show();
        view = panel->findChild<FilesTableView*>("filesView");
    }

    int rowOf(const QString& name) const
    {
        for (int row = 0; row < proxy.rowCount(); ++row)
            if (proxy.index(row, 0).data().toString() == name)
                return row;
        return -1;
    }

    Window window;
    FilesManagerPanel* panel = nullptr;
    FileExplorerDataModel model;
    FileExplorerFilterModel proxy{&model};
    FilesTableView* view = nullptr;
};

QToolButton* button(FilesManagerPanel* panel, const char* name)
{
    return panel->findChild<QToolButton*>(QString::fromLatin1(name));
}

} // namespace

class TestFilesPanel : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QString>("current"); // name of the current row
        QTest::addColumn<int>("selected");    // rows selected before the key
        QTest::addColumn<bool>("deleteEnabled");
        QTest::addColumn<QString>("signal");  // expected signal, or empty
        QTest::addColumn<bool>("passedOn");
        QTest::addColumn<int>("selectedAfter");

        const int a = Qt::Key_A;
        const int ctrl = Qt::ControlModifier;
        const int none = Qt::NoModifier;
        QTest::newRow("ctrl+a focused") << a << ctrl << true << "docs" << 1 << true << "" << false << 8;
        QTest::newRow("ctrl+a unfocused") << a << ctrl << false << "docs" << 1 << true << "" << true << 1;
        QTest::newRow("ctrl+shift+a") << a << int(Qt::ControlModifier | Qt::ShiftModifier) << true << "docs" << 1 << true << ""
                                      << true << 1;
        QTest::newRow("ctrl+c") << int(Qt::Key_C) << ctrl << true << "docs" << 1 << true << "copy" << false << 1;
        QTest::newRow("ctrl+v") << int(Qt::Key_V) << ctrl << true << "docs" << 1 << true << "paste" << false << 1;
        QTest::newRow("escape keeps the current row") << int(Qt::Key_Escape) << none << true << "music" << 3 << true << ""
                                                     << false << 1;
        QTest::newRow("escape without selection") << int(Qt::Key_Escape) << none << true << "music" << 0 << true << ""
                                                  << true << 0;
        QTest::newRow("backspace goes up") << int(Qt::Key_Backspace) << none << true << "docs" << 1 << true << "up" << false
                                           << 1;
        QTest::newRow("backspace unfocused") << int(Qt::Key_Backspace) << none << false << "docs" << 1 << true << "" << true
                                             << 1;
        QTest::newRow("return on a folder") << int(Qt::Key_Return) << none << true << "photos" << 1 << true << "dir:photos"
                                            << false << 1;
        QTest::newRow("enter on a folder") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << "music" << 1 << true
                                           << "dir:music" << false << 1;
        QTest::newRow("return on a file") << int(Qt::Key_Return) << none << true << "file001.txt" << 1 << true << "" << false
                                          << 1;
        QTest::newRow("delete") << int(Qt::Key_Delete) << none << true << "file001.txt" << 1 << true << "delete" << false << 1;
        QTest::newRow("delete without the action") << int(Qt::Key_Delete) << none << true << "file001.txt" << 1 << false << ""
                                                   << true << 1;
        QTest::newRow("delete without selection") << int(Qt::Key_Delete) << none << true << "file001.txt" << 0 << true << ""
                                                  << true << 0;
        QTest::newRow("f4 unfocused") << int(Qt::Key_F4) << none << false << "docs" << 1 << true << "combo" << false << 1;
        QTest::newRow("f5 unfocused") << int(Qt::Key_F5) << none << false << "docs" << 1 << true << "refresh" << false << 1;
        QTest::newRow("other key") << int(Qt::Key_Q) << none << true << "docs" << 1 << true << "" << true << 1;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, focused);
        QFETCH(QString, current);
        QFETCH(int, selected);
        QFETCH(bool, deleteEnabled);
        QFETCH(QString, signal);
        QFETCH(bool, passedOn);
        QFETCH(int, selectedAfter);

        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        const int row = f.rowOf(current);
        QVERIFY(row >= 0);
        f.panel->setCurrent(f.proxy.index(row, 0), false);
        QList<QModelIndex> rows;
        for (int i = 0; i < selected; ++i)
            rows << f.proxy.index((row + i) % f.proxy.rowCount(), 0);
        f.panel->setSelection(rows);
        f.panel->enableDelete(deleteEnabled);
        if (focused)
            f.panel->setFocusOnView();
        else
            button(f.panel, "updateButton")->setFocus();
        QTRY_COMPARE(f.panel->hasFilesViewFocus(), focused);

        QStringList emitted;
        connect(f.panel, &FilesManagerPanel::sigFilesCopy, [&] { emitted << "copy"; });
        connect(f.panel, &FilesManagerPanel::sigFilesPaste, [&] { emitted << "paste"; });
        connect(f.panel, &FilesManagerPanel::sigGoUp, [&] { emitted << "up"; });
        connect(f.panel, &FilesManagerPanel::sigDelete, [&] { emitted << "delete"; });
        connect(f.panel, &FilesManagerPanel::sigRefresh, [&] { emitted << "refresh"; });
        connect(f.panel, &FilesManagerPanel::sigGoToDir, [&](const QString& name) { emitted << "dir:" + name; });

        // As the panel sees it: the keys its children pass on.
        QTest::keyClick(f.panel, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        if (signal == QLatin1String("combo"))
            QTRY_VERIFY(f.panel->findChild<FavoritesComboBox*>("cmbDisks")->hasFocus());
        else
            QCOMPARE(emitted, signal.isEmpty() ? QStringList() : QStringList{signal});
        QCOMPARE(!f.window.passedOn.isEmpty(), passedOn);
        QCOMPARE(f.panel->selectedRows().size(), selectedAfter);
        if (key == Qt::Key_Escape && selectedAfter == 1)
            QCOMPARE(f.panel->selectedRows().front().row(), row);
    }

    void keysWithoutAModelAreSwallowed()
    {
        Fixture f(4, false);
        QSignalSpy refreshes(f.panel, &FilesManagerPanel::sigRefresh);
        for (int key : {int(Qt::Key_F5), int(Qt::Key_Backspace), int(Qt::Key_Q), int(Qt::Key_Escape)})
            QTest::keyClick(f.panel, Qt::Key(key));
        QCOMPARE(refreshes.size(), 0);
        QVERIFY(f.window.passedOn.isEmpty());
    }

    // Copy and paste in the list reach the panel, which turns them into transfers.
    void copyAndPasteFromTheList()
    {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.panel->setFocusOnView();
        QSignalSpy copies(f.panel, &FilesManagerPanel::sigFilesCopy);
        QSignalSpy pastes(f.panel, &FilesManagerPanel::sigFilesPaste);
        QTest::keyClick(f.view, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(f.view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(pastes.size(), 1);
    }

    void doubleClickOpensFoldersOnly()
    {
        Fixture f;
        QSignalSpy dirs(f.panel, &FilesManagerPanel::sigGoToDir);
        QMetaObject::invokeMethod(f.panel, "on_filesView_doubleClicked", Q_ARG(QModelIndex, f.proxy.index(f.rowOf("file002.txt"), 1)));
        QCOMPARE(dirs.size(), 0);
        QMetaObject::invokeMethod(f.panel, "on_filesView_doubleClicked", Q_ARG(QModelIndex, f.proxy.index(f.rowOf("music"), 1)));
        QCOMPARE(dirs.size(), 1);
        QCOMPARE(dirs.front().front().toString(), QStringLiteral("music"));
    }

    // Names that come from the peer are shown as they are, never as markup.
    void peerTextsArePlain()
    {
        Fixture f;
        f.panel->setMachineName(QStringLiteral("<b>PC</b>"));
        f.panel->setSelectionInfoText(QStringLiteral("<i>1</i>"));
        for (const char* name : {"computerName", "selectionInfo"}) {
            auto* shown = f.panel->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(shown, name);
            QCOMPARE(shown->textFormat(), Qt::PlainText);
        }
    }

    void setSelectionAddsRuns()
    {
        Fixture f;
        f.panel->setSelection({f.proxy.index(0, 0)});
        QSignalSpy selections(f.view->selectionModel(), &QItemSelectionModel::selectionChanged);
        f.panel->setSelection({f.proxy.index(5, 0), f.proxy.index(1, 0), f.proxy.index(2, 0), f.proxy.index(3, 0),
                               f.proxy.index(7, 0)});
        QCOMPARE(selections.size(), 1);
        const QItemSelection added = selections.front().front().value<QItemSelection>();
        QCOMPARE(added.size(), 3);
        QList<QPair<int, int>> ranges;
        for (const QItemSelectionRange& range : added) {
            ranges << qMakePair(range.top(), range.bottom());
            QCOMPARE(range.left(), 0);
            QCOMPARE(range.right(), 2);
        }
        std::sort(ranges.begin(), ranges.end());
        QCOMPARE(ranges, (QList<QPair<int, int>>{{1, 3}, {5, 5}, {7, 7}}));
        QCOMPARE(f.panel->selectedRows().size(), 6);
        // Select all leaves one range, so later reads of the selection stay
        // quick in long lists.
        f.panel->selectAll();
        QCOMPARE(f.view->selectionModel()->selection().size(), 1);
        QCOMPARE(f.panel->selectedRows().size(), f.proxy.rowCount());
    }

    void newFolderNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("message");
        QTest::newRow("trimmed") << "  x " << "Create" << "x" << "";
        QTest::newRow("blanks") << "   " << "Create" << "" << "Please input new folder's name.";
        QTest::newRow("cancelled") << "y" << "Cancel" << "" << "";
    }
    void newFolderNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, made);
        QFETCH(QString, message);
        Fixture f;
        DialogAnswerer answerer;
        answerer.answer(answer, {{"nameEdit", typed}});
        if (!message.isEmpty())
            answerer.answer(QStringLiteral("Ok"));
        QSignalSpy folders(f.panel, &FilesManagerPanel::sigMakeDir);
        button(f.panel, "mkDirButton")->click();
        const DialogAnswerer::Seen question = answerer.seen().front();
        QCOMPARE(question.title, QStringLiteral("File Transfer"));
        QCOMPARE(question.header, QStringLiteral("Create Folder"));
        QCOMPARE(question.labels.value("nameText"), QStringLiteral("Enter Folder Name"));
        QCOMPARE(question.defaultButton, QStringLiteral("Create"));
        QCOMPARE(folders.size(), made.isEmpty() ? 0 : 1);
        if (!made.isEmpty())
            QCOMPARE(folders.front().front().toString(), made);
        QCOMPARE(answerer.seen().size(), message.isEmpty() ? 1 : 2);
        if (!message.isEmpty())
            QCOMPARE(answerer.last().description, message);
    }

    void renameNames_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("other case") << "docs" << "Docs" << "Docs" << 1;
        QTest::newRow("same with blanks") << "docs" << "  docs  " << "" << 1;
        QTest::newRow("new name") << "file000.txt" << "report.txt" << "report.txt" << 1;
        QTest::newRow("blank") << "docs" << "  " << "" << 2;
        QTest::newRow("parent entry has no rename") << ".." << "x" << "" << 0;
    }
    void renameNames()
    {
        QFETCH(QString, current);
        QFETCH(QString, typed);
        QFETCH(QString, renamed);
        QFETCH(int, dialogs);
        Fixture f;
        f.panel->setCurrent(f.proxy.index(f.rowOf(current), 0), false);
        DialogAnswerer answerer;
        answerer.answer(QStringLiteral("Rename"), {{"nameEdit", typed}});
        answerer.answer(QStringLiteral("Ok"));
        QSignalSpy renames(f.panel, &FilesManagerPanel::sigRename);
        f.panel->enableRename(true);
        button(f.panel, "renameButton")->click();
        QCOMPARE(answerer.seen().size(), dialogs);
        if (dialogs > 0) {
            QCOMPARE(answerer.seen().front().header, "Rename " + current + " to");
            QCOMPARE(answerer.seen().front().fields.value("nameEdit"), current);
            QCOMPARE(answerer.seen().front().defaultButton, QStringLiteral("Rename"));
        }
        if (dialogs == 2)
            QCOMPARE(answerer.last().description, QStringLiteral("Please input new item name."));
        QCOMPARE(renames.size(), renamed.isEmpty() ? 0 : 1);
        if (!renamed.isEmpty())
            QCOMPARE(renames.front(), (QVariantList{current, renamed}));
    }

    void sessionButtonStates()
    {
        Fixture f;
        QToolButton* session = button(f.panel, "terminateSessionButton");
        QVERIFY(!f.panel->isSessionButtonVisible());
        QVERIFY(!f.panel->isSessionButtonEnabled());
        QCOMPARE(f.panel->sessionButtonState(), FilesManagerPanel::Resume);
        f.panel->hideStatusWidget();
        QCOMPARE(session->text(), QStringLiteral("Suspend Session"));
        QCOMPARE(session->toolTip(), QStringLiteral("Suspend current session"));
        QCOMPARE(session->styleSheet(), SessionButtonStyle::TerminateSessionStyle.styleSheet);
        QVERIFY(session->styleSheet().contains("background: transparent"));
        f.panel->showError(QStringLiteral("Network failed"));
        QCOMPARE(session->text(), QStringLiteral("Resume Session"));
        QCOMPARE(session->toolTip(), QStringLiteral("Resume current session"));
        QCOMPARE(session->styleSheet(), SessionButtonStyle::RestartSessionStyle.styleSheet);
        QVERIFY(session->styleSheet().contains("background: #4E9DF4"));
        f.panel->showErrorMessage(QStringLiteral("path"));
        QCOMPARE(f.panel->sessionButtonState(), FilesManagerPanel::Resume); // kept
        f.panel->hideStatusWidget();
        QCOMPARE(f.panel->sessionButtonState(), FilesManagerPanel::Suspend);
    }

    void overlayHidesTheScrollBar_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("barBefore");
        QTest::newRow("long list") << 200 << true;
        QTest::newRow("short list") << 2 << false;
    }
    void overlayHidesTheScrollBar()
    {
        QFETCH(int, files);
        QFETCH(bool, barBefore);
        Fixture f(files);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QScrollBar* bar = f.view->verticalScrollBar();
        QTRY_COMPARE(bar->isVisible(), barBefore);
        f.panel->showError(QStringLiteral("Disconnected"));
        f.panel->showApproving(); // a second overlay does not touch it again
        QTRY_VERIFY(!bar->isVisible());
        auto* overlay = f.view->findChild<QLabel*>("text");
        QVERIFY(overlay && overlay->isVisible());
        QCOMPARE(overlay->parentWidget()->parentWidget()->size(), f.view->size());
        f.panel->hideStatusWidget();
        QTRY_COMPARE(bar->isVisible(), barBefore);
        QVERIFY(!overlay->isVisible());
    }

    void disableElementsLeavesTheListAlone()
    {
        Fixture f;
        f.panel->disableElements();
        for (const char* name : {"homeButton", "upDirButton", "updateButton", "mkDirButton", "renameButton",
                                 "removeButton", "backButton", "favoriteButton"})
            QVERIFY2(!button(f.panel, name)->isEnabled(), name);
        QVERIFY(!f.panel->findChild<FavoritesComboBox*>("cmbDisks")->isEnabled());
        QVERIFY(f.view->isEnabled());
        f.panel->setDisabledPartly(true);
        QVERIFY(!f.view->isEnabled());
        QVERIFY(f.panel->findChild<QWidget*>("headerFrame")->isEnabled());
    }

    void pathFinishedGoesToPath()
    {
        Fixture f;
        QSignalSpy paths(f.panel, &FilesManagerPanel::sigGoToPath);
        auto* combo = f.panel->findChild<FavoritesComboBox*>("cmbDisks");
        combo->setEditText(QStringLiteral("/etc"));
        QTest::keyClick(combo, Qt::Key_Return);
        QCOMPARE(paths.size(), 1);
        QCOMPARE(paths.front().front().toString(), QStringLiteral("/etc"));
    }
};

KV_TEST_MAIN(TestFilesPanel)
#include "tst_filespanel.moc"
