// What the test support sees on its X server: the shown top-level windows of
// a title, exactly, while another client keeps making and destroying
// windows (as a starting Qt program does with its helper windows).

#include "testsupport/TestMain.h"
#include "testsupport/XDesktop.h"

#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <atomic>

namespace {

const QByteArray TITLE = "Shown window \xc3\xa9";

// A client of its own with one top-level window.
class TitledWindow
{
public:
    TitledWindow(const QByteArray& title, bool mapped)
        : m_display(XOpenDisplay(nullptr))
    {
        if (!m_display)
            return;
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 50, 50, 0, 0, 0);
        XChangeProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_NAME", False),
                        XInternAtom(m_display, "UTF8_STRING", False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(title.constData()), title.size());
        if (mapped)
            XMapWindow(m_display, m_window);
        XSync(m_display, False);
    }
    ~TitledWindow()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    TitledWindow(const TitledWindow&) = delete;
    TitledWindow& operator=(const TitledWindow&) = delete;

    QString id() const { return m_display ? QString::number(m_window) : QString(); }

private:
    Display* m_display = nullptr;
    ::Window m_window = 0;
};

// Makes, maps and destroys untitled and titled windows until stopped.
class WindowChurn : public QThread
{
public:
    ~WindowChurn() override
    {
        m_stop = true;
        wait();
    }

    int made() const { return m_made; }

protected:
    void run() override
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return;
        while (!m_stop) {
            ::Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
            XStoreName(display, window, "churn");
            XMapWindow(display, window);
            XSync(display, False);
            XDestroyWindow(display, window);
            XSync(display, False);
            ++m_made;
        }
        XCloseDisplay(display);
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_made{0};
};

} // namespace

class TestXDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qgetenv("QT_QPA_PLATFORM") != "xcb")
            QSKIP("needs a virtual X server");
        // The churn has a connection of its own on another thread.
        QVERIFY(XInitThreads() != 0);
    }

    // Neither a hidden window of the title nor one whose title only begins
    // with it counts.
    void onlyShownWindowsOfTheWholeTitle()
    {
        const TitledWindow shown(TITLE, true);
        const TitledWindow hidden(TITLE, false);
        const TitledWindow longer(TITLE + " 2", true);
        QVERIFY(!shown.id().isEmpty());
        QCOMPARE(testsupport::visibleWindows(QString::fromUtf8(TITLE)), QStringList{shown.id()});
    }

    void windowsComingAndGoingDoNotHideIt()
    {
        const TitledWindow shown(TITLE, true);
        WindowChurn churn;
        churn.start();
        QTRY_VERIFY(churn.made() > 0);
        for (int look = 0; look < 300; ++look)
            QCOMPARE(testsupport::visibleWindows(QString::fromUtf8(TITLE)), QStringList{shown.id()});
        QVERIFY(churn.made() > 10);
    }
};

KV_TEST_MAIN_CORE(TestXDesktop)
#include "tst_xdesktop.moc"
