/*
 * Drives the path bar's controller and combo box through real dialogs and the settings store, and
 * checks the favourites, recent folders and signals that come out. Answers are queued on a
 * DialogAnswerer before the call that opens the dialog, because addFavorite returns only after its
 * dialogs have closed. The tests then read the dialogs seen, the signals caught by a spy and the
 * rows of the models. Stored favourites outlive a Bar, so a second Bar on the same device shows
 * what the first one saved, and init has to empty the store before each test.
 */
#include "filemanager/pathbar/CmbController.h"
#include "filemanager/pathbar/FavoriteValidators.h"
#include "filemanager/pathbar/FavoritesComboBox.h"
#include "foundation/settings/DeviceData.h"
#include "foundation/settings/Store.h"
#include "testsupport/DialogAnswerer.h"
#include "testsupport/TestMain.h"

#include <QFile>
#include <QJsonArray>
#include <QSettings>
#include <QSignalSpy>

using testsupport::DialogAnswerer;

namespace {

// The favourites of a remote device are stored under this id. settingsHoldOnlyCipherText also
// searches the raw settings file for it.
const QString DEVICE = QStringLiteral("device-7F3A");

// Builds the shape that setFavouritesPaths takes and serializeFaforites returns, so a written
// document can be compared as a whole, entry order included.
QJsonObject document(const QList<QJsonObject>& favorites)
{
    QJsonArray list;
    for (const QJsonObject& favorite : favorites)
        list.append(favorite);
    return QJsonObject{{"favorites", list}};
}

// The timestamp is a QJsonValue so that a test can pass the number 12 as well as the text "7".
// documentRoundTrip relies on the difference.
QJsonObject favorite(const QString& alias, const QString& path, const QJsonValue& timestamp)
{
    return QJsonObject{{"alias", alias}, {"path", path}, {"timestamp", timestamp}};
}

// Values come in the model's own row order, so comparing them with a list checks the sorting as
// well as the content.
QStringList column(const BaseFavoritesModel& model, bool paths)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << (paths ? model.path(model[row]) : model.alias(model[row]));
    return values;
}

// A path bar as a panel has it, over the stores of a remote device.
struct Bar
{
    explicit Bar(bool local = false, const QString& device = DEVICE)
        : box(new FavoritesComboBox(&window, true))
        , controller(box, device, local)
    {
    }
    // Declaration order matters here: the window must exist before the box is built on it, and the
    // controller, declared last, is destroyed before the window and the box it works with.
    QWidget window;
    FavoritesComboBox* box;
    CmbController controller;
};

} // namespace

