// The window host: one window per class and id, the dialogs' event
// handlers, the job windows made by the registered classes, the display
// ratio, the style sheet read once and the translations.

#include "testsupport/TestMain.h"
#include "widgets/about/AboutDialog.h"
#include "widgets/base/BaseDialog.h"
#include "widgets/connection/ApproveRemoteConnectionDialog.h"
#include "widgets/connection/RemoteConnectionDialog.h"
#include "widgets/host/Gui.h"

#include <QPointer>
#include <QResource>

// The jobs live in a later folder; the host only passes them on.
class RemoteFileJob
{
public:
    int id = 0;
};
class RemoteDeviceInfoJob
{
public:
    int id = 0;
};

// Stand-ins of the job windows under their real names.
class HuxFileManagerDlg : public BaseDialog
{
    Q_OBJECT
public:
    // The host makes the window from a job and a parent, so a registered class needs this
    // constructor. The class name matters too, since the host builds the window's key from it.
    HuxFileManagerDlg(const std::shared_ptr<RemoteFileJob>& job, QWidget* parent)
        : BaseDialog(parent)
        , job(job)
    {
        // A known starting size for the ratio case: at 1.5 the window must become 150 by 75.
        resize(100, 50);
    }
    std::shared_ptr<RemoteFileJob> job;
};

// Unlike the file manager this is no widget, only a QObject with the dialog interface, so the host
// has to manage it through that interface and its finished signal. QObject must stay the first
// base, as moc requires.
class HuxDeviceInfoView : public QObject, public IBaseDialog
{
    Q_OBJECT
public:
    HuxDeviceInfoView(const std::shared_ptr<RemoteDeviceInfoJob>& job, QObject* parent)
        : QObject(parent)
        , job(job)
    {
    }
    void setModality(const bool&) override {}
    void show() override { shown = true; }
    void hide() override { shown = false; }
    // Keeps the result for the cases to read, then always emits 0, so the signal's argument says
    // nothing about how the view was closed.
    void done(int result) override
    {
        doneWith = result;
        emit finished(0);
    }
    int exec() override { return 0; }
    void changeRatio(float value) override { ratio = value; }

    std::shared_ptr<RemoteDeviceInfoJob> job;
    bool shown = false;
    // Starts at -1 because 0 is the result the host closes a view with. A view that was never
    // closed can thus be told apart.
    int doneWith = -1;
    float ratio = 0;

signals:
    void finished(int result);
};

// A handler with the dialogs' event slots.
class Handler : public QObject
{
    Q_OBJECT
public:
    QList<int> about;
    QList<int> approve;

public slots:
    void onAbout(IAboutDialog*, IAboutDialog::TEvent code) { about << int(code); }
    void onApprove(IApproveRemoteConnectionDialog*, IApproveRemoteConnectionDialog::TEvent code)
    {
        approve << int(code);
    }
    // Empty because the cases only check whether it can be connected. Its parameter list is what
    // counts.
    void onRemote(IRemoteConnectionDialog*, IRemoteConnectionDialog::TEvent, QString) {}
    // An existing slot whose parameters do not fit an event, to tell a wrong signature from a
    // missing slot.
    void unrelated(int) {}
};

namespace {
// The window interfaces do not derive from QObject, so this casts across to the object behind one.
// The cases need it for QPointer, which tracks deletion only of a QObject. It returns null if the
// window is not a QObject.
QObject* object(IBaseDialog* window)
{
    return dynamic_cast<QObject*>(window);
}

// At file scope because a Qt message handler is a plain function and cannot carry an object of its
// own.
QString captured;
void captureMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured += message + QLatin1Char('\n');
}
} // namespace

class TestWindowHost : public QObject
{
    Q_OBJECT

private slots:
    void isAQtPluginInterface()
    {
        Gui gui;
        QObject* host = &gui;
        // The cast succeeds only if the class declares the interface to Qt's meta-object system;
        // plain inheritance would not be enough.
        QCOMPARE(qobject_cast<GuiInterface*>(host), static_cast<GuiInterface*>(&gui));
        // Plugin code finds the interface by this exact string, so a change to it breaks every
        // plugin built with the old one.
        QCOMPARE(QByteArray(qobject_interface_iid<GuiInterface*>()), QByteArray("com.orvane.Wexo.Plugin.GuiInterface"));
    }

    // Deleting drops the window from the host at once, while the object itself lives until the
    // event loop runs. A request in between must therefore make a new dialog and not hand back the
    // dying one.
    void aboutDialogIsKept()
    {
        Gui gui;
        IAboutDialog* first = gui.getAboutDialogInstance();
        QVERIFY(first);
        QCOMPARE(gui.getAboutDialogInstance(), first);
        QPointer<QObject> old(object(first));
        QVERIFY(gui.deleteAboutDialogInstance());
        QVERIFY(!gui.deleteAboutDialogInstance());
        QVERIFY(old); // deleted on the next turn
        IAboutDialog* second = gui.getAboutDialogInstance();
        QVERIFY(second);
        QTRY_VERIFY(old.isNull());
        QCOMPARE(gui.getAboutDialogInstance(), second);
    }

