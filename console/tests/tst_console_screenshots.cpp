// Pictures of the console's main window and of its questions, made under a
// virtual X server so that they can be looked at: the signed-out window, its
// open header menu, and the exit and logout questions while a job runs.
// Saved in <build>/console/screenshots/.

#include "ConsoleTestSupport.h"
#include "WindowDriver.h"

#include "console/window/AssistantWindow.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

using consoletest::mainWindow;
using consoletest::WAIT_MS;
using testsupport::findItem;

namespace {

QString picturePath(const QString& name)
{
    const QString folder = QStringLiteral(KV_BUILD_DIR "/console/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

// Lets the window draw what changed: styles, images, animations.
void settle()
{
    QTest::qWait(400);
}

// Runs `ask`, which opens a question, saves a picture of the question and
// answers it with Cancel.
QSize pictureOfQuestion(const std::function<void()>& ask, const QString& name)
{
    QSize size;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<ConfirmDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        QTest::qWait(300);
        const QPixmap picture = dialog->grab();
        size = picture.size();
        picture.save(picturePath(name));
        dialog->reject();
    });
    poll.start(50);
    ask();
    return size;
}

} // namespace

class TestConsoleScreenshots : public QObject
{
    Q_OBJECT

    testsupport::HttpTestServer m_collector;

private slots:
    void initTestCase()
    {
        QVERIFY(m_collector.start());
        consoletest::keepConsoleTrafficOnLoopback(m_collector);
        QVERIFY(app::getApp()->init(QString()));
        QVERIFY(mainWindow());
        QTRY_VERIFY_WITH_TIMEOUT(mainWindow()->isExposed(), WAIT_MS);
        settle();
    }

    void signedOutWindow()
    {
        const QImage picture = mainWindow()->grabWindow();
        QCOMPARE(picture.size() / mainWindow()->devicePixelRatio(), QSize(645, 545));
        QVERIFY(picture.save(picturePath(QStringLiteral("main_signed_out.png"))));
    }

    void headerMenu()
    {
        QQuickItem* button = findItem(mainWindow()->contentItem(), QStringLiteral("HeaderArea_MainPopupMenuButton"));
        QVERIFY(button);
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(mainWindow(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QObject* menu = button->property("menu").value<QObject*>();
        QTRY_VERIFY(menu->property("opened").toBool());
        settle();
        QVERIFY(mainWindow()->grabWindow().save(picturePath(QStringLiteral("header_menu.png"))));
        QMetaObject::invokeMethod(menu, "close");
        QTRY_VERIFY(!menu->property("visible").toBool());
    }

    void exitQuestion()
    {
        const auto job = consoletest::startProbeJob(QStringLiteral("tok-shot"));
        const QSize size = pictureOfQuestion([] { app::getApp()->onCloseApplication(); },
                                             QStringLiteral("exit_question.png"));
        QVERIFY(!size.isEmpty());
        QVERIFY(!job->hasEnded());
    }

    void logoutQuestion()
    {
        const QSize size = pictureOfQuestion([] { app::window()->onLogoutRequest(); },
                                             QStringLiteral("logout_question.png"));
        QVERIFY(!size.isEmpty());
        app::assistant()->abortRemoteControl(QString());
    }
};

int main(int argc, char** argv)
{
    return consoletest::consoleTestMain<TestConsoleScreenshots>(argc, argv);
}

#include "tst_console_screenshots.moc"
