// Pictures of the console's main window and of its questions, made under a
// virtual X server so that they can be looked at: the signed-out window, its
// open header menu, the exit and logout questions while a job runs, and the
// device list after a sign-in to the fake portal. Saved in
// <build>/console/screenshots/, in each interface language the run names
// (testsupport/TestLanguage.h), with no text left untranslated.

#include "ConsoleTestSupport.h"
#include "SignInSupport.h"
#include "WindowDriver.h"

#include "console/window/AssistantWindow.h"
#include "signalling/devices/DevicesListModel.h"
#include "testsupport/FakePortal.h"
#include "testsupport/ProsodyServer.h"
#include "testsupport/TestCertificates.h"
#include "testsupport/TestLanguage.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

using consoletest::mainWindow;
using consoletest::WAIT_MS;
using testsupport::findItem;

namespace {

// The folder is asked for with each picture; mkpath also succeeds when it is there already, so no
// slot has to run first to make it. KV_BUILD_DIR has to be a string literal, as it is joined with
// the rest of the path at compile time.
QString picturePath(const QString& name)
{
    const QString folder = QStringLiteral(KV_BUILD_DIR "/console/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// Lets the window draw what changed: styles, images, animations.
void settle()
{
    // qWait keeps the event loop running, so animations and repaints go on during the 400 ms; a
    // plain sleep would freeze them.
    QTest::qWait(400);
}

// Runs `ask`, which opens a question, saves a picture of the question as
// `name` and answers it with Cancel.
QSize pictureOfQuestion(const std::function<void()>& ask, const QString& name)
{
    // Stays invalid, and so isEmpty(), until a question has been grabbed; callers test that to
    // learn whether one appeared. The question is modal and ask() comes back after its answer, so
    // the timer has to be running beforehand and do its work from inside the dialog's event loop.
    QSize size;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // With no modal widget, or one of another type, the cast gives null and the next tick, 50
        // ms later, looks again.
        auto* dialog = qobject_cast<ConfirmDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the wait below, which runs the event loop: otherwise further ticks would
        // grab and answer the same dialog from within this one.
        poll.stop();
        QTest::qWait(300);
        const QPixmap picture = dialog->grab();
        size = picture.size();
        picture.save(picturePath(name));
        // Cancel ends the dialog's event loop, which lets ask() return. It comes last, because the
        // picture needs the dialog still on screen.
        dialog->reject();
    });
    poll.start(50);
    ask();
    return size;
}

} // namespace

// The slots share one application and one window, and Qt Test runs them in the order they are
// declared. The signed-out pictures therefore stand before signedInDeviceList(), which leaves the
// window signed in, and the translation check stands last, when the windows have been shown. A new
// picture belongs on the side of the sign-in whose state it needs.
class TestConsoleScreenshots : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;
    // fixture() passes this server's domain, host and port on to the fake portal, so it has to be
    // running before the fixture is loaded.
    testsupport::ProsodyServer m_prosody;
    testsupport::FakePortal m_fake;
    testsupport::TestLanguage m_language{common::ver::PRODUCT_KORVINAL};

    // A full path, for pictures saved directly. pictureOfQuestion() adds the folder itself and is
    // given the bare pictureName() instead.
    QString shotPath(const QString& stem) const { return picturePath(m_language.pictureName(stem)); }

    // One account of acme with a few devices of each kind.
    QJsonObject fixture() const
    {
        // The user argument must not be null, since its first character is read. An empty one
        // stands for a device nobody is using.
        const auto device = [](const char* token, const char* name, int os, const char* user) {
            QJsonObject record{{"mdm_token", token}, {"name", name}, {"os_type", os}, {"tools", 1}};
            // The comma keeps both inserts under the one condition: "anna" gives SHOT1 both keys,
            // while "" leaves them out of SHOT2's record altogether.
            if (*user)
                record.insert("logged_in_user", user), record.insert("current_engaged_user", true);
            return record;
        };
        // signedInDeviceList() relies on these values: it signs in with this user name and
        // password, and expects exactly five devices in the info text and in the list.
        return QJsonObject{
            {"xmpp", QJsonObject{{"domain", m_prosody.domain()}, {"host", m_prosody.host()},
                                 {"port", int(m_prosody.port())}, {"tlsMode", 1}}},
            {"accounts", QJsonArray{QJsonObject{{"kind", "portal"}, {"company", "acme"}, {"username", "tech@acme.example"},
                                                {"password", "Tech-Pass-71"}, {"displayName", "Tech One"},
                                                {"userId", 41}}}},
            {"companies",
             QJsonArray{QJsonObject{
                 {"id", 12},
                 {"name", "Acme"},
                 {"subdomain", "acme"},
                 {"devices", QJsonArray{device("SHOT1", "Reception PC", 3, "anna"),
                                        device("SHOT2", "Accounting-02", 3, ""),
                                        device("SHOT3", "Design MacBook", 4, "lee"),
                                        device("SHOT4", "Warehouse terminal", 3, ""),
                                        device("SHOT5", "Build server", 3, "")}},
             }}},
        };
    }