    // Each session id has its own dialog, and deleting them all must take both s1 and s2 but leave
    // the About and remote connection windows alone.
    void approveDialogsPerSession()
    {
        Gui gui;
        IApproveRemoteConnectionDialog* a = gui.getApproveRemoteConnectionDialogInstance(QStringLiteral("s1"));
        IApproveRemoteConnectionDialog* b = gui.getApproveRemoteConnectionDialogInstance(QStringLiteral("s2"));
        QVERIFY(a && b && a != b);
        QCOMPARE(a->sid(), QStringLiteral("s1"));
        QCOMPARE(b->sid(), QStringLiteral("s2"));
        a->setSid(QStringLiteral("changed"));
        QCOMPARE(gui.getApproveRemoteConnectionDialogInstance(QStringLiteral("s1")), a);
        QCOMPARE(a->sid(), QStringLiteral("s1")); // set again on every request
        // The key is the class name followed directly by the session id, which is why two sessions
        // never share a window here.
        QCOMPARE(Gui::getApproveDialogClassName(QStringLiteral("s1")), QStringLiteral("ApproveRemoteConnectionDialogs1"));

        IAboutDialog* about = gui.getAboutDialogInstance();
        IRemoteConnectionDialog* remote = gui.getRemoteConnectionDialogInstance();
        QPointer<QObject> gone(object(a));
        QVERIFY(gui.deleteAllApproveRemoteConnectionDialogInstances());
        QVERIFY(!gui.deleteAllApproveRemoteConnectionDialogInstances());
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(gui.getAboutDialogInstance(), about);
        QCOMPARE(gui.getRemoteConnectionDialogInstance(), remote);
        QVERIFY(!gui.deleteApproveRemoteConnectionDialogInstance(QStringLiteral("s2")));
        QVERIFY(gui.deleteRemoteConnectionDialogInstance());
        QVERIFY(!gui.deleteRemoteConnectionDialogInstance());
    }

    // Attaching returns false until the dialog exists, so it has to be requested first. After that
    // the slot must exist, its parameters must fit the event, and the same pair must not be
    // connected yet.
    void attachingHandlers()
    {
        Gui gui;
        Handler handler;
        const char* aboutSlot = "onAbout(IAboutDialog*,IAboutDialog::TEvent)";
        QVERIFY(!gui.attachAboutDialogEventHandler(&handler, aboutSlot));
        IAboutDialog* about = gui.getAboutDialogInstance();
        QVERIFY(gui.attachAboutDialogEventHandler(&handler, aboutSlot));
        QVERIFY(!gui.attachAboutDialogEventHandler(&handler, aboutSlot)); // once
        QVERIFY(!gui.attachAboutDialogEventHandler(&handler, "missing()"));
        QVERIFY(!gui.attachAboutDialogEventHandler(&handler, "unrelated(int)"));
        // SLOT() puts a digit in front of the signature. The host looks up the bare text, so the
        // macro's form is not found.
        QVERIFY(!gui.attachAboutDialogEventHandler(&handler, SLOT(onAbout(IAboutDialog*,IAboutDialog::TEvent))));
        about->done(0);
        // One entry proves both that the event arrived and that the refused second attach did not
        // connect the slot twice.
        QCOMPARE(handler.about, QList<int>{0});

        const char* approveSlot = "onApprove(IApproveRemoteConnectionDialog*,IApproveRemoteConnectionDialog::TEvent)";
        QVERIFY(!gui.attachApproveRemoteConnectionDialogEventHandler(&handler, approveSlot, QStringLiteral("s1")));
        IApproveRemoteConnectionDialog* approve = gui.getApproveRemoteConnectionDialogInstance(QStringLiteral("s1"));
        QVERIFY(gui.attachApproveRemoteConnectionDialogEventHandler(&handler, approveSlot, QStringLiteral("s1")));
        // There is a dialog for s1 but none for s2, so the session id must take part in the
        // lookup.
        QVERIFY(!gui.attachApproveRemoteConnectionDialogEventHandler(&handler, approveSlot, QStringLiteral("s2")));
        approve->show(); // no countdown: times out at once with Deny as default
        QCOMPARE(handler.approve, QList<int>{2});

        const char* remoteSlot = "onRemote(IRemoteConnectionDialog*,IRemoteConnectionDialog::TEvent,QString)";
        QVERIFY(!gui.attachRemoteConnectionDialogEventHandler(&handler, remoteSlot));
        gui.getRemoteConnectionDialogInstance();
        QVERIFY(gui.attachRemoteConnectionDialogEventHandler(&handler, remoteSlot));
        // The slot exists, but its parameters belong to the About dialog's event.
        QVERIFY(!gui.attachRemoteConnectionDialogEventHandler(&handler, aboutSlot));
    }

