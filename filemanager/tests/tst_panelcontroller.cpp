/*
 * Drives a file panel and its controller through the panel's signals and checks the requests that
 * go out and what the panel shows afterwards. Most tests use a Fixture over a scripted provider: a
 * signal such as sigGoToPath leads to a recorded fetch, the test answers that fetch by hand, and
 * the model, buttons, overlay and history are compared. The order of answers is part of many
 * tests, since late, folded and paged results must be told apart. The last test runs the same
 * controller over local providers and a real temporary folder.
 */
#include "filemanager/controller/FilePanelController.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"
#include "filemanager/panel/FilesManagerPanel.h"
#include "filemanager/pathbar/CmbController.h"
#include "filemanager/pathbar/FavoritesComboBox.h"
#include "filemanager/status/SpinnerWidget.h"
#include "remote/filesys/LocalFileSysProvider.h"
#include "remote/services/sysinfo/LocalSysInfoProvider.h"
#include "remote/tests/support/ScriptedFileSysProvider.h"
#include "remote/tests/support/ScriptedSysServices.h"
#include "filemanager/tests/PanelFixture.h"
#include "testsupport/TestMain.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QLabel>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

class TestPanelController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. The tests compare English texts, so the
    // translator has to be loaded and installed before any panel is made.
    void initTestCase()
    {
        QVERIFY(m_english.load(QStringLiteral(":/translations/Korvinal-en.qm")));
        QCoreApplication::installTranslator(&m_english);
    }

    // The system volume stands second in the first row, which shows that its flag decides and not
    // its place. Without such a volume the first one in the list is opened.
    void startUpChoosesTheSystemVolume_data()
    {
        QTest::addColumn<VolumeList>("roots");
        QTest::addColumn<QString>("first");
        QTest::newRow("system volume") << VolumeList{volume("/data"), volume("/", Volume::VOLUME_ROOT)} << "/";
        QTest::newRow("none is the system's") << VolumeList{volume("/data"), volume("/backup")} << "/data";
    }
    void startUpChoosesTheSystemVolume()
    {
        QFETCH(VolumeList, roots);
        QFETCH(QString, first);
        Fixture f(roots);
        QCOMPARE(f.lastFetch(), first);
        // The name is waited for, because it may reach the label later than the first listing is
        // asked for.
        QTRY_COMPARE(f.panel->findChild<QLabel*>("computerName")->text(), QStringLiteral("REMOTE-PC"));
        QCOMPARE(f.panel->getCmbController()->rootDirs().rowCount(), int(roots.size()));
    }

    // An empty volume list and a failed request end alike: the drive text is shown and no folder
    // is fetched.
    void noRootsShowsTheDriveText_data()
    {
        QTest::addColumn<bool>("failed");
        QTest::newRow("empty list") << false;
        QTest::newRow("error") << true;
    }
    void noRootsShowsTheDriveText()
    {
        QFETCH(bool, failed);
        Fixture f{VolumeList()};
        QTRY_COMPARE(f.files->callsOf("fetchVolumes").size(), 1);
        // The spy has to exist before the volumes are answered, or the signal could be missed.
        QSignalSpy valid(f.controller.get(), &FilePanelController::sigPathValid);
        f.answerVolumes({}, failed ? Error(remote::base::FAIL) : Error());
        QTRY_COMPARE(valid.size(), 1);
        QCOMPARE(f.overlayText(), QStringLiteral("The requested drive is not ready or disconnected.\n"
                                                 "Try refreshing the panel or choose another drive."));
        QCOMPARE(f.fetches(), 0);
    }

    void backHistory()
    {
        Fixture f;
        f.answer(listing("/", {entry("B", true)}));
        f.visit("/B");
        f.visit("/C");
        // The history holds the folders left behind, oldest first, and not the current one. After
        // "/", "/B" and "/C" it is "/" and "/B".
        QCOMPARE(f.controller->backHistory(), (std::deque<QString>{"/", "/B"}));
        QVERIFY(f.button("backButton")->isEnabled());
        emit f.panel->sigGoBack();
        QCOMPARE(f.lastFetch(), QStringLiteral("/B"));
        f.answer(listing("/B"));
        // Going back takes "/B" out of the history and does not put "/C" in, so a second step
        // leads on to "/" instead of bouncing between two folders.
        QCOMPARE(f.controller->backHistory(), std::deque<QString>{"/"});
        QVERIFY(f.button("backButton")->isEnabled());
        emit f.panel->sigGoBack();
        QCOMPARE(f.lastFetch(), QStringLiteral("/"));
        f.answer(listing("/"));
        QVERIFY(f.controller->backHistory().empty());
        QVERIFY(!f.button("backButton")->isEnabled());

        // The same path again records nothing; the 21st entry drops the oldest.
        f.visit("/");
        QVERIFY(f.controller->backHistory().empty());
        // The 22 visits leave "/" and then d0 to d20, which makes 22 entries, while d21 is
        // current. With room for 20, "/" and d0 drop out, so d1 is at the front and d20 at the
        // back.
        for (int i = 0; i < 22; ++i)
            f.visit(QStringLiteral("/d%1").arg(i));
        QCOMPARE(f.controller->backHistory().size(), size_t(20));
        QCOMPARE(f.controller->backHistory().front(), QStringLiteral("/d1"));
        QCOMPARE(f.controller->backHistory().back(), QStringLiteral("/d20"));

        // A failed request still counts as the previous path.
        emit f.panel->sigGoToPath("/missing");
        f.answer(FileListResponse(), Error(remote::base::NOT_FOUND));
        f.visit("/after");
        QCOMPARE(f.controller->backHistory().back(), QStringLiteral("/missing"));
    }

    void staleResultIsIgnored()
    {
        Fixture f;
        f.answer(listing("/", {entry("a", true)}));
        emit f.panel->sigGoToPath("/A");
        // The callback for "/A" is kept before "/B" is asked for, because pending() would give the
        // newer request afterwards.
        const FileListCallback first = f.pending();
        emit f.panel->sigGoToPath("/B");
        (*first)({listing("/A", {entry("fromA")}), Error()});
        // The answer for "/A" is no longer wanted: path and rows still come from the first listing
        // of "/", which has one entry and, being a root, no parent row.
        QCOMPARE(f.controller->currentPath(), QStringLiteral("/"));
        QCOMPARE(f.model()->rowCount(), 1);
        f.answer(listing("/B", {entry("fromB")}));
        QCOMPARE(f.controller->currentPath(), QStringLiteral("/B"));
        // Row 0 is the parent entry "..", as "/B" is not a root, so the file stands in row 1.
        QCOMPARE(f.model()->getFile(1).name, QStringLiteral("fromB"));
    }

    // A result that was overtaken by further refreshes is shown only when it is both old enough
    // and folded often enough. Five folds after 100 ms and three folds after 5000 ms are dropped;
    // four folds after 2000 ms are shown, so a busy folder still updates now and then.
    void refreshesFoldIntoOneFollowUp_data()
    {
        QTest::addColumn<int>("folded");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<bool>("firstShown");
        QTest::newRow("young result dropped") << 5 << qint64(100) << false;
        QTest::newRow("old with few folds dropped") << 3 << qint64(5000) << false;
        QTest::newRow("old and folded four times shown") << 4 << qint64(2000) << true;
    }
    void refreshesFoldIntoOneFollowUp()
    {
        QFETCH(int, folded);
        QFETCH(qint64, elapsed);
        QFETCH(bool, firstShown);
        Fixture f;
        f.answer(listing("/", {entry("old")}));
        f.controller->refresh();
        // The first fetch was the listing at start-up, the second is this refresh. The refreshes
        // in the loop below find it still out and add no request.
        QCOMPARE(f.fetches(), 2);
        for (int i = 0; i < folded; ++i)
            f.controller->refresh();
        QCOMPARE(f.fetches(), 2);
        // The age comes from the fixture's own clock, which is moved by hand, so no test row has
        // to wait for seconds.
        f.now += elapsed;
        f.answer(listing("/", {entry("first")}));
        QCOMPARE(f.model()->getFile(0).name, firstShown ? QStringLiteral("first") : QStringLiteral("old"));
        // The follow-up is waited for, as it may be started from the event loop. It is owed
        // whether the first result was shown or dropped.
        QTRY_COMPARE(f.fetches(), 3);
        f.answer(listing("/", {entry("second")}));
        QCOMPARE(f.model()->getFile(0).name, QStringLiteral("second"));
        // The pause would reveal further requests: any number of folded refreshes is paid off by a
        // single follow-up.
        QTest::qWait(50);
        QCOMPARE(f.fetches(), 3);
    }

    // With "/" the controller cuts off the last part itself, so "/Users/x" leads to "/Users". With
    // a backslash it appends ".." and asks for "C:\dir\..", which leaves the resolving to the
    // provider.
    void pathsAndRoots_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("up");
        QTest::newRow("slash") << "/" << "/" << "/Users/x" << "/Users";
        QTest::newRow("backslash") << "\\" << "C:\\" << "C:\\dir" << "C:\\dir\\..";
    }
    void pathsAndRoots()
    {
        QFETCH(QString, separator);
        QFETCH(QString, root);
        QFETCH(QString, folder);
        QFETCH(QString, up);
        Fixture f({volume(root, Volume::VOLUME_ROOT, separator)});
        QCOMPARE(f.lastFetch(), root);
        f.answer(listing(root, {entry("dir", true)}, separator));
        // A root: no parent entry, no home and no up.
        QCOMPARE(f.model()->rowCount(), 1);
        QVERIFY(!f.button("homeButton")->isEnabled());
        QVERIFY(!f.button("upDirButton")->isEnabled());
        emit f.panel->sigGoToPath(folder);
        f.answer(listing(folder, {}, separator));
        // The listing is empty, so the single row is the parent entry that the panel adds outside
        // a root.
        QCOMPARE(f.model()->rowCount(), 1);
        QCOMPARE(f.model()->getFile(0).name, QStringLiteral(".."));
        QVERIFY(f.button("homeButton")->isEnabled());
        QVERIFY(f.button("upDirButton")->isEnabled());
        emit f.panel->sigGoUp();
        QCOMPARE(f.lastFetch(), up);
    }

    // Both "/" and "/media/usb" are roots above "/media/usb/x", and the longer one is its home.
    void longestRootIsHome()
    {
        Fixture f({volume("/", Volume::VOLUME_ROOT), volume("/media/usb")});
        f.answer(listing("/"));
        f.visit("/media/usb/x");
        emit f.panel->sigGoHome();
        QCOMPARE(f.lastFetch(), QStringLiteral("/media/usb"));
        f.answer(listing("/media/usb"));
        // "/media/usb2/y" begins with the same letters as the root "/media/usb" but lies outside
        // it. A root has to match up to a whole folder name, so home is "/" here.
        f.visit("/media/usb2/y");
        emit f.panel->sigGoHome();
        QCOMPARE(f.lastFetch(), QStringLiteral("/"));
    }

    void unmatchedRootQueuesOneRefresh()
    {
        Fixture f({volume("C:\\", Volume::VOLUME_ROOT, "\\")});
        f.answer(listing("C:\\", {}, "\\"));
        emit f.panel->sigGoToPath("D:\\x");
        f.answer(listing("D:\\x", {}, "\\"));
        // "D:\x" lies under none of the known roots, so the volumes are asked for once more in
        // case a drive was added.
        QTRY_COMPARE(f.files->callsOf("fetchVolumes").size(), 2);
        emit f.panel->sigGoToPath("E:\\y");
        f.answer(listing("E:\\y", {}, "\\"));
        QTest::qWait(50);
        // "E:\y" matches no root either, yet the count stays at two, so wandering through unknown
        // drives does not pile up volume requests.
        QCOMPARE(f.files->callsOf("fetchVolumes").size(), 2);
    }

    void listingErrors_data()
    {
        QTest::addColumn<int>("code");
        // When this is set it is shown in place of the general text for the code, as the two rows
        // with a reason expect.
        QTest::addColumn<QString>("reason"); // the error's own text
        QTest::addColumn<QString>("shown");
        const QString drive("The requested drive is not ready or disconnected.\n"
                            "Try refreshing the panel or choose another drive.");
        const QString path("The path cannot be found or doesn't lead to a directory.\n"
                           "Make sure the location is correct and try again.");
        QTest::newRow("1011") << 1011 << QString() << drive;
        QTest::newRow("1012") << 1012 << QString() << drive;
        QTest::newRow("not found") << 1000 << QString() << path;
        QTest::newRow("access denied") << 1001 << QString() << path;
        // A response without a path counts as a failure even when its code says success, since
        // there is no folder to show.
        QTest::newRow("ok without a path") << 0 << QString() << path;
        QTest::newRow("outside the shared folder")
            << 1001 << "Path is outside the shared folder" << "Path is outside the shared folder";
        // The tags have to appear as typed. The reason may come from the other computer, so the
        // label must stay at plain text and not render it.
        QTest::newRow("markup in the reason") << 1000 << "<b>gone</b>" << "<b>gone</b>";
    }
    void listingErrors()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        Fixture f;
        f.answer(listing("/", {entry("a")}));
        QSignalSpy valid(f.controller.get(), &FilePanelController::sigPathValid);
        emit f.panel->sigGoToPath("/broken");
        f.answer(FileListResponse(), Error(ErrorCode(code), reason));
        QCOMPARE(f.overlayText(), shown);
        QCOMPARE(f.panel->findChild<QLabel*>("text")->textFormat(), Qt::PlainText);
        QCOMPARE(valid.size(), 1);
        QCOMPARE(valid.front().front().toBool(), false);
        // A failure leaves no current path and no rows, so making a folder is switched off. Home
        // stays enabled as the way out.
        QVERIFY(f.controller->currentPath().isEmpty());
        QCOMPARE(f.model()->rowCount(), 0);
        QVERIFY(!f.button("mkDirButton")->isEnabled());
        QVERIFY(f.button("homeButton")->isEnabled());
        // After an error refresh() has no path; the next good listing brings everything back.
        f.controller->refresh();
        QCOMPARE(f.lastFetch(), QStringLiteral("/broken"));
        f.visit("/good", {entry("b")});
        QVERIFY(f.overlayText().isEmpty());
        QVERIFY(f.button("mkDirButton")->isEnabled());
    }

    // After the whole listing was refused as too large, the pages of the
    // read: how it ends, and that the listing is dropped once, after the
    // last page still out came back, so that no page is kept to answer a
    // later read.
    void pagedReadEnds_data()
    {
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("rows");
        const QString path("The path cannot be found or doesn't lead to a directory.\n"
                           "Make sure the location is correct and try again.");
        // A full read has 1 + 1500 rows, the parent entry and the files. A read that ends in an
        // error shows no rows at all, not even the pages that did arrive, and leaving for "/small"
        // shows its parent entry and one file.
        QTest::newRow("the last pages, out of order") << "last pages" << QString() << 1 + 1500;
        QTest::newRow("a short page, asked again") << "short page" << QString() << 1 + 1500;
        QTest::newRow("a page of another listing") << "other total" << "The folder listing ended early" << 0;
        QTest::newRow("an empty page") << "empty page" << "The folder listing ended early" << 0;
        QTest::newRow("a failed page") << "not found" << path << 0;
        QTest::newRow("another folder asked for") << "navigate" << QString() << 1 + 1;
    }
    void pagedReadEnds()
    {
        QFETCH(QString, then);
        QFETCH(QString, shown);
        QFETCH(int, rows);
        Fixture f;
        f.answer(listing("/", {entry("a")}));
        emit f.panel->sigGoToPath("/big");
        // This error text, not the code alone, turns the request into a paged read: FAIL is a
        // general code, and the pages go through fetchFilesEx from offset 0.
        f.answer(FileListResponse(), Error(remote::base::FAIL, QStringLiteral("Answer too large")));
        // The calls are read afresh at each use, because every answer can add new ones.
        const auto pages = [&] { return f.files->callsOf("fetchFilesEx"); };
        const auto argument = [&](int call, const char* name) { return pages().at(call).arguments.value(name); };
        QCOMPARE(pages().size(), 1);
        QCOMPARE(argument(0, "offset").toUInt(), 0u);
        // Each name carries its position in the whole listing, padded to five digits. A lost,
        // doubled or misplaced page therefore shows in the joined names: offset 500 starts with
        // f00500.
        const auto page = [](quint32 offset, int count, quint32 total) {
            FileListResponse response = listing("/big");
            response.offset = offset;
            response.total = total;
            for (int i = 0; i < count; ++i)
                response.list.push_back(entry(QStringLiteral("f%1").arg(offset + quint32(i), 5, 10, QChar('0'))));
            return response;
        };
        // Holds the indexes of the calls already answered, so that none is answered twice and the
        // end of the test can find those still out.
        QSet<int> answered;
        const auto answerCall = [&](int call, const FileListResponse& response, const Error& error = Error()) {
            QVERIFY(!answered.contains(call));
            answered.insert(call);
            (*pages().at(call).callback<FileListResult>())({response, error});
        };
        // Refused too: asked again in halves, one at a time until the length is known.
        const quint32 first = argument(0, "count").toUInt();
        const quint32 half = first / 2;
        answerCall(0, FileListResponse(), Error(remote::base::FAIL, QStringLiteral("Answer too large")));
        QCOMPARE(pages().size(), 2);
        QCOMPARE(argument(1, "offset").toUInt(), 0u);
        QCOMPARE(argument(1, "count").toUInt(), half);
        // This first good page brings the total of 1500. Only now is the length known, and two
        // requests go out side by side.
        answerCall(1, page(0, int(half), 1500));
        // Then two at a time, the other half first, all asked as the whole
        // listing was, so that the device cuts them from the listing it kept.
        QCOMPARE(pages().size(), 4);
        QCOMPARE(argument(2, "offset").toUInt(), half);
        QCOMPARE(argument(3, "offset").toUInt(), 2 * half);
        // A token, a refresh, other sort flags or an early clear would each make a page differ
        // from the request the kept listing was made for, so none of the four calls may carry one.
        for (int call = 0; call < 4; ++call) {
            QVERIFY(argument(call, "token").toString().isEmpty());
            QVERIFY(!argument(call, "refresh").toBool());
            QCOMPARE(argument(call, "sortFlags").toUInt(), 0u);
            QVERIFY(!argument(call, "clearAfterFetching").toBool());
        }
        const quint32 fourth = argument(3, "count").toUInt();
        if (then == "last pages") {
            // The later page is answered first. The path stays at "/" until the gap before it is
            // filled, so a half-read folder is never shown.
            answerCall(3, page(2 * half, int(fourth), 1500));
            QCOMPARE(f.controller->currentPath(), QStringLiteral("/"));
            answerCall(2, page(half, int(half), 1500));
            // The number of calls grows while the loop runs, as answers lead to new requests. It
            // stops once the whole listing is shown, so the clearing call is not answered as a
            // page. The last page is cut at the total: offset 1400 with a count of 200 would get
            // 100 entries.
            for (int call = 4; call < pages().size() && f.controller->currentPath() != "/big"; ++call) {
                const quint32 offset = argument(call, "offset").toUInt();
                answerCall(call, page(offset, int(std::min(argument(call, "count").toUInt(), 1500 - offset)), 1500));
            }
        } else if (then == "short page") {
            // Ten entries come where half were asked for. The rest is asked for again from the
            // first missing one: with a half of 250 that is offset 260 and count 240.
            answerCall(2, page(half, 10, 1500));
            answerCall(3, page(2 * half, int(fourth), 1500));
            QCOMPARE(argument(4, "offset").toUInt(), half + 10);
            QCOMPARE(argument(4, "count").toUInt(), half - 10);
            for (int call = 4; call < pages().size() && f.controller->currentPath() != "/big"; ++call) {
                const quint32 offset = argument(call, "offset").toUInt();
                answerCall(call, page(offset, int(std::min(argument(call, "count").toUInt(), 1500 - offset)), 1500));
            }
        } else if (then == "other total") {
            // A total of 1600 after 1500 means that the folder was listed anew in between. Its
            // pages would not fit those already held, so the read ends.
            answerCall(2, page(half, int(half), 1600));
        } else if (then == "empty page") {
            // An empty page short of the total brings the read no further, and asking again could
            // go on for ever, so it counts as an early end.
            answerCall(2, page(half, 0, 1500));
        } else if (then == "not found") {
            answerCall(2, FileListResponse(), Error(remote::base::NOT_FOUND));
        } else {
            // Leaves calls 2 and 3 unanswered while the new folder is shown, so they come back
            // below as late pages.
            f.visit("/small", {entry("s")});
        }
        QCOMPARE(f.overlayText(), shown);
        QCOMPARE(f.model()->rowCount(), rows);
        // Only the complete reads get here. Row 0 is the parent entry, so the names are taken from
        // row 1 on.
        if (rows > 2) {
            QStringList names;
            for (int row = 1; row < rows; ++row)
                names << f.model()->getFile(row).name;
            QCOMPARE(names.size(), 1500);
            QCOMPARE(names.first(), QStringLiteral("f00000"));
            QCOMPARE(names.last(), QStringLiteral("f01499"));
            // removeDuplicates() returns how many names it took out, so 0 means that the
            // asked-again and out-of-order pages did not overlap.
            QCOMPARE(names.removeDuplicates(), 0);
        }
        // The pages still out come back; then, and only then, the listing is dropped.
        const auto clears = [&] {
            int count = 0;
            for (int call = 0; call < pages().size(); ++call)
                count += argument(call, "clearAfterFetching").toBool() ? 1 : 0;
            return count;
        };
        // Before each late page comes back there must be no clearing request yet. The request that
        // carries the flag is skipped by its flag, since it is no page of the read.
        for (int call = 0; call < pages().size(); ++call) {
            if (!answered.contains(call) && !argument(call, "clearAfterFetching").toBool()) {
                QCOMPARE(clears(), 0);
                answerCall(call, page(argument(call, "offset").toUInt(), 10, 1500));
            }
        }
        QCOMPARE(clears(), 1);
        // The clearing request is the very last call and has no token, like the pages, so it
        // reaches the same kept listing.
        QVERIFY(argument(pages().size() - 1, "clearAfterFetching").toBool());
        QVERIFY(argument(pages().size() - 1, "token").toString().isEmpty());
        const int asked = pages().size();
        // Neither the late pages nor the clearing may start another request or change what is
        // shown, whether that is an error text, the full listing or another folder.
        QTest::qWait(20);
        QCOMPARE(pages().size(), asked);
        QCOMPARE(f.overlayText(), shown);
        QCOMPARE(f.model()->rowCount(), rows);
    }

    void selectionSummary()
    {
        Fixture f;
        FileList entries;
        for (int i = 0; i < 11; ++i)
            entries.push_back(entry(QStringLiteral("file%1").arg(i, 2, 10, QLatin1Char('0'))));
        entries.push_back(entry("folder", true));
        f.answer(listing("/"));
        f.controller->enableTransfer(true);
        f.visit("/twelve", entries);
        QSignalSpy enabled(f.controller.get(), &FilePanelController::sigAppropriateButtonEnabledChanged);
        auto* line = f.panel->findChild<QLabel*>("selectionInfo");
        FileExplorerFilterModel* sorted = f.controller->getFilterModel();
        f.panel->clearSelection();
        // setSelection() adds to what is selected, as the count of 3 further down shows, so the
        // view's own selection has to be emptied before a known state can be set.
        f.panel->findChild<QAbstractItemView*>("filesView")->selectionModel()->clearSelection();
        f.panel->setSelection({sorted->index(3, 0)});
        // The 12 items are eleven files and one folder. The parent entry in row 0 is not counted.
        QCOMPARE(line->text(), QStringLiteral("12 Items | 1 Selected"));
        QVERIFY(enabled.last().front().toBool());
        QVERIFY(f.button("removeButton")->isEnabled());
        f.panel->setSelection({sorted->index(4, 0), sorted->index(5, 0)});
        // One item was selected and two more are added. Renaming needs a single item and goes off,
        // and so does removing while multiple deletion is not enabled.
        QCOMPARE(line->text(), QStringLiteral("12 Items | 3 Selected"));
        QVERIFY(!f.button("renameButton")->isEnabled());
        QVERIFY(!f.button("removeButton")->isEnabled()); // multiple deletion is off
        f.controller->enableMultipleItemsDeletion(true);
        // Changes the selection once more after the switch, so the button is worked out again with
        // multiple deletion allowed.
        f.panel->setSelection({sorted->index(6, 0)});
        QVERIFY(f.button("removeButton")->isEnabled());

        // Only ".." selected counts as nothing.
        f.panel->findChild<QAbstractItemView*>("filesView")->selectionModel()->clearSelection();
        f.panel->setSelection({sorted->index(0, 0)});
        QCOMPARE(line->text(), QStringLiteral("12 Items"));
        QVERIFY(!enabled.last().front().toBool());
        QVERIFY(!f.button("removeButton")->isEnabled());
        QVERIFY(!f.button("renameButton")->isEnabled());
        // The parent entry is left out here too, so no caller can delete or transfer the folder
        // above by selecting "..".
        QCOMPARE(f.controller->selectedItems().size(), size_t(0));
    }

    void transferOfTheSelection_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("folderTransfer");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("toolTip");
        // The limit is inclusive: 50 × 1024 × 1024 = 52428800 bytes may still be sent, one byte
        // more may not. Only the size changes the tool tip; a folder that cannot be sent keeps
        // "Receive".
        const QString tooLarge = QStringLiteral("File transfer cannot be performed because file size exceeds 50 MB");
        QTest::newRow("folder, folders off") << true << qint64(0) << false << false << "Receive";
        QTest::newRow("folder, folders on") << true << qint64(0) << true << true << "Receive";
        QTest::newRow("file at the limit") << false << qint64(52428800) << false << true << "Receive";
        QTest::newRow("file over the limit") << false << qint64(52428801) << true << false << tooLarge;
    }
    void transferOfTheSelection()
    {
        QFETCH(bool, folder);
        QFETCH(qint64, size);
        QFETCH(bool, folderTransfer);
        QFETCH(bool, enabled);
        QFETCH(QString, toolTip);
        Fixture f;
        f.answer(listing("/"));
        f.controller->enableFolderTransfer(folderTransfer);
        f.visit("/x", {entry("item", folder, size)});
        // Both spies start before transfer is enabled and the item selected, so last() holds the
        // state after the final step.
        QSignalSpy states(f.controller.get(), &FilePanelController::sigAppropriateButtonEnabledChanged);
        QSignalSpy tips(f.controller.get(), &FilePanelController::sigAppropriateButtonToolTipChanged);
        f.controller->enableTransfer(true);
        f.panel->findChild<QAbstractItemView*>("filesView")->selectionModel()->clearSelection();
        f.panel->setSelection({f.controller->getFilterModel()->index(1, 0)});
        QCOMPARE(states.last().front().toBool(), enabled);
        QCOMPARE(tips.last().front().toString(), toolTip);
        QCOMPARE(f.controller->selectedItems().size(), size_t(1));
        // Switching transfer off wins over any selection, including one that could be sent a
        // moment ago.
        f.controller->enableTransfer(false);
        QCOMPARE(states.last().front().toBool(), false);
    }

    // The wait itself starts at once: the rows and the update button are disabled right away. Only
    // the spinner is held back, so a quick listing does not make it flicker.
    void waiterShowsAfterHalfASecond()
    {
        Fixture f;
        f.answer(listing("/"));
        auto* spinner = f.panel->findChild<SpinnerWidget*>();
        QVERIFY(spinner && spinner->isHidden());
        QElapsedTimer timer;
        timer.start();
        emit f.panel->sigGoToPath("/slow");
        QVERIFY(f.controller->isWaiting());
        QVERIFY(f.model()->allItemsDisabled());
        QVERIFY(!f.button("updateButton")->isEnabled());
        QVERIFY(spinner->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(!spinner->isHidden(), 10000);
        // Checks for 450 ms and not for the full 500, as a coarse Qt timer may fire a little
        // early.
        QVERIFY(timer.elapsed() >= 450);
        f.answer(listing("/slow"));
        QVERIFY(spinner->isHidden());
        QVERIFY(!f.model()->allItemsDisabled());
        QVERIFY(f.button("updateButton")->isEnabled());
    }

    void disconnectedPanelIgnoresNavigation()
    {
        Fixture f;
        f.answer(listing("/", {entry("a", true)}));
        // With the connection gone, neither the panel's signals nor a direct refresh() may reach
        // the provider. The count of fetches is taken after this and has to stay the same.
        f.controller->setConnected(false);
        const int before = f.fetches();
        emit f.panel->sigGoToPath("/x");
        emit f.panel->sigGoUp();
        emit f.panel->sigGoToDir("a");
        emit f.panel->sigRefresh();
        f.controller->refresh();
        QCOMPARE(f.fetches(), before);
        // Longer than the half second after which the spinner appears, so a wait started by
        // mistake would be seen.
        QTest::qWait(700);
        QVERIFY(f.panel->findChild<SpinnerWidget*>()->isHidden());
    }

    void lateResultsAreDropped()
    {
        auto files = std::make_shared<ScriptedFileSysProvider>();
        auto info = std::make_shared<ScriptedSysInfoProvider>();
        info->immediate = true;
        // Both callbacks are declared outside the inner block, so they outlive the panel and the
        // controller and can be called when both are gone.
        FileListCallback listingCallback;
        VolumeListCallback volumesCallback;
        {
            // The panel is declared first and so destroyed last, which means that the controller
            // can still reach it while it is being destroyed.
            FilesManagerPanel panel(FilesManagerPanel::Local, QString());
            FilePanelController controller(files, info, &panel);
            controller.initiateFetching();
            volumesCallback = files->callback<VolumeListResult>("fetchVolumes");
            QVERIFY(volumesCallback);
            (*volumesCallback)({VolumeList{volume("/", Volume::VOLUME_ROOT)}, Error()});
            QTRY_VERIFY(files->callback<FileListResult>("fetchFiles"));
            listingCallback = files->callback<FileListResult>("fetchFiles");
            // Leaves a refresh waiting behind the open listing, so the controller is destroyed
            // with work still owed.
            controller.refresh();
        }
        (*listingCallback)({listing("/", {entry("late")}), Error()});
        (*volumesCallback)({VolumeList{volume("/")}, Error()});
        // Runs whatever the late answers may have queued. There is nothing left to compare: the
        // test passes when the callbacks do not touch the destroyed objects.
        QCoreApplication::processEvents();
    }

    // The window may close the panel before its controller: a listing that
    // comes in then is dropped.
    void resultAfterThePanelIsGone()
    {
        Fixture f;
        QTRY_COMPARE(f.fetches(), 1);
        const FileListCallback pending = f.pending();
        // Here only the panel goes and the controller stays, the reverse of the test above. The
        // model can still be read afterwards and must have taken no rows.
        f.panel.reset();
        (*pending)({listing("/", {entry("late")}), Error()});
        QCoreApplication::processEvents();
        QCOMPARE(f.model()->rowCount(), 0);
    }

    void peerEntriesThatNoFolderHolds()
    {
        Fixture f;
        // Has to be set before the answer that triggers the warning. Four of the five names are
        // unusable: "..", "a/b", "." and the empty one. Only "ok" is left, and a root adds no
        // parent row.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("held 4 entries with unusable names"));
        f.answer(listing("/", {entry(".."), entry("ok"), entry("a/b"), entry("."), entry("")}));
        QCOMPARE(f.model()->rowCount(), 1);
        f.visit("/sub", {entry(".."), entry("x")});
        // The ".." that the other side sent is dropped and the panel's own is added, so it appears
        // once and not twice.
        QCOMPARE(f.model()->rowCount(), 2);
        QCOMPARE(f.model()->getFile(0).name, QStringLiteral(".."));
        QCOMPARE(f.model()->getFile(1).name, QStringLiteral("x"));
    }

    void invalidCurrentBlocksRename()
    {
        Fixture f;
        f.visit("/x", {entry("a")});
        f.panel->setCurrent(f.controller->getFilterModel()->index(1, 0), false);
        QVERIFY(f.button("renameButton")->isEnabled());
        // Reports that no row is current any more, so there is nothing to rename. The listing that
        // follows holds the same file, but must not bring the button back by itself.
        emit f.panel->sigCurrentChanged(QModelIndex());
        QVERIFY(!f.button("renameButton")->isEnabled());
        f.controller->refresh();
        f.answer(listing("/x", {entry("a")}));
        QVERIFY(!f.button("renameButton")->isEnabled());
    }

    // This computer's providers over a temporary tree.
    void localProvidersOverATemporaryTree()
    {
        QTemporaryDir tree;
        QVERIFY(QDir(tree.path()).mkpath("inner/deeper"));
        for (const char* name : {"a.txt", "b.txt", "c d.txt"}) {
            QFile file(tree.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The temporary folder may be reached through a symbolic link. The resolved path is used,
        // because it is compared exactly with the path that the controller reports.
        const QString top = QFileInfo(tree.path()).canonicalFilePath();
        FilesManagerPanel panel(FilesManagerPanel::Local, QString());
        panel.show();
        FilePanelController controller(std::make_shared<LocalFileSysProvider>(),
                                       std::make_shared<remote::sysinfo::LocalSysInfoProvider>(), &panel);
        QSignalSpy valid(&controller, &FilePanelController::sigPathValid);
        controller.initiateFetching();
        // Real providers answer in their own time, so the waits are long; each ends as soon as its
        // condition holds.
        QTRY_COMPARE_WITH_TIMEOUT(valid.size(), 1, 20000);
        QCOMPARE(panel.findChild<QLabel*>("computerName")->text(), QHostInfo::localHostName());
        QCOMPARE(controller.nativeSeparator(), QStringLiteral("/"));
        emit panel.sigGoToPath(top);
        QTRY_COMPARE_WITH_TIMEOUT(controller.currentPath(), top, 20000);
        // The five rows are "..", the folder "inner" and the three files. The folder "deeper" lies
        // one level down and is not listed.
        QTRY_COMPARE(controller.getModel()->rowCount(), 5);
        // The selection survives a re-listing of the same folder.
        FileExplorerFilterModel* sorted = controller.getFilterModel();
        panel.findChild<QAbstractItemView*>("filesView")->selectionModel()->clearSelection();
        panel.setSelection({sorted->index(2, 0), sorted->index(4, 0)});
        const FileList chosen = controller.selectedItems();
        QCOMPARE(chosen.size(), size_t(2));
        // The name starts with a digit, so in rising name order it comes ahead of the other files
        // and moves their rows. A selection kept by row number would then point to other files,
        // which the names compared below would show.
        QFile extra(tree.filePath("0-new.txt"));
        QVERIFY(extra.open(QIODevice::WriteOnly));
        extra.close();
        controller.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(controller.getModel()->rowCount(), 6, 20000);
        const FileList kept = controller.selectedItems();
        QCOMPARE(kept.size(), size_t(2));
        QCOMPARE(kept[0].name, chosen[0].name);
        QCOMPARE(kept[1].name, chosen[1].name);
        // This signal takes the bare name of a folder, which the controller joins to the current
        // path; sigGoToPath above took a whole path.
        emit panel.sigGoToDir("inner");
        QTRY_COMPARE_WITH_TIMEOUT(controller.currentPath(), top + "/inner", 20000);
        emit panel.sigGoUp();
        QTRY_COMPARE_WITH_TIMEOUT(controller.currentPath(), top, 20000);
    }

private:
    // A member, because installTranslator() does not take ownership: the translator has to live as
    // long as the tests look up texts.
    QTranslator m_english;
};

KV_TEST_MAIN(TestPanelController)
#include "tst_panelcontroller.moc"
