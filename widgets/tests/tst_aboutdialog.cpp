// The About window: the server line per environment, the version line and
// its link, closing without quitting, and the version source the
// application installs.

#include "foundation/common/Version.h"
#include "foundation/environment/CEnvironment.h"
#include "testsupport/TestMain.h"
#include "widgets/about/AboutDialog.h"
#include "widgets/about/VersionInfo.h"

#include <QLabel>

namespace {
// Looks the label up by object name, at any depth below the dialog. The result is null when no
// label has that name and the tests use it straight away, so the names passed here must match the
// object names the dialog sets.
QLabel* label(const QWidget& dialog, const char* name)
{
    return dialog.findChild<QLabel*>(QLatin1String(name));
}

// Holds the two fields of the shared CEnvironment instance that the tests change. The member
// initialisers read them when the scope is built, so it must be declared before the first
// assignment to the instance.
struct EnvironmentScope
{
    EnvironmentType environment = CEnvironment::instance()->environment;
    QString domain = CEnvironment::instance()->veskDomain;
    // Restores on every way out of the test, including the early return that a failed QCOMPARE or
    // QVERIFY makes, so one failing row cannot change the environment of the next.
    ~EnvironmentScope()
    {
        CEnvironment::instance()->environment = environment;
        CEnvironment::instance()->veskDomain = domain;
    }
};
} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, and after each row of a data-driven one. It
    // replaces the lambda a test installed with an empty source; versionSource depends on that, as
    // it starts by expecting the level na although earlier tests installed other sources.
    void cleanup() { app::setVersionInfoSource({}); }

    void serverLine_data()
    {
        QTest::addColumn<int>("environment");
        QTest::addColumn<bool>("shown");
        // Production is the one row that hides the server line. The environment travels through
        // the table as an int and is cast back in the test.
        QTest::newRow("production") << int(BUILD_ENVIRONMENT_PRODUCTION_ID) << false;
        QTest::newRow("test") << int(BUILD_ENVIRONMENT_TEST_ID) << true;
        QTest::newRow("staging") << int(BUILD_ENVIRONMENT_STAGING_ID) << true;
        QTest::newRow("preview") << int(BUILD_ENVIRONMENT_PREVIEW_ID) << true;
    }

    void serverLine()
    {
        QFETCH(int, environment);
        QFETCH(bool, shown);
        // Declared before the dialog, so the dialog is destroyed first and the environment is
        // restored afterwards.
        EnvironmentScope scope;
        CEnvironment::instance()->environment = EnvironmentType(environment);
        CEnvironment::instance()->veskDomain = QStringLiteral("portal.example.test");
        // Both environment fields must be set by now: the dialog is not shown in this test, so the
        // labels checked below get their text and visibility during construction.
        AboutDialog dialog;
        // isHidden reports the label's own hidden state. isVisible would be false for both labels
        // in all rows, because their window has not been shown.
        QCOMPARE(!label(dialog, "beforeServerUrlLabel")->isHidden(), shown);
        QCOMPARE(!label(dialog, "serverUrlLabel")->isHidden(), shown);
        // The texts are checked in the production row too: the labels are filled even when they
        // are hidden.
        QCOMPARE(label(dialog, "beforeServerUrlLabel")->text(), QStringLiteral("KX server: "));
        QCOMPARE(label(dialog, "serverUrlLabel")->text(), QStringLiteral("portal.example.test"));
    }

    void fixedTexts()
    {
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Orvane Remote Control"));
        QCOMPARE(dialog.size(), QSize(530, 235));
        QCOMPARE(label(dialog, "labelVersion")->text(), QStringLiteral("1.0.0.0"));
        dialog.setProductVersion(QStringLiteral("1.0.0.1"));
        QCOMPARE(label(dialog, "labelVersion")->text(), QStringLiteral("1.0.0.1"));
        // No version source is installed here, and the line then reads the same as when the
        // installed version is current.
        QCOMPARE(label(dialog, "versionInfoLabel")->text(),
                 QStringLiteral("The latest version of Orvane Remote Control is installed."));
        QCOMPARE(label(dialog, "copyRightLabel")->text(),
                 QStringLiteral("Copyright \u00A9 %1 Orvane Software Ltd.").arg(common::ver::COPYRIGHT_YEAR));
        QCOMPARE(label(dialog, "allRightReservedLabel")->text(), QStringLiteral("All rights reserved."));
        QVERIFY(!label(dialog, "label")->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(label(dialog, "label")->pixmap(Qt::ReturnByValue).size(), QSize(386, 64));
    }

    // The lines are 10 points high and each one fits the fixed window whole,
    // with the server line shown and the longest version line.
    void linesAreTenPointsAndFitTheWindow_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("latest installed") << 0;
        QTest::newRow("new version") << 2;
    }

    void linesAreTenPointsAndFitTheWindow()
    {
        QFETCH(int, level);
        EnvironmentScope scope;
        CEnvironment::instance()->environment = BUILD_ENVIRONMENT_STAGING_ID;
        CEnvironment::instance()->veskDomain = QStringLiteral("staging.portal.example.test");
        app::VersionInfo info = app::initialVersionInfo();
        info.level = app::VersionMajorityLevel(level);
        info.downloadUrl = QStringLiteral("https://dl.example.test/a.pkg");
        // The lambda keeps its own copy of info. The source stays installed until cleanup, which
        // runs after this function has returned and its locals are gone, so a capture by reference
        // would dangle.
        app::setVersionInfoSource([info] { return info; });
        AboutDialog dialog;
        dialog.setProductVersion(common::ver::PRODUCT_VERSION);
        dialog.show();
        // Positions, sizes and isVisible are meaningful once the window is on screen and its
        // layout has run.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.size(), QSize(530, 235));
        for (const char* name : {"labelVersion", "versionInfoLabel", "beforeServerUrlLabel", "serverUrlLabel",
                                 "copyRightLabel"}) {
            QLabel* line = label(dialog, name);
            // pointSize gives -1 for a font set in pixels, so this also fails if a label is
            // switched to a pixel size.
            QCOMPARE(line->font().pointSize(), 10);
            QVERIFY2(line->isVisible(), name);
            // mapTo turns the label's origin into dialog coordinates. Its geometry is relative to
            // its direct parent, which need not be the dialog.
            const QRect shown(line->mapTo(&dialog, QPoint(0, 0)), line->size());
            QVERIFY2(dialog.rect().contains(shown), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(name)
                                                                 .arg(shown.x()).arg(shown.y())
                                                                 .arg(shown.width()).arg(shown.height())));
            // A label smaller than its minimum size hint would cut off its text even though its
            // rectangle lies inside the window.
            QVERIFY2(line->height() >= line->minimumSizeHint().height(), name);
            QVERIFY2(line->width() >= line->minimumSizeHint().width(), name);
        }
        QLabel* last = label(dialog, "allRightReservedLabel");
        const QRect shown(last->mapTo(&dialog, QPoint(0, 0)), last->size());
        QVERIFY(dialog.rect().contains(shown));
        QVERIFY(last->height() >= last->sizeHint().height());
        // Lines do not overlap.
        QVERIFY(label(dialog, "copyRightLabel")->geometry().bottom() < last->geometry().top());
    }

    void versionLine_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("link");
        const QString latest = QStringLiteral("The latest version of Orvane Remote Control is installed.");
        QTest::newRow("not checked yet") << -1 << "" << latest << false;
        // The level decides before the address does: a usable address at level 0 still gives the
        // plain sentence without a link.
        QTest::newRow("current") << 0 << "https://dl.example.test/a.pkg" << latest << false;
        QTest::newRow("minor") << 1 << "https://dl.example.test/a.pkg"
                               << "<a href=\"https://dl.example.test/a.pkg\">New version available</a>" << true;
        // The ampersand has to become &amp; inside the href attribute, since the line is rich text
        // and is parsed as markup.
        QTest::newRow("major, address escaped")
            << 2 << "https://dl.example.test/get?v=2&os=mac"
            << "<a href=\"https://dl.example.test/get?v=2&amp;os=mac\">New version available</a>" << true;
        // The quote in this address would end the href attribute early and let the rest in as
        // markup, so the expected result is the bare text without a link.
        QTest::newRow("address breaking out of the link") << 2 << "https://dl.example.test/\"><b>x</b>"
                                                          << "New version available" << false;
        QTest::newRow("critical over http") << 3 << "http://dl.example.test/a.pkg"
                                            << "<a href=\"http://dl.example.test/a.pkg\">New version available</a>"
                                            << true;
        QTest::newRow("not a web address") << 2 << "file:///Applications/Installer.app" << "New version available"
                                           << false;
        QTest::newRow("script address") << 2 << "javascript:alert(1)" << "New version available" << false;
    }

    void versionLine()
    {
        QFETCH(int, level);
        QFETCH(QString, url);
        QFETCH(bool, link);
        // Built before the source is installed, so a link text found below can only come from the
        // reading done on show.
        AboutDialog dialog;
        app::VersionInfo info = app::initialVersionInfo();
        info.level = app::VersionMajorityLevel(level);
        // None of the expected texts contains this number; the line says that a new version
        // exists, not which one.
        info.newVersion = QStringLiteral("2.0.0.0");
        info.downloadUrl = url;
        app::setVersionInfoSource([info] { return info; });
        dialog.show(); // the next show reads the version information again
        QLabel* line = label(dialog, "versionInfoLabel");
        QTEST(line->text(), "text");
        // Rich text and opening of external links go together with the link. The fallback text for
        // a refused address is therefore not shown as rich text.
        QCOMPARE(line->textFormat() == Qt::RichText, link);
        QCOMPARE(line->openExternalLinks(), link);
        if (link)
            QVERIFY(line->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    }

    void versionSource()
    {
        QCOMPARE(app::currentVersionInfo().level, app::VersionMajorityLevel::na);
        QCOMPARE(app::currentVersionInfo().installedVersion, common::ver::PRODUCT_VERSION);
        app::VersionInfo info;
        info.installedVersion = QStringLiteral("9.9.9.9");
        info.level = app::VersionMajorityLevel::critical;
        app::setVersionInfoSource([info] { return info; });
        QCOMPARE(app::currentVersionInfo().installedVersion, QStringLiteral("9.9.9.9"));
        // Ties the enumerator to the number 3 that the rows of versionLine pass as a plain int.
        QCOMPARE(int(app::currentVersionInfo().level), 3);
    }

    void closingOnlyHides()
    {
        // Quitting on the last closed window is left switched on, so the checks below show that
        // the dialog's own cleared WA_QuitOnClose attribute keeps the application running.
        QVERIFY(qApp->quitOnLastWindowClosed());
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        AboutDialog dialog;
        QList<std::pair<IAboutDialog*, int>> events;
        connect(&dialog, &AboutDialog::dialogEvent, this,
                [&events](IAboutDialog* sender, IAboutDialog::TEvent code) { events.append({sender, int(code)}); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.close());
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.front().first, static_cast<IAboutDialog*>(&dialog));
        // Closing the window is reported once, with code 0, and the sender is the dialog seen
        // through its interface.
        QCOMPARE(events.front().second, 0);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.testAttribute(Qt::WA_QuitOnClose));
        // Lets anything queued by the close be delivered before the spy is read; without it a late
        // signal would go unnoticed.
        QCoreApplication::processEvents();
        QCOMPARE(lastClosed.count(), 0);

        dialog.show(); // the same window comes back
        QVERIFY(dialog.isVisible());
        // Return takes the same path as close: one more event, and the window is hidden but can be
        // shown again.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(events.size(), 2);
        QVERIFY(!dialog.isVisible());
    }
};

KV_TEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
