// Pictures of the viewer window in the interface language of the run
// (testsupport/TestLanguage.h): connected peer to peer to a named device,
// with the action bar's Actions menu open, the other menus, and the options
// dialog. Saved in <build>/viewer/screenshots/ as viewer[-<code>].png,
// viewer-menus[-<code>].png and viewer-options[-<code>].png, with no text
// left untranslated.

#include "testsupport/TestLanguage.h"
#include "testsupport/TestMain.h"
#include "testsupport/ViewerTraffic.h"
#include "viewer/window/FenViewerWindow.h"
#include "viewer/window/actionbar/ActionBarWidget.h"
#include "viewer/window/actionbar/ActionsMenu.h"
#include "viewer/window/actionbar/MultiScreenMenu.h"
#include "viewer/window/actionbar/OptionsDialog.h"
#include "viewer/window/actionbar/ViewMenu.h"

#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

using namespace FenViewer;

namespace {

QString picturePath(const QString& name)
{
    const QString folder = QStringLiteral(KV_BUILD_DIR "/viewer/screenshots");
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

// A menu drawn as it shows when it opens.
QPixmap openMenu(QMenu* menu)
{
    menu->popup(QPoint(0, 0));
    QTest::qWait(100);
    const QPixmap picture = menu->grab();
    menu->hide();
    return picture;
}

// The pictures side by side, 16 pixels apart, on the window's background.
QPixmap sideBySide(const QList<QPixmap>& pictures)
{
    int width = 16;
    int height = 0;
    for (const QPixmap& picture : pictures) {
        width += picture.width() + 16;
        height = qMax(height, picture.height());
    }
    QPixmap strip(width, height + 32);
    strip.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&strip);
    int x = 16;
    for (const QPixmap& picture : pictures) {
        painter.drawPixmap(x, 16, picture);
        x += picture.width() + 16;
    }
    return strip;
}

} // namespace

class TestViewerPictures : public QObject
{
    Q_OBJECT

    testsupport::TestLanguage m_language{QStringLiteral("Vistrel")};

    QString picture(const char* stem) const { return picturePath(m_language.pictureName(QLatin1String(stem))); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_language.isInstalled(), qPrintable(m_language.code()));
        testsupport::keepViewerTrafficOnLoopback();
    }

    void connectedWindowWithItsMenus()
    {
        FenViewerWindow w;
        w.setReconnectDelays(100000, 100000, 100000);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Shown without a link, its first connection fails at once; then it
        // is driven to a connected session.
        QTRY_COMPARE(w.statusText(), QCoreApplication::translate("FenViewer::RfbHandler", "lumov url is not valid"));
        w.slotActionStop();
        w.slotRemoteHostNameChanged(QStringLiteral("Reception PC"));
        w.slotConnectionStateChanged(FenViewer::Connecting, QString());
        w.slotConnectionStateChanged(Connected_P2P, QString());
        QTest::qWait(300);

        // Each menu of the bar is as wide as its entries, within the bar's
        // limit for its menus.
        ActionBarWidget* bar = w.actionBar();
        for (QMenu* menu : {static_cast<QMenu*>(bar->actionsMenu()), static_cast<QMenu*>(bar->viewMenu()),
                            static_cast<QMenu*>(bar->multiScreenMenu())})
            QVERIFY2(menu->sizeHint().width() <= menu->maximumWidth(), qPrintable(menu->actions().first()->text()));

        // The Actions menu drawn open under its button.
        QToolButton* actions = bar->form().actionsButton;
        QPixmap window = w.grab();
        {
            QPainter painter(&window);
            const QPoint under = actions->mapTo(&w, QPoint(0, actions->height()));
            painter.drawPixmap(under, openMenu(bar->actionsMenu()));
        }
        QVERIFY(window.save(picture("viewer")));

        QVERIFY(sideBySide({openMenu(bar->viewMenu()), openMenu(bar->multiScreenMenu())}).save(picture("viewer-menus")));
    }

    void optionsDialog()
    {
        OptionsDialog options;
        options.show();
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        QTest::qWait(100);
        QVERIFY(options.grab().save(picture("viewer-options")));
    }

    void everyTextShownWasTranslated()
    {
        const QStringList missing = m_language.untranslated();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }
};

KV_TEST_MAIN(TestViewerPictures)
#include "tst_viewer_pictures.moc"
