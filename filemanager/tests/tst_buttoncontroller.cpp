/*
 * Checks a controller placed in front of a QPushButton. Values set through the controller must
 * reach the button and read back the same, signals of the button must come out of the controller
 * with their arguments, and a deleted or null button must leave the setters without effect and the
 * getters with empty answers. Each slot builds its own button and controller, so the order of the
 * tests doesn't matter.
 */
#include "filemanager/window/ButtonController.h"
#include "testsupport/TestMain.h"

#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestButtonController : public QObject
{
    Q_OBJECT
private slots:
    void forwardsToButton();
    void reemitsSignals();
    void safeWithoutButton();
};

void TestButtonController::forwardsToButton()
{
    // isVisible() is true only while the ancestors are shown too, so the button sits in a shown
    // window; otherwise the visibility checks below would fail.
    QWidget window;
    auto* button = new QPushButton(&window);
    window.show();
    ButtonController controller(button);
    controller.setEnabled(false);
    controller.setText("Send");
    controller.setToolTip("Send files");
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    controller.setIcon(QIcon(pixmap));
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->text(), QString("Send"));
    QCOMPARE(button->toolTip(), QString("Send files"));
    QVERIFY(!button->icon().isNull());
    QVERIFY(!controller.isEnabled());
    QCOMPARE(controller.text(), QString("Send"));
    QCOMPARE(controller.toolTip(), QString("Send files"));
    QVERIFY(!controller.icon().isNull());
    QVERIFY(controller.isVisible());
    controller.setVisible(false);
    QVERIFY(!button->isVisible());
    QVERIFY(!controller.isVisible());
}

void TestButtonController::reemitsSignals()
{
    QPushButton button;
    // A checkable button turns one click into a toggle from false to true, so both clicked and
    // toggled carry true.
    button.setCheckable(true);
    ButtonController controller(&button);
    QSignalSpy clicked(&controller, &ButtonController::clicked);
    QSignalSpy toggled(&controller, &ButtonController::toggled);
    QSignalSpy pressed(&controller, &ButtonController::pressed);
    QSignalSpy released(&controller, &ButtonController::released);
    button.click();
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toBool(), true);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.first().first().toBool(), true);
}

void TestButtonController::safeWithoutButton()
{
    auto* button = new QPushButton("Receive");
    ButtonController gone(button);
    // The controller outlives its button here and must then answer just like the one built on
    // null.
    delete button;
    ButtonController none(nullptr);
    for (ButtonController* controller : {&gone, &none}) {
        controller->setEnabled(true);
        controller->setVisible(true);
        controller->setText("x");
        controller->setToolTip("x");
        controller->setIcon(QIcon());
        QVERIFY(!controller->isEnabled());
        QVERIFY(!controller->isVisible());
        QVERIFY(controller->text().isEmpty());
        QVERIFY(controller->toolTip().isEmpty());
        QVERIFY(controller->icon().isNull());
    }
}

KV_TEST_MAIN(TestButtonController)
#include "tst_buttoncontroller.moc"