    // Follows a file manager window from registration through creation to both ways it can end:
    // finishing by itself, or being closed by the host.
    void fileManagerWindows()
    {
        Gui gui;
        auto job = std::make_shared<RemoteFileJob>();
        QCOMPARE(gui.createFileManager(job, 7), nullptr); // nothing registered yet
        // Without a registered class there is no name to build a key from, so the key is empty and
        // no window can be made.
        QCOMPARE(gui.getFileManagerClassName(7), QString());
        gui.registerFileManager<HuxFileManagerDlg>();
        QCOMPARE(gui.getFileManagerClassName(7), QStringLiteral("HuxFileManagerDlg7"));

        BaseDialog* window = gui.createFileManager(job, 7);
        QVERIFY(window);
        // A second request with the same id returns the existing window instead of opening another
        // for the same job.
        QCOMPARE(gui.createFileManager(job, 7), window);
        QCOMPARE(gui.getFileManager(7), window);
        QCOMPARE(qobject_cast<HuxFileManagerDlg*>(window)->job, job);
        QCOMPARE(window->parent(), nullptr);
        QVERIFY(window->styleSheet().isEmpty());
        QCOMPARE(gui.getFileManager(8), nullptr);

        // The window finishing drops it; it is deleted on the next turn.
        QPointer<QObject> finished(window);
        // Finishing from inside removes the window from the host, so a later close finds nothing
        // and returns false.
        window->done(0);
        QCOMPARE(gui.getFileManager(7), nullptr);
        QVERIFY(!gui.closeFileManager(7));
        QTRY_VERIFY(finished.isNull());

        // Closing a cached one accepts it.
        BaseDialog* second = gui.createFileManager(job, 9);
        QVERIFY(second);
        second->show();
        QSignalSpy done(second, &QDialog::finished);
        QVERIFY(gui.closeFileManager(9));
        QCOMPARE(done.count(), 1);
        // 1 is QDialog::Accepted. The spy also shows that closing emits finished once, although
        // the host itself reacts to a window finishing.
        QCOMPARE(done.front().front().toInt(), 1);
        QCOMPARE(second->result(), 1);
        QCOMPARE(gui.getFileManager(9), nullptr);
        QVERIFY(!gui.closeFileManager(9));
    }

    void deviceInfoViews()
    {
        Gui gui;
        auto job = std::make_shared<RemoteDeviceInfoJob>();
        QCOMPARE(gui.createDeviceInfo(job, 3), nullptr);
        gui.registerDeviceInfo<HuxDeviceInfoView>();
        // Set before the view is made, because a window receives the ratio when it is created.
        gui.setRatio(2.0f);
        IBaseDialog* view = gui.createDeviceInfo(job, 3);
        QVERIFY(view);
        QCOMPARE(gui.createDeviceInfo(job, 3), view);
        QCOMPARE(gui.getDeviceInfo(3), view);
        auto* stand = dynamic_cast<HuxDeviceInfoView*>(view);
        QCOMPARE(stand->ratio, 2.0f);
        QCOMPARE(stand->job, job);
        QCOMPARE(gui.getDeviceInfoClassName(3), QStringLiteral("HuxDeviceInfoView3"));
        QPointer<QObject> gone(stand);
        QVERIFY(gui.closeDeviceInfo(3));
        // The view is closed with 0, where a file manager gets 1. The pointer can still be read
        // here because the object is deleted only when the event loop next runs.
        QCOMPARE(stand->doneWith, 0);
        QCOMPARE(gui.getDeviceInfo(3), nullptr);
        QVERIFY(!gui.closeDeviceInfo(3));
        QTRY_VERIFY(gone.isNull());
    }

