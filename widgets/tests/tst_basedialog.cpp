// The dialog base: scaling by a display ratio, dragging, the keys it
// handles, its title and its modality.

#include "foundation/common/Version.h"
#include "testsupport/TestMain.h"
#include "widgets/base/BaseDialog.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTimer>

class TestBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void changeRatio_data()
    {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("scaledWindow");
        QTest::addColumn<QRect>("child");
        QTest::addColumn<QRect>("scaledChild");
        QTest::newRow("1.0 changes nothing") << 1.0f << QRect(300, 200, 100, 50) << QRect(300, 200, 100, 50)
                                             << QRect(10, 20, 30, 10) << QRect(10, 20, 30, 10);
        // The window keeps its centre: the width grows by 100, so x moves left by 50 from 300 to
        // 250, and the height by 50, so y goes from 200 to 175. A child has its position and size
        // multiplied directly, 10 to 20 and 30 to 60.
        QTest::newRow("2.0 grows about the centre") << 2.0f << QRect(300, 200, 100, 50) << QRect(250, 175, 200, 100)
                                                    << QRect(10, 20, 30, 10) << QRect(20, 40, 60, 20);
        // Width 101 x 1.5 = 151.5 becomes 151. The left edge is 300 - 50.5 / 2 = 274.75, cut to
        // 274; cutting the width first and then halving the growth would give 275.
        QTest::newRow("1.5 cuts toward zero") << 1.5f << QRect(300, 200, 101, 51) << QRect(274, 187, 151, 76)
                                              << QRect(10, 20, 31, 11) << QRect(15, 30, 46, 16);
    }

    void changeRatio()
    {
        QFETCH(float, ratio);
        QFETCH(QRect, window);
        QFETCH(QRect, child);
        BaseDialog dialog;
        // The constructor centres the dialog, so the position must be set explicitly before
        // scaling.
        dialog.move(window.topLeft());
        dialog.resize(window.size());
        auto* inner = new QWidget(&dialog);
        inner->setGeometry(child);
        // Has the same geometry as its parent, relative to that parent, so both share one expected
        // rectangle. It shows that scaling goes down the tree and reaches a nested widget once:
        // twice at ratio 2 would give 40, 80, 120 x 40.
        auto* grandchild = new QWidget(inner);
        grandchild->setGeometry(child);
        dialog.changeRatio(ratio);
        QTEST(QRect(dialog.pos(), dialog.size()), "scaledWindow");
        QTEST(inner->geometry(), "scaledChild");
        QTEST(grandchild->geometry(), "scaledChild");
    }

    void returnClosesEscapeDoesNot()
    {
        BaseDialog dialog;
        // Keeps the test from hanging: if no key closes the dialog, exec ends after 20 seconds
        // with 99 and the comparison with 1 fails.
        QTimer::singleShot(20000, &dialog, [&dialog] { dialog.done(99); });
        // exec blocks, so the key presses are queued beforehand and run inside its event loop.
        QTimer::singleShot(0, &dialog, [&dialog] {
            QTRY_VERIFY(dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QTest::keyClick(&dialog, Qt::Key_A);
            QVERIFY(dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        QCOMPARE(dialog.exec(), 1);

        // Enter on the keypad has its own key code, apart from Return, and needs its own check.
        // Running exec a second time also shows that the dialog can be used again.
        QTimer::singleShot(0, &dialog, [&dialog] { QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier); });
        QCOMPARE(dialog.exec(), 1);
        QVERIFY(!dialog.isVisible()); // closed by done, not destroyed
    }

    void dragging()
    {
        BaseDialog dialog;
        dialog.resize(200, 100);
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read back after the window is exposed, because the window system may place it elsewhere
        // than asked.
        const QPoint start = dialog.pos();

        // A press exactly at (0, 0) starts no drag (QTest would press the centre).
        QMouseEvent corner(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(dialog.mapToGlobal(QPoint(0, 0))),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &corner);
        // The left button is reported as held and the cursor has moved, so a drag started by the
        // corner press would have shifted the window.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), dialog.mapToGlobal(QPoint(50, 50)) + QPoint(30, 30),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &move);
        QCOMPARE(dialog.pos(), start);
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));

        // Elsewhere the grabbed point follows the cursor.
        QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
        const QPoint target(400, 300);
        // The local position stays at the grabbed point and only the global one changes. The
        // window must end at 400 - 10 = 390 and 300 - 20 = 280.
        QMouseEvent drag(QEvent::MouseMove, QPointF(10, 20), QPointF(target), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &drag);
        QCOMPARE(dialog.pos(), target - QPoint(10, 20));
        QTest::mouseRelease(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(10, 20));
        const QPoint dropped = dialog.pos();
        // No button is held now. A drag that outlived the release would put the window at 590,
        // 580.
        QMouseEvent after(QEvent::MouseMove, QPointF(10, 20), QPointF(600, 600), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &after);
        QCOMPARE(dialog.pos(), dropped);
    }

    void titleAndAppName()
    {
        BaseDialog dialog;
        dialog.setTitle(QStringLiteral("Files"));
        const QString expected = QStringLiteral("Orvane Remote Control Files");
        // Checks the product name against the literal first, so a renamed product fails here and
        // not in the title checks that follow.
        QCOMPARE(common::ver::PRODUCT_NAME + QStringLiteral(" Files"), expected);
        QCOMPARE(dialog.windowTitle(), expected);
        QCOMPARE(dialog.toolTip(), expected);

        QLabel appName;
        QLabel title;
        dialog.setAppName(appName, &title, QStringLiteral("Devices"));
        QCOMPARE(appName.text(), common::ver::PRODUCT_NAME);
        QCOMPARE(title.text(), QStringLiteral("Devices"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orvane Remote Control Devices"));
        // The title label is optional. With a null pointer the label given earlier keeps its text.
        dialog.setAppName(appName, nullptr, QStringLiteral("Only the title"));
        QCOMPARE(title.text(), QStringLiteral("Devices"));
    }

    void modality()
    {
        BaseDialog dialog;
        dialog.setModality(true);
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        dialog.setModality(false);
        QCOMPARE(dialog.windowModality(), Qt::NonModal);
    }

    // The pictures the windows show are in the program and readable.
    void images_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("product icon") << ":/hux.ico" << QSize(16, 16); // then 32 x 32
        QTest::newRow("logo") << ":/hux_logo.png" << QSize(386, 64);
        QTest::newRow("approve icon") << ":/images/hux.png" << QSize(64, 64);
        QTest::newRow("status close") << ":/images/close_status_window.png" << QSize(12, 12);
        QTest::newRow("takeover icon") << ":/images/remote-logo.png" << QSize(36, 35);
        QTest::newRow("tool icon") << ":/images/HUX-File-Transfer-Icon.png" << QSize(36, 35);
        QTest::newRow("arrow up") << ":/images/remote-connection-arrow-up.png" << QSize(20, 20);
        QTest::newRow("arrow down") << ":/images/remote-connection-arrow-down.png" << QSize(20, 20);
        // Read by its full path, so the size is the file's real pixel size, twice the 16 by 16 of
        // the plain file in the next row.
        QTest::newRow("overlay close @2x") << ":/global-icons/notification-close-btn@2x.png" << QSize(32, 32);
        QTest::newRow("overlay close") << ":/global-icons/notification-close-btn.png" << QSize(16, 16);
    }

    void images()
    {
        QFETCH(QString, path);
        BaseDialog dialog; // registers the images
        QImageReader reader(path);
        const QImage image = reader.read();
        // The reader's error string tells a missing resource from one that cannot be decoded.
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QTEST(image.size(), "size");
        // An icon file holds several pictures and the reader returned just the first, so the whole
        // set of sizes is checked through QIcon. Another .ico row would have to contain these same
        // two sizes.
        if (path.endsWith(QLatin1String(".ico")))
            QCOMPARE(QIcon(path).availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    }

    void centredOnThePrimaryScreen()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        BaseDialog dialog;
        const QRect frame = dialog.frameGeometry();
        // QRect's right and bottom are the last pixel inside, hence the - 1 on the frame size, and
        // each half is cut to an integer separately. With 0 to 1919 available and a frame 400
        // wide, x is 959 - 199 = 760.
        QCOMPARE(dialog.pos(), QPoint((available.left() + available.right()) / 2 - (frame.width() - 1) / 2,
                                      (available.top() + available.bottom()) / 2 - (frame.height() - 1) / 2));
    }
};

KV_TEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