// Qt Test runs each private slot as a test, apart from init, which runs before each test and each
// data row, and the slots ending in _data, which fill the rows for the slot of the same name.
class TestPathBar : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Both lists are emptied, the device's and the local one. Without this the favourites of
        // one data row would still be there in the next and change the suggested aliases or reach
        // the limit of five.
        settings::DeviceData store;
        store.setFavouritesPaths(DEVICE, QJsonObject());
        store.setLocalFavouritesPaths(QJsonObject());
    }

    // The suggestion is the last part of the path if no favourite has that alias, otherwise that
    // name with the lowest free number from 1 up. With "Docs" and "Docs_2" taken, 1 is free and
    // "Docs_1" is proposed; with "Docs_1" taken as well it is "Docs_3".
    void aliasSuggestions_data()
    {
        QTest::addColumn<QStringList>("aliases");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("suggestion");
        QTest::newRow("gap at 1") << QStringList{"Docs", "Docs_2"} << "/x/Docs" << "/" << "Docs_1";
        QTest::newRow("next after 2") << QStringList{"Docs", "Docs_1", "Docs_2"} << "/x/Docs" << "/" << "Docs_3";
        QTest::newRow("name free") << QStringList{"Docs_1"} << "/x/Docs" << "/" << "Docs";
        QTest::newRow("zero does not count") << QStringList{"Docs", "Docs_0"} << "/x/Docs" << "/" << "Docs_1";
        QTest::newRow("zero and one taken") << QStringList{"Docs", "Docs_0", "Docs_1"} << "/x/Docs" << "/" << "Docs_2";
        // The root has no last part to take a name from, so the path itself is proposed.
        QTest::newRow("root") << QStringList{"Docs"} << "/" << "/" << "/";
        // The path is written with slashes and ends in one although the separator is a backslash;
        // the name must still come out as "bob", neither empty nor the whole path.
        QTest::newRow("backslash side") << QStringList{"Docs"} << "C:/Users/bob/" << "\\" << "bob";
        // Read as a regular expression, "a+b(1)" would match "aab1" but not itself, and the taken
        // alias would be missed. This row and the next hold the search to literal text.
        QTest::newRow("pattern letters") << QStringList{"a+b(1)"} << "/x/a+b(1)" << "/" << "a+b(1)_1";
        QTest::newRow("star") << QStringList{"*", "*_1"} << "/x/*" << "/" << "*_2";
        QTest::newRow("no favourites") << QStringList{} << "/x/Docs" << "/" << "Docs";
    }
    void aliasSuggestions()
    {
        QFETCH(QStringList, aliases);
        QFETCH(QString, path);
        QFETCH(QString, separator);
        QFETCH(QString, suggestion);
        Bar bar;
        bar.controller.setSeparator(separator);
        // Gives each alias a path of its own, "/stored/1", "/stored/2" and so on. None equals the
        // tested path, so addFavorite opens the add dialog and not the edit dialog.
        int stamp = 0;
        for (const QString& alias : aliases)
            QVERIFY(bar.controller.setOrAppendFavorite(alias, "/stored/" + QString::number(++stamp), -1));
        // The add dialog proposes the alias; Cancel keeps everything as it was.
        DialogAnswerer answerer;
        answerer.answer(QStringLiteral("Cancel"));
        // Created after the aliases are stored, so that it counts only what addFavorite itself
        // announces.
        QSignalSpy changes(&bar.controller, &CmbController::sigAliasChanged);
        bar.controller.addFavorite(path);
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.last().title, QStringLiteral("Add To Favorite"));
        QCOMPARE(answerer.last().fields.value("aliasName"), suggestion);
        QCOMPARE(answerer.last().fields.value("linkPath"), path);
        QCOMPARE(changes.size(), 0);
    }

    void documentRoundTrip()
    {
        // Only the first two of these seven entries are usable. The others have a timestamp that
        // is a number and not text, an empty alias, an empty path, a timestamp that does not read
        // as a number, or no timestamp at all.
        settings::DeviceData().setFavouritesPaths(
            DEVICE, document({favorite("Home", "/home/bob", "7"), favorite("Logs", "/var/log", "3"),
                              favorite("Number", "/n", 12), favorite("", "/empty-alias", "1"),
                              favorite("NoPath", "", "2"), favorite("Bad", "/bad", "x1"),
                              QJsonObject{{"alias", "Missing"}, {"path", "/m"}}}));
        {
            Bar bar;
            QCOMPARE(column(bar.controller.favorites(), false), (QStringList{"Home", "Logs"}));
            QVERIFY(bar.controller.pathAmongFavorite("/var/log"));
            // Paths are compared with case, since two folders may differ in nothing else.
            QVERIFY(!bar.controller.pathAmongFavorite("/VAR/log"));
            // Writing back keeps the stored timestamps as text, and the entries dropped on loading
            // do not return.
            const QJsonObject written = bar.controller.serializeFaforites();
            QCOMPARE(written, document({favorite("Home", "/home/bob", "7"), favorite("Logs", "/var/log", "3")}));
            // The next favourite goes on from the largest stored value.
            QVERIFY(bar.controller.setOrAppendFavorite("Tmp", "/tmp", -1));
            // The largest timestamp among the loaded entries is 7, so the new one gets 8. The
            // dropped entry with 12 does not count, or this would be 13.
            const QJsonArray list = bar.controller.serializeFaforites().value("favorites").toArray();
            QCOMPARE(list.last().toObject().value("timestamp").toString(), QStringLiteral("8"));
        }
        // Local favourites are one list of their own.
        Bar local(true);
        // The store still holds favourites for DEVICE, and this Bar is given the same id. No rows
        // therefore means that the local flag, not the id, chooses the list.
        QCOMPARE(local.controller.favorites().rowCount(), 0);
    }

    void settingsHoldOnlyCipherText()
    {
        Bar bar;
        DialogAnswerer answerer;
        answerer.answer(QStringLiteral("Add To Favorite"), {{"aliasName", "SecretAlias"}});
        bar.controller.addFavorite(QStringLiteral("/very/private/place"));
        QCOMPARE(answerer.last().answered, true);
        // Reading the alias back through a second Bar proves that it reached the store. Without
        // this, its absence from the file below would prove nothing.
        QCOMPARE(column(Bar().controller.favorites(), false), QStringList{"SecretAlias"});
        std::unique_ptr<QSettings> store(settings::openUserStore());
        // QSettings may hold changes in memory; sync writes them out before the file is read
        // directly.
        store->sync();
        QFile file(store->fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        // The key name stays readable, which shows that the right file was read and that the
        // favourites entry is in it.
        QVERIFY(raw.contains("FavouritesPaths"));
        QVERIFY(!raw.contains("SecretAlias"));
        QVERIFY(!raw.contains("private"));
        QVERIFY(!raw.contains(DEVICE.toUtf8()));
    }

    void recents()
    {
        Bar bar;
        bar.controller.setRootDirs({"/", "/media/usb"});
        bar.controller.setCurDirCaption("/", 0, false); // the selected root is not recorded
        QCOMPARE(bar.controller.recents().rowCount(), 0);
        bar.controller.setCurDirCaption("", -1, false);
        QCOMPARE(bar.controller.recents().rowCount(), 0);
        // Index 0 is given here too, yet these folders are recorded: what was skipped above is the
        // root's own path, not each call that names a root.
        for (const QString& path : {"/a", "/b", "/c", "/d", "/e", "/f"})
            bar.controller.setCurDirCaption(path, 0, false);
        // Six folders were visited and five are kept, newest first, so "/a" has fallen out.
        QCOMPARE(column(bar.controller.recents(), true), (QStringList{"/f", "/e", "/d", "/c", "/b"}));
        // A folder already in the list moves to the front and is not added twice, so nothing else
        // falls out.
        bar.controller.setCurDirCaption("/c", 0, false);
        QCOMPARE(column(bar.controller.recents(), true), (QStringList{"/c", "/f", "/e", "/d", "/b"}));
        bar.controller.setCurDirCaption("/g", -1, true); // shown while listing: not recorded
        QCOMPARE(bar.controller.recents().rowCount(), 5);
        QCOMPARE(bar.box->currentText(), QStringLiteral("/g"));
        QCOMPARE(column(bar.controller.rootDirs(), true), (QStringList{"/", "/media/usb"}));
    }

    void favouritesLimit_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("aliases");
        // The model sorts by alias, so the expected lists are alphabetical and not in the order of
        // adding.
        QTest::newRow("ok replaces the oldest")
            << "Ok" << QStringList{"Five", "Four", "New", "Three", "Two"};
        QTest::newRow("cancel keeps five") << "Cancel" << QStringList{"Five", "Four", "One", "Three", "Two"};
    }
    void favouritesLimit()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, aliases);
        Bar bar;
        // Added in this order, "One" gets the lowest timestamp and is the oldest, the one to give
        // way when a sixth favourite arrives.
        const QStringList names{"One", "Two", "Three", "Four", "Five"};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(bar.controller.setOrAppendFavorite(names[i], "/p" + QString::number(i), -1));
        const QJsonObject before = bar.controller.getFavorites();
        DialogAnswerer answerer;
        // Two dialogs follow each other inside one addFavorite call. The answers are used in the
        // order queued: first the alias, then the question about the limit.
        answerer.answer(QStringLiteral("Add To Favorite"), {{"aliasName", "New"}});
        answerer.answer(answer);
        QSignalSpy changes(&bar.controller, &CmbController::sigAliasChanged);
        bar.controller.addFavorite(QStringLiteral("/new"));
        QCOMPARE(answerer.seen().size(), 2);
        const DialogAnswerer::Seen question = answerer.seen().at(1);
        QCOMPARE(question.title, QStringLiteral("File Transfer"));
        QCOMPARE(question.header, QStringLiteral("Favorites limit exceeded"));
        QVERIFY(question.description.contains("As only 5 directories can be kept, the directory \"One\" will be removed"));
        // Cancel is the default, so pressing Enter without reading does not remove a favourite.
        QCOMPARE(question.defaultButton, QStringLiteral("Cancel"));
        QCOMPARE(column(bar.controller.favorites(), false), aliases);
        if (answer == "Ok") {
            // Just one signal, for the new favourite; the removal of "One" is not announced
            // separately.
            QCOMPARE(changes.size(), 1);
            QCOMPARE(changes.front(), (QVariantList{"/new", "", "New"}));
        } else {
            // Declined: nothing announced, nothing written.
            QCOMPARE(changes.size(), 0);
            QCOMPARE(bar.controller.getFavorites(), before);
        }
    }

    void aliasChanges()
    {
        Bar bar;
        // The signal carries the path, the old alias and the new one. An empty old alias means
        // added, an empty new alias means deleted, and both filled means renamed.
        QSignalSpy changes(&bar.controller, &CmbController::sigAliasChanged);
        DialogAnswerer answerer;
        answerer.answer(QStringLiteral("Add To Favorite"), {{"aliasName", "Work"}});
        bar.controller.addFavorite(QStringLiteral("/srv/work"));
        // The same path again opens the edit dialog.
        answerer.answer(QStringLiteral("Save"), {{"aliasName", "Job"}});
        bar.controller.addFavorite(QStringLiteral("/srv/work"));
        QCOMPARE(answerer.last().title, QStringLiteral("Edit Favorite"));
        QVERIFY(answerer.last().buttons.contains("Delete Favorite"));
        answerer.answer(QStringLiteral("Delete Favorite"));
        // The favourite is named by its model and row; it is the only one, so its row is 0.
        bar.controller.editFavorite({&bar.controller.favorites(), 0});
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.at(0), (QVariantList{"/srv/work", "", "Work"}));
        QCOMPARE(changes.at(1), (QVariantList{"/srv/work", "Work", "Job"}));
        QCOMPARE(changes.at(2), (QVariantList{"/srv/work", "Job", ""}));
        QCOMPARE(bar.controller.favorites().rowCount(), 0);
        // A fresh Bar loads from the store, so this shows that the deletion was saved and not just
        // made in the first model.
        QCOMPARE(Bar().controller.favorites().rowCount(), 0);
    }

    void saveNeedsAValidAlias()
    {
        Bar bar;
        QVERIFY(bar.controller.setOrAppendFavorite("Docs", "/docs", -1));
        DialogAnswerer answerer;
        // The Save button is disabled for a taken alias: the answer finds no
        // enabled button and the dialog is rejected.
        answerer.answer(QStringLiteral("Add To Favorite"), {{"aliasName", "Docs"}});
        bar.controller.addFavorite(QStringLiteral("/other"));
        QVERIFY(!answerer.last().answered);
        QCOMPARE(bar.controller.favorites().rowCount(), 1);
    }

    void aliasValidator_data()
    {
        QTest::addColumn<QString>("input");
        // validate may change the text it is given; this column holds what must be left of it.
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("empty");
        QTest::newRow("new") << "Fresh" << "Fresh" << true << false;
        // The alias of the favourite being edited is in the list of taken ones, but must not block
        // saving it unchanged.
        QTest::newRow("own alias") << "Mine" << "Mine" << true << false;
        QTest::newRow("taken") << "Other" << "Other" << false << false;
        QTest::newRow("empty") << "" << "" << false << true;
        // Text after the first line break is cut off, so pasted text of several lines leaves
        // "Top".
        QTest::newRow("two lines") << "Top\nBottom" << "Top" << true << false;
        // A break at the very start is not a place to cut: the text stays whole and is reported as
        // valid and not empty.
        QTest::newRow("leading break") << "\nBottom" << "\nBottom" << true << false;
    }
    void aliasValidator()
    {
        QFETCH(QString, input);
        QFETCH(QString, kept);
        QFETCH(bool, valid);
        QFETCH(bool, empty);
        AliasValidator validator({"Mine", "Other"}, "Mine");
        QSignalSpy reports(&validator, &AliasValidator::validated);
        int pos = 0;
        // Even a taken or empty alias gives Acceptable, so the user can go on typing through it.
        // Whether it may be saved is told by the validated signal alone.
        QCOMPARE(validator.validate(input, pos), QValidator::Acceptable);
        QCOMPARE(input, kept);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.front(), (QVariantList{valid, empty}));
        EmptyPathValidator paths;
        QSignalSpy pathReports(&paths, &EmptyPathValidator::validated);
        QString path = "/x";
        paths.validate(path, pos);
        paths.validate(path, pos); // no second report while it stays valid
        QCOMPARE(pathReports.size(), 1);
    }

    void returnFinishesThePath_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("finished");
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        // Qt marks keypad keys with KeypadModifier, so this key has to work although its modifiers
        // are not empty, while Shift and Ctrl stop the path from being finished.
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("shift return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
        QTest::newRow("ctrl return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    }
    void returnFinishesThePath()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, finished);
        Bar bar;
        bar.window.show();
        bar.box->setEditText(QStringLiteral("/typed/path"));
        QSignalSpy paths(bar.box, &FavoritesComboBox::pathFinished);
        QTest::keyClick(bar.box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(paths.size(), finished ? 1 : 0);
        if (finished)
            QCOMPARE(paths.front().front().toString(), QStringLiteral("/typed/path"));
    }

    void favouriteMarkFollowsTheCurrentFolder()
    {
        Bar bar;
        QVERIFY(bar.controller.setOrAppendFavorite("Docs", "/docs", -1));
        // Created after the favourite is added, so that the two marks come from the two folder
        // changes below.
        QSignalSpy marks(&bar.controller, &CmbController::sigFavorite);
        bar.controller.setCurDirCaption("/docs", -1, false);
        bar.controller.setCurDirCaption("/other", -1, false);
        QCOMPARE(marks.size(), 2);
        QCOMPARE(marks.at(0).front().toBool(), true);
        QCOMPARE(marks.at(1).front().toBool(), false);
    }
};

KV_TEST_MAIN(TestPathBar)
#include "tst_pathbar.moc"