private slots:
    void initTestCase()
    {
        // A failure in this slot keeps the other slots from running, so a language that is not
        // installed yields no pictures under its name.
        QVERIFY2(m_language.isInstalled(), qPrintable(m_language.code()));
        QVERIFY(testsupport::ProsodyServer::isAvailable());
        QVERIFY(testsupport::TestCertificates::trustByDefault());
        QVERIFY(m_prosody.start());
        QVERIFY(m_fake.setEnvironment(qEnvironmentVariable("ENVIRONMENTNAME")));
        QVERIFY2(m_fake.start(), qPrintable(m_fake.lastError()));
        QVERIFY(m_fake.loadFixture(fixture()));
        QVERIFY(m_collector.start());
        // The collector and the proxy are set before init(), so that the application starts with
        // both in place.
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        consoletest::useProxyAt(m_fake.proxyPort());
        QVERIFY(app::getApp()->init(QString()));
        QVERIFY(mainWindow());
        // A window that is not yet exposed may have drawn nothing, so the first grab has to wait
        // for this.
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow()->isExposed(), WAIT_MS);
        settle();
    }

    void signedOutWindow()
    {
        const QImage picture = mainWindow()->grabWindow();
        // The grabbed picture is in device pixels. Dividing by the ratio gives the logical size:
        // at a ratio of 2, 1290 x 1090 becomes 645 x 545.
        QCOMPARE(picture.size() / mainWindow()->devicePixelRatio(), QSize(645, 545));
        QVERIFY(picture.save(shotPath(QStringLiteral("main_signed_out"))));
    }

    void headerMenu()
    {
        QQuickItem* button = findItem(mainWindow()->contentItem(), QStringLiteral("HeaderArea_MainPopupMenuButton"));
        QVERIFY(button);
        // The click needs window coordinates, so the button's middle is mapped from its own
        // coordinates to the scene.
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QObject* menu = button->property("menu").value<QObject*>();
        // A popup's "opened" turns true after its opening animation, later than "visible", so the
        // picture does not catch it half open.
        QTRY_VERIFY(menu->property("opened").toBool());
        settle();
        QVERIFY(mainWindow()->grabWindow().save(shotPath(QStringLiteral("header_menu"))));
        QMetaObject::invokeMethod(menu, "close");
        // Waits until the closing animation is over too, or the menu could still lie over the
        // window in the next slot.
        QTRY_VERIFY(!menu->property("visible").toBool());
    }

    void exitQuestion()
    {
        // The job is started first, so that the exit is asked for while something is running.
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-shot"));
        const QSize size = pictureOfQuestion([] { app::getApp()->onCloseApplication(); },
                                             m_language.pictureName(QStringLiteral("exit_question")));
        QVERIFY(!size.isEmpty());
        // Cancel must leave the job running, not just keep the window open.
        QVERIFY(!job->hasEnded());
    }

    void logoutQuestion()
    {
        const QSize size = pictureOfQuestion([] { app::window()->onLogoutRequest(); },
                                             m_language.pictureName(QStringLiteral("logout_question")));
        QVERIFY(!size.isEmpty());
        app::assistant()->abortRemoteControl(QString());
    }

    // Signed in: the device page with its list, two devices online and the
    // mouse over a row, so that its tool buttons show; then the tree drawer.
    void signedInDeviceList()
    {
        consoletest::signInToPortal(QStringLiteral("acme.test.veskportal.example"), QStringLiteral("tech@acme.example"),
                                    QStringLiteral("Tech-Pass-71"), false);
        consoletest::waitUntilSignedIn();
        // The expected text goes through the same translation with the count 5, so the comparison
        // holds in whichever language and plural form the run uses.
        QTRY_COMPARE_WITH_TIMEOUT(consoletest::textOf(QStringLiteral("DeviceListInfoPanel_Text")),
                                  QCoreApplication::translate("DeviceCollection", "%n devices", nullptr, 5), WAIT_MS);
        DevicesListModel& devices = app::window()->devicesModel();
        // No agents are started for these devices, so their presence is written straight into the
        // model.
        QVERIFY(devices.setDeviceXmppStatus(QStringLiteral("SHOT1"), XmppStatusAvailable));
        QVERIFY(devices.setDeviceXmppStatus(QStringLiteral("SHOT3"), XmppStatusAvailable));
        QQuickItem* list = findItem(mainWindow()->contentItem(), QStringLiteral("DeviceListView"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 5);
        settle();
        // Rows carry the device's token in their object name. This one is Accounting-02, not one
        // of the two set online above.
        QQuickItem* firstRow = findItem(mainWindow()->contentItem(), QStringLiteral("DeviceListItem_SHOT2"));
        QVERIFY(firstRow);
        const QPointF over = firstRow->mapToScene(QPointF(firstRow->width() / 2, firstRow->height() / 2));
        QTest::mouseMove(mainWindow(), over.toPoint());
        QQuickItem* tools = findItem(firstRow, QStringLiteral("DeviceListItem_Tools"));
        QVERIFY(tools);
        // The tools appear through hovering, so the mouse has to stay over the row until the
        // picture is taken.
        QTRY_VERIFY(tools->isVisible());
        settle();
        QVERIFY(mainWindow()->grabWindow().save(shotPath(QStringLiteral("main_device_list"))));

        // The company tree in its drawer over the window.
        consoletest::clickItem(QStringLiteral("TreeButton"));
        QQuickItem* drawer = findItem(mainWindow()->contentItem(), QStringLiteral("DevicesPage_Drawer"));
        QVERIFY(drawer);
        // A drawer's position runs from 0, closed, to 1, fully open; waiting for 1.0 means the
        // slide has ended.
        QTRY_COMPARE(drawer->property("position").toDouble(), 1.0);
        settle();
        QVERIFY(mainWindow()->grabWindow().save(shotPath(QStringLiteral("device_tree_drawer"))));
        QMetaObject::invokeMethod(drawer, "close");
        QTRY_VERIFY(!drawer->isVisible());
    }

    void everyTextShownWasTranslated()
    {
        // Looks back over the texts met so far, so a slot placed after this one would escape the
        // check. The failure message lists the missing texts one per line.
        const QStringList missing = m_language.untranslated();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleScreenshots>(argc, argv);
}

#include "tst_console_screenshots.moc"
