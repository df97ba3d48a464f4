/*
 * Checks the console's small helpers: version comparison, text replacement, file search, random
 * texts, the shared application state, delayed task termination and the menu bar. States are bound
 * to a provider, which announces the worst of them through a signal, and signal spies count what
 * is announced. A terminator lives in a shared pointer and works through the event loop, so its
 * cases wait for timers and deletions instead of checking at once. Slots ending in _data fill the
 * table that the slot of the same name then runs through row by row.
 */
#include "console/tools/AppStateProvider.h"
#include "console/tools/MenuBar.h"
#include "console/tools/Misc.h"
#include "console/tools/TaskTerminator.h"
#include "console/tools/Utils.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestMain.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <string>

using assistant::utils::misc::generatePassword;
using assistant::utils::misc::getRandomHexString;
using assistant::utils::misc::getRandomString;
using State = AppStateProvider::State;

namespace {

// The numbers follow the order in which a password goes through the classes, so (class + 1) % 3 is
// the class of the next character. Anything but a letter with case or a digit gives -1, which the
// set comparison rejects.
int classOf(QChar c)
{
    if (c.isUpper())
        return 0;
    if (c.isLower())
        return 1;
    return c.isDigit() ? 2 : -1;
}

// Looks one level below the bar for an exact text and returns the first match, or null. The
// entries of the bar itself must be menus, since menu() is null for a plain action.
QAction* actionNamed(QMenuBar& bar, const QString& text)
{
    for (QAction* menu : bar.actions()) {
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

} // namespace

class TestConsoleTools : public QObject
{
    Q_OBJECT

private slots:
    // --- Utils ---

    void compareVersions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sign tells which version is higher, the amount is the position of the first part
        // that differs, counted from 1.
        QTest::addColumn<int>("result");
        QTest::newRow("padding") << "1.2" << "1.2.0" << 0;
        QTest::newRow("numbers, not text") << "1.10" << "1.9" << 2;
        QTest::newRow("first part lower") << "2" << "10" << -1;
        QTest::newRow("third part higher") << "1.2.4" << "1.2.3" << 3;
        QTest::newRow("padded part lower") << "1.2" << "1.2.0.1" << -4;
        QTest::newRow("empty and letters are 0") << "1..x" << "1.0.0" << 0;
        QTest::newRow("both empty") << "" << "" << 0;
        // 4294967296 is 2 to the power of 32. Cut to 32 bits it would become 0 and compare as the
        // lower one, so the parts need a wider type.
        QTest::newRow("large parts") << "1.4294967296" << "1.4294967295" << 2;
    }
    void compareVersions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        QCOMPARE(Utils::compareVersions(a, b), result);
        // Swapping the arguments must only flip the sign, which covers the mirrored case of every
        // row.
        QCOMPARE(Utils::compareVersions(b, a), -result);
    }

    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("result");
        QTest::newRow("every occurrence") << "a-b-c" << "-" << "+" << "a+b+c";
        // The search has to go on behind the inserted text. Starting again inside it would find a
        // new "a" each time and never end.
        QTest::newRow("replacement holds the pattern") << "aa" << "a" << "aa" << "aaaa";
        QTest::newRow("longer pattern") << "xabcxabc" << "abc" << "" << "xx";
        // An empty pattern would match everywhere, so the text has to stay as it is.
        QTest::newRow("empty pattern") << "abc" << "" << "z" << "abc";
        // Matches are taken from the left and do not overlap: the first two letters become "b" and
        // the third has no partner left.
        QTest::newRow("overlapping") << "aaa" << "aa" << "b" << "ba";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, result);
        std::string value = text.toStdString();
        std::string& returned = Utils::replaceAll(value, from.toStdString(), to.toStdString());
        // Compares addresses: the text is changed in place and the same object is handed back, not
        // a copy.
        QCOMPARE(&returned, &value);
        QCOMPARE(QString::fromStdString(value), result);
    }

    void textChecks()
    {
        QVERIFY(Utils::isValidPassword(QStringLiteral("x")));
        QVERIFY(!Utils::isValidPassword(QString()));
        QVERIFY(Utils::isValidEmail(QStringLiteral("not an address")));
    }

    void findFilesRecursively()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub/deeper")));
        for (const QString& name : {QStringLiteral("a.txt"), QStringLiteral("sub/b.txt"), QStringLiteral("sub/deeper/c")}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStack<QString> found;
        // An entry from before the call, which must be gone afterwards because the expected list
        // does not have it.
        found.push(QStringLiteral("left over"));
        Utils::findFilesRecursively(QDir(dir.path()), found);
        QStringList sorted = found.toList();
        // The order of the search is left open, so the result is sorted before the comparison. The
        // expected names are already in sorted order.
        sorted.sort();
        QStringList expected;
        // Directories are reported along with the files, the starting directory itself is not.
        for (const char* name : {"a.txt", "sub", "sub/b.txt", "sub/deeper", "sub/deeper/c"})
            expected << dir.filePath(QString::fromLatin1(name));
        QCOMPARE(sorted, expected);
    }

    // --- random texts ---

    void passwordsAlternateTheClasses_data()
    {
        QTest::addColumn<int>("length");
        // Lengths 1 and 2 are too short for a group of three, so the first check below has nothing
        // to do for them. Lengths 5 to 7 end at different points of the cycle.
        for (const int length : {1, 2, 3, 5, 6, 7, 20})
            QTest::addRow("%d characters", length) << length;
    }
    void passwordsAlternateTheClasses()
    {
        QFETCH(int, length);
        QSet<int> firstClasses;
        // Many runs are needed for the check of the first class. If the three are equally likely,
        // 60 runs miss one of them with a chance of about 1 in 10 billion.
        for (int run = 0; run < 60; ++run) {
            const QString password = generatePassword(length);
            QCOMPARE(password.size(), length);
            for (int i = 0; i + 2 < password.size(); ++i) {
                const QSet<int> classes{classOf(password.at(i)), classOf(password.at(i + 1)),
                                        classOf(password.at(i + 2))};
                QCOMPARE(classes, QSet<int>({0, 1, 2}));
            }
            // Stricter than the groups above, which would also accept the reverse order: upper
            // case is followed by lower case, then a digit, then upper case again, as in "Ab3Cd".
            for (int i = 0; i + 1 < password.size(); ++i)
                QCOMPARE(classOf(password.at(i + 1)), (classOf(password.at(i)) + 1) % 3);
            firstClasses << classOf(password.at(0));
        }
        // The first class is chosen at random too.
        QCOMPARE(firstClasses.size(), 3);
        QCOMPARE(generatePassword(0), QString());
    }

    void randomStrings()
    {
        const QString hex = getRandomHexString(400);
        QCOMPARE(hex.size(), 400);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]+$")).match(hex).hasMatch());
        // With evenly drawn digits, 400 of them lack one of the 16 with a chance of about 1 in 10
        // billion.
        QCOMPARE(QSet<QChar>(hex.begin(), hex.end()).size(), 16);
        // An alphabet of one character makes the random result predictable. With an empty one
        // there is nothing to draw from, and the result is empty whatever the length.
        QCOMPARE(getRandomString(5, QStringLiteral("x")), QStringLiteral("xxxxx"));
        QCOMPARE(getRandomString(5, QString()), QString());
        QVERIFY(getRandomHexString(32) != getRandomHexString(32));
    }

    // --- application state ---

    void worstStateIsAnnounced()
    {
        auto provider = std::make_shared<AppStateProvider>();
        QSignalSpy changes(provider.get(), &AppStateProvider::sig_onStateChanged);
        // The first argument is the state, where 0 is good and a higher number is worse. The text
        // is the name that getBlame returns.
        State network(1, 0, QStringLiteral("network"));
        State storage(0, 0, QStringLiteral("storage"));
        QVERIFY(AppStateProvider::bind(network, provider));
        // A state can be bound to the same provider only once. Neither this refused call nor
        // binding the good storage state adds an announcement, so the count below stays at 1.
        QVERIFY(!AppStateProvider::bind(network, provider));
        QVERIFY(AppStateProvider::bind(storage, provider));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.takeFirst().at(0).toInt(), 1);

        storage.setState(2, QStringLiteral("disk full"));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(0).toInt(), 2);
        // takeFirst also empties the spy, so the next count starts from 0 again.
        QCOMPARE(changes.takeFirst().at(1).toString(), QStringLiteral("disk full"));
        QCOMPARE(provider->getBlame(), QStringLiteral("storage"));

        // Better, but not yet good: nothing is announced.
        storage = 1;
        // Assigning a number or a StateHelper changes the state just as setState does, the latter
        // with a description.
        network = AppStateProvider::StateHelper{0, QStringLiteral("back")};
        QCOMPARE(changes.count(), 0);
        // The worst bound state is 1 by now, but the provider keeps the 2 it last announced until
        // all of them are back at 0.
        QCOMPARE(provider->getState(), 2);

        storage = 0;
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.takeFirst().at(0).toInt(), 0);
        QCOMPARE(provider->getState(), 0);
    }

    void earliestChangeWinsATie()
    {
        auto provider = std::make_shared<AppStateProvider>();
        State first(0, 0, QStringLiteral("first"));
        State second(0, 0, QStringLiteral("second"));
        AppStateProvider::bind(first, provider);
        AppStateProvider::bind(second, provider);
        first.setState(3, QStringLiteral("one"));
        // Keeps the two change times apart. With equal state and priority, the time is what
        // decides whom to blame.
        QTest::qWait(5);
        second.setState(3, QStringLiteral("two"));
        QCOMPARE(provider->getBlame(), QStringLiteral("first"));
        QCOMPARE(provider->getDescription(), QStringLiteral("one"));
    }

    void statesUnbindThemselves()
    {
        auto provider = std::make_shared<AppStateProvider>();
        QSignalSpy changes(provider.get(), &AppStateProvider::sig_onStateChanged);
        {
            State failing(2, 0, QStringLiteral("relay"));
            AppStateProvider::bind(failing, provider);
            QCOMPARE(provider->getState(), 2);
            // A copy takes over the value and compares equal but is not bound, so unbinding it
            // fails below. A move takes the binding along, so unbinding the moved state succeeds.
            State copy(failing);
            QCOMPARE(copy.getState(), 2);
            QVERIFY(copy == failing);
            QVERIFY(copy == 2);
            QVERIFY(!AppStateProvider::unbind(copy, provider));
            State moved(std::move(failing));
            QCOMPARE(int(moved), 2);
            QVERIFY(AppStateProvider::unbind(moved, provider));
            // Bound again so that the end of the block has a bound state to remove.
            QVERIFY(AppStateProvider::bind(moved, provider));
        }
        // The last bound state went with its scope: all clear.
        QCOMPARE(changes.last().at(0).toInt(), 0);
        QCOMPARE(provider->getBlame(), QString());
    }

    void stateOutlivesItsProvider()
    {
        // Declared outside the block so that it is still there when the test's only pointer to the
        // provider is gone. Changing it afterwards must work on its own data alone.
        State lasting(1, 0, QStringLiteral("x"));
        {
            auto provider = std::make_shared<AppStateProvider>();
            AppStateProvider::bind(lasting, provider);
        }
        lasting.setState(3, QStringLiteral("after"));
        lasting.setPriority(4);
        QCOMPARE(lasting.getPriority(), 4);
        QCOMPARE(lasting.getDescription(), QStringLiteral("after"));
    }

    void stateDataComparisons()
    {
        State::Data low;
        low.priority = 1;
        low.state = 0;
        low.changeTime = 10;
        State::Data high;
        high.priority = 2;
        high.state = 2;
        high.changeTime = 20;
        // The similar names point in different directions: hasNessPriorityThan is true for the
        // smaller priority, 1 against 2, while hasNessStateThan below is true for the larger
        // state, 2 against 0.
        QVERIFY(low.hasNessPriorityThan(high));
        QVERIFY(!high.hasNessPriorityThan(low));
        QVERIFY(low.hasEarlierChangeTimeThan(high));
        QVERIFY(high > low);
        QVERIFY(!low.hasPriorityEqualTo(high));
        QVERIFY(high.hasAnyTroubles(low) && high.hasNessStateThan(low));
        QVERIFY(!low.hasAnyTroubles(high) && !low.hasNessStateThan(high));
    }

    // --- task terminator ---

    void terminateAndReset()
    {
        const std::shared_ptr<TaskTerminator> terminator = TaskTerminator::instance(this);
        QSignalSpy aborts(terminator.get(), &ITaskTerminator::abort);
        QVERIFY(!terminator->isTerminated());
        terminator->terminate(7);
        QVERIFY(terminator->isTerminated());
        QCOMPARE(terminator->getReason(), 7);
        QCOMPARE(aborts.count(), 1);
        terminator->reset();
        QVERIFY(!terminator->isTerminated());
        QCOMPARE(terminator->getReason(), 0);

        terminator->terminateAfter(50, 3);
        QTRY_VERIFY(terminator->isTerminated());
        QCOMPARE(terminator->getReason(), 3);
        // Two aborts for two terminations: the reset in between emitted none.
        QCOMPARE(aborts.count(), 2);
    }

    void delayedTerminationOfAGoneTerminatorDoesNothing()
    {
        std::shared_ptr<TaskTerminator> terminator = TaskTerminator::instance();
        QPointer<TaskTerminator> watched(terminator.get());
        bool fired = false;
        connect(terminator.get(), &ITaskTerminator::abort, this, [&] { fired = true; });
        terminator->terminateAfter(100, 1);
        // Drops the last owner while the 100 ms are still running. The wait of 250 ms below goes
        // past the point at which the abort would have come.
        terminator.reset();
        QTRY_VERIFY(watched.isNull());
        QTest::qWait(250);
        QVERIFY(!fired);
    }

    void lastOwnerOnAnotherThread()
    {
        std::shared_ptr<TaskTerminator> terminator = TaskTerminator::instance();
        QPointer<TaskTerminator> watched(terminator.get());
        std::atomic_bool polled{false};
        // The thread's function gets the only shared pointer. The test keeps a QPointer, which
        // does not hold the object alive and turns null once it is deleted.
        QThread* task = QThread::create([owner = std::move(terminator), &polled]() mutable {
            while (!owner->isTerminated())
                QThread::msleep(1);
            polled = true;
            // Releases the last reference on this thread. Left to the function's captures, it
            // could last until the QThread object is deleted on the test's thread, and the case
            // would not be tested.
            owner.reset();
        });
        task->start();
        QTest::qWait(20);
        QVERIFY(!watched.isNull());
        // Called from the test's thread while the other one polls, so the flag has to be visible
        // across threads.
        watched->terminate(2);
        // The thread must have finished before it is deleted, because destroying a running QThread
        // ends the program.
        QVERIFY(task->wait(5000));
        delete task;
        QVERIFY(polled);
        // Deleted on its own thread, on a later turn.
        QTRY_VERIFY(watched.isNull());
    }

    void delayedTerminationNeedsASharedOwner()
    {
        // Lives on the stack without a shared pointer. The delayed call then only logs a message,
        // and the wait of 50 ms outlasts the delay of 10 ms.
        TaskTerminator plain;
        testsupport::LogCapture log;
        plain.terminateAfter(10, 1);
        QTest::qWait(50);
        QVERIFY(!plain.isTerminated());
        QVERIFY(log.contains(QStringLiteral("shared pointer")));
    }

    void parentEndsTheTerminatorFirst()
    {
        auto* parent = new QObject;
        std::shared_ptr<TaskTerminator> terminator = TaskTerminator::instance(parent);
        delete parent;
        // The parent has already deleted the object, so letting go of the shared pointer must not
        // delete it again. There is no check to read: a second deletion would show as a crash, and
        // the wait lets a deferred one run.
        terminator.reset();
        QTest::qWait(10);
    }

    // --- menu bar ---

    void menuBar()
    {
        MenuBar bar;
        QAction* logout = actionNamed(bar, QStringLiteral("Logout"));
        QVERIFY(logout);
        // Logout starts disabled and becomes available only through setLogoutActive.
        QVERIFY(!logout->isEnabled());
        bar.setLogoutActive(true);
        QVERIFY(logout->isEnabled());
        QSignalSpy logouts(&bar, &MenuBar::sigLogout);
        QSignalSpy exits(&bar, &MenuBar::sigExit);
        QSignalSpy abouts(&bar, &MenuBar::sigAbout);
        logout->trigger();
        actionNamed(bar, QStringLiteral("Exit"))->trigger();
        actionNamed(bar, QStringLiteral("About"))->trigger();
        QCOMPARE(logouts.count(), 1);
        QCOMPARE(exits.count(), 1);
        QCOMPARE(abouts.count(), 1);
        QCOMPARE(bar.actions().size(), 2);
        QCOMPARE(bar.actions().at(0)->text(), QStringLiteral("File"));
        QCOMPARE(bar.actions().at(1)->text(), QStringLiteral("Help"));
    }

    void menuBarInEnglish()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/translations/Korvinal-en.qm")));
        QCoreApplication::installTranslator(&english);
        MenuBar bar;
        // The texts are fixed while the bar is built, so the translator is needed only around the
        // constructor. The entry still reads "Log Out" after it is removed, and later cases are
        // not affected.
        QCoreApplication::removeTranslator(&english);
        QVERIFY(actionNamed(bar, QStringLiteral("Log Out")));
    }
};

KV_TEST_MAIN(TestConsoleTools)
#include "tst_consoletools.moc"
