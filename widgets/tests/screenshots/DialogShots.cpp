// Shows each dialog in a window and saves a picture of it, at the size its
// form gives it. Windows without a background of their own (the approve and
// remote connection dialogs) are drawn over a plain desktop colour, as a
// user sees them on the screen.
// Usage: kv_dialog_shots <output folder>

#include "foundation/common/Version.h"
#include "foundation/environment/CEnvironment.h"
#include "widgets/about/AboutDialog.h"
#include "widgets/about/VersionInfo.h"
#include "widgets/confirm/ConfirmDlg.h"
#include "widgets/confirm/HalfTransparentNotificationBox.h"
#include "widgets/connection/ApproveRemoteConnectionDialog.h"
#include "widgets/connection/RemoteConnectionDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

namespace {
QString gFolder;
// Counts pictures that failed; main() turns it into the exit code, so one bad picture does not
// stop the others.
int gFailures = 0;

// Runs the event loop for at least ms milliseconds, so that pending layout, paint and timer events
// are handled. A plain sleep would block them. The 20 limits a single round of event processing.
void settle(int ms = 400)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QImage overDesktop(const QImage& window)
{
    QImage out(window.size(), QImage::Format_ARGB32);
    // The opaque fill comes first so that transparent and half-transparent pixels of the window
    // blend with it.
    out.fill(QColor(0x55, 0x6b, 0x82));
    QPainter painter(&out);
    painter.drawImage(0, 0, window);
    return out;
}

// Saves the picture and checks its size; a zero expected height checks the width only.
void save(const QString& name, const QImage& image, const QSize& expected)
{
    const QString path = QDir(gFolder).filePath(name);
    // With an expected size of 563x0, a picture of 563x210 passes and one of 560x210 fails.
    const bool sized = expected.height() == 0 ? image.width() == expected.width() : image.size() == expected;
    // The size is tested last, after the file has been written, so a picture of the wrong size is
    // still there to look at. A null image is never written.
    if (image.isNull() || !image.save(path) || !sized) {
        std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", qPrintable(name), image.width(), image.height(),
                     expected.width(), expected.height());
        ++gFailures;
        return;
    }
    std::printf("%s (%dx%d)\n", qPrintable(QFileInfo(path).absoluteFilePath()), image.width(), image.height());
}

// Expects a fully set up widget. The pause between showing and grabbing lets its first layout and
// paint happen.
QImage grab(QWidget& widget)
{
    widget.show();
    settle();
    return widget.grab().toImage();
}

void confirm()
{
    ConfirmDlg dialog(QStringLiteral("Exit"));
    dialog.setHeader(QStringLiteral("Exit Orvane Remote Control?"), ConfirmDlg::styleWarning);
    dialog.setDescription(QStringLiteral("Remote sessions are still running. Closing the application ends them. "
                                         "Do you really want to exit?"));
    dialog.setDownCounter(30, ConfirmDlg::ActionCancel, ConfirmDlg::downCounterOrder);
    dialog.setRememberBox();
    dialog.setButtons(ConfirmDlg::buttonsOkCancel);
    dialog.finalizeDialogCreation();
    // The zero height leaves only the width of 563 to be checked.
    save(QStringLiteral("confirm.png"), grab(dialog), QSize(563, 0));
}

void about()
{
    // The environment object is shared by the whole process, so these values stay set for the
    // dialogs shown afterwards. They are set before the dialog is constructed, as is the version
    // source below.
    CEnvironment::instance()->environment = BUILD_ENVIRONMENT_TEST_ID;
    CEnvironment::instance()->veskDomain = QStringLiteral("portal.test.example");
    app::VersionInfo info = app::initialVersionInfo();
    info.newVersion = QStringLiteral("1.2.0.0");
    info.downloadUrl = QStringLiteral("https://download.test.example/orvane-download/OrvaneRemoteControl.pkg");
    info.level = app::VersionMajorityLevel::major;
    // The lambda holds its own copy of info, because the source stays installed after this
    // function has returned.
    app::setVersionInfoSource([info] { return info; });
    AboutDialog dialog;
    dialog.setProductVersion(common::ver::PRODUCT_VERSION);
    dialog.setModality(false);
    save(QStringLiteral("about.png"), grab(dialog), QSize(530, 235));
}

void approve()
{
    ApproveRemoteConnectionDialog dialog;
    dialog.setUsername(QStringLiteral("Jane Technician"));
    dialog.setMessage(QStringLiteral("%1 asks to connect to this computer and control its screen."));
    dialog.setCountDown(15);
    const QImage picture = overDesktop(grab(dialog));
    // Compared with the dialog's own size, read after it has been shown, and not with a fixed
    // number.
    save(QStringLiteral("approve.png"), picture, dialog.size());
}

void remoteConnection()
{
    RemoteConnectionDialog dialog;
    dialog.startTakeoverPopup(QStringLiteral("Jane Technician"), true, QStringLiteral("takeover-1"));
    dialog.startRemoteToolPopup(QStringLiteral("Jane Technician"), false, QStringLiteral("tools-1"));
    // One time base for the three entries puts them 60 and 30 seconds back and at the present,
    // added oldest first.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    dialog.addLog(now - 60000, QStringLiteral("file"), QStringLiteral("file-upload"),
                  QStringLiteral("/Users/jane/Documents/Quarterly report.pdf"), QString());
    dialog.addLog(now - 30000, QStringLiteral("process"), QStringLiteral("proc-kill"),
                  QStringLiteral("Activity Monitor (pid 4711)"), QString());
    dialog.addLog(now, QStringLiteral("service"), QStringLiteral("serv-start"), QStringLiteral("com.apple.cupsd"),
                  QString());
    // Found by object name, so renaming the check box in the form has to be followed here.
    dialog.findChild<QCheckBox*>(QStringLiteral("fileTransferInfoPanelCheckBox"))->setChecked(true);
    settle(1300); // the clocks tick once
    save(QStringLiteral("remote_connection.png"), overDesktop(grab(dialog)), QSize(540, 595));
}

void overlay()
{
    QWidget screen;
    screen.resize(640, 360);
    screen.setAutoFillBackground(true);
    QPalette palette = screen.palette();
    // Runs from corner to corner of the 640x360 widget, so the colour behind the box varies.
    QLinearGradient sky(0, 0, 640, 360);
    sky.setColorAt(0, QColor(0x2f, 0x80, 0xd1));
    sky.setColorAt(1, QColor(0xf2, 0xc1, 0x6b));
    palette.setBrush(QPalette::Window, sky);
    screen.setPalette(palette);
    // Owned by screen, which deletes it when the function ends.
    auto* box = new HalfTransparentNotificationBox(&screen);
    box->show();
    screen.show();
    settle();
    // Grabs the box's rectangle from the parent and not from the box itself, so the gradient
    // behind it is part of the picture.
    save(QStringLiteral("overlay.png"), screen.grab(box->geometry()).toImage(), QSize(359, 137));
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    gFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    // Creates missing parent folders too; saving an image does not create any.
    QDir().mkpath(gFolder);
    confirm();
    about();
    approve();
    remoteConnection();
    overlay();
    return gFailures == 0 ? 0 : 1;
}