    // Every job window closes as its own close would close it; the other
    // windows stay.
    void closingEveryJobWindow()
    {
        Gui gui;
        gui.registerFileManager<HuxFileManagerDlg>();
        gui.registerDeviceInfo<HuxDeviceInfoView>();
        // With nothing open yet, the call must simply do nothing.
        gui.closeJobWindows();
        auto files = std::make_shared<RemoteFileJob>();
        auto info = std::make_shared<RemoteDeviceInfoJob>();
        // The largest unsigned 64-bit id. It must come through the key unchanged, or the lookup
        // and the closing would miss this window.
        QPointer<BaseDialog> first = gui.createFileManager(files, 18446744073709551615ULL);
        QPointer<BaseDialog> second = gui.createFileManager(files, 2);
        // The id 2 is also used by a file manager. The keys still differ, because they begin with
        // different class names.
        auto* view = dynamic_cast<HuxDeviceInfoView*>(gui.createDeviceInfo(info, 2));
        QVERIFY(first && second && view);
        // The session id 7 gives a key that looks like a class name with a job number. Closing the
        // job windows must not pick it up.
        IApproveRemoteConnectionDialog* approve = gui.getApproveRemoteConnectionDialogInstance(QStringLiteral("7"));
        IAboutDialog* about = gui.getAboutDialogInstance();

        gui.closeJobWindows();
        // The results have to be read before the event loop runs, since both pointers become null
        // once the windows are deleted.
        QCOMPARE(first->result(), 1);
        QCOMPARE(second->result(), 1);
        QCOMPARE(view->doneWith, 0);
        QCOMPARE(gui.getFileManager(18446744073709551615ULL), nullptr);
        QCOMPARE(gui.getFileManager(2), nullptr);
        QCOMPARE(gui.getDeviceInfo(2), nullptr);
        QCOMPARE(gui.getApproveRemoteConnectionDialogInstance(QStringLiteral("7")), approve);
        QCOMPARE(gui.getAboutDialogInstance(), about);
        QTRY_VERIFY(first.isNull() && second.isNull());
    }

    // A window takes the ratio in force when it is made: 100 by 50 becomes 150 by 75 at 1.5. The
    // earlier window keeps its size.
    void ratioReachesOnlyLaterWindows()
    {
        Gui gui;
        gui.registerFileManager<HuxFileManagerDlg>();
        auto job = std::make_shared<RemoteFileJob>();
        QCOMPARE(gui.getRatio(), 1.0f);
        BaseDialog* before = gui.createFileManager(job, 1);
        QCOMPARE(before->size(), QSize(100, 50));
        gui.setRatio(1.5f);
        QCOMPARE(gui.getRatio(), 1.5f);
        BaseDialog* after = gui.createFileManager(job, 2);
        QCOMPARE(after->size(), QSize(150, 75));
        QCOMPARE(before->size(), QSize(100, 50));
    }

    void destroyingTheHostDeletesItsWindows()
    {
        QPointer<QObject> about;
        QPointer<QObject> remote;
        {
            Gui gui;
            about = object(gui.getAboutDialogInstance());
            remote = object(gui.getRemoteConnectionDialogInstance());
            // The host must notice that this window is gone, or its destructor would delete it a
            // second time.
            delete remote.data(); // someone else deleted one: no double delete
        }
        // The host only schedules the deletion, so the dialog outlives it until the event loop
        // runs.
        QVERIFY(about);
        QTRY_VERIFY(about.isNull());
    }

    // Runs first of the style-sheet cases: the resource is not there yet.
    void styleSheetIsReadOnce()
    {
        Gui gui;
        auto* about = dynamic_cast<QDialog*>(object(gui.getAboutDialogInstance()));
        // The style sheet cannot be found yet, and the host remembers this empty result. That is
        // what the check after the registration relies on.
        QCOMPARE(about->styleSheet(), QString());
        // The registration lasts for the rest of the process, so a case that needs the resource to
        // be absent has to run before this one.
        QVERIFY(QResource::registerResource(QStringLiteral(KV_STYLESHEET_RCC)));
        QVERIFY(QFile::exists(QStringLiteral(":/styles/appStyleSheet.qss")));
        auto* approve = dynamic_cast<QDialog*>(object(gui.getApproveRemoteConnectionDialogInstance("s1")));
        QCOMPARE(approve->styleSheet(), QString()); // not read again

        // A new host reads it, up to its first NUL byte, for the About and approve dialogs only.
        Gui fresh;
        const QString expected = QStringLiteral("QDialog { background: #fafafa; }\n");
        QCOMPARE(dynamic_cast<QDialog*>(object(fresh.getAboutDialogInstance()))->styleSheet(), expected);
        QCOMPARE(dynamic_cast<QDialog*>(object(fresh.getApproveRemoteConnectionDialogInstance("s1")))->styleSheet(),
                 expected);
        // The remote connection window is left without the sheet even though this host has read
        // it.
        QCOMPARE(dynamic_cast<QDialog*>(object(fresh.getRemoteConnectionDialogInstance()))->styleSheet(), QString());
    }

    void missingTranslationsAreLogged()
    {
        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        Gui::assignTranslations();
        // Put back before the check, because a failing QVERIFY returns at once and would leave the
        // capturing handler installed for the later cases.
        qInstallMessageHandler(previous);
        QVERIFY2(captured.contains(QStringLiteral("FAIL TO LOAD GUI TRANSLATIONS from :/translations/WexoGuiTranslations_") +
                                   QLocale::system().name()),
                 qPrintable(captured));
    }
};

// The classes with Q_OBJECT are defined in this source file, so the moc output is included after
// them, where their definitions are known.
KV_TEST_MAIN(TestWindowHost)
#include "tst_windowhost.moc"
