/*
 * Drives a two-state button through its setters, simulated mouse and key input, and changes of
 * hover, focus and enabled state. The results are read from the switched signal, the active style
 * sheet, the geometry and the number of repaints. Each state gets its own colour beforehand, so
 * the sheet text alone tells which state the button chose. Tests on focus and painting have to
 * wait for the window first, because those events arrive only once it is active or exposed.
 */
#include "testsupport/TestMain.h"
#include "widgets/toolkit/LatchingButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Returning false lets the event go on to the widget, so counting does not change what is
    // painted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void styled(LatchingButton& button)
{
    button.setOnStateQss("QFrame{background: green;}");
    button.setOffStateQss("QFrame{background: grey;}");
    button.setOnHoveredStateQss("QFrame{background: lime;}");
    button.setOffHoveredStateQss("QFrame{background: silver;}");
    button.setHasFocusStateQss("QFrame{background: blue;}");
    button.setDisabledStateQss("QFrame{background: black;}");
}

void hover(LatchingButton& button, bool on)
{
    // QWidget::underMouse() reports this attribute, so it is set before the event is sent and the
    // handler finds both in agreement. The real mouse pointer is not involved.
    button.setAttribute(Qt::WA_UnderMouse, on);
    QEvent event(on ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(&button, &event);
}

} // namespace

class TestLatchingButton : public QObject
{
    Q_OBJECT

private slots:
    void switching()
    {
        LatchingButton button("Files");
        QSignalSpy switched(&button, &LatchingButton::switched);
        button.setChecked(true);
        // Setting the state it already has must not send the signal again, so the count stays at
        // 1.
        button.setChecked(true);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.at(0).at(0).toBool(), true);
        button.setChecked(false);
        QCOMPARE(switched.count(), 2);
        QCOMPARE(button.property("checked").toBool(), false);
        QCOMPARE(button.text(), QString("Files"));
    }

    void input_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("click") << "click" << true;
        QTest::newRow("release without press") << "release" << false;
        // Unlike an ordinary Qt push button, the release need not happen over the button: a press
        // that began on it is enough.
        QTest::newRow("press, release elsewhere") << "press-away" << true;
        QTest::newRow("space") << "space" << true;
        // Space switches the button, Return does not.
        QTest::newRow("return") << "return" << false;
    }
    void input()
    {
        QFETCH(QString, action);
        QFETCH(bool, toggles);
        LatchingButton button("Go");
        button.resize(60, 24);
        QSignalSpy switched(&button, &LatchingButton::switched);
        if (action == "click") {
            QTest::mouseClick(&button, Qt::LeftButton);
        } else if (action == "release") {
            QTest::mouseRelease(&button, Qt::LeftButton);
        } else if (action == "press-away") {
            QTest::mousePress(&button, Qt::LeftButton);
            // The point (500, 500) lies far outside the 60 by 24 button.
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(500, 500));
        } else {
            QTest::keyClick(&button, action == "space" ? Qt::Key_Space : Qt::Key_Return);
        }
        QCOMPARE(switched.count(), toggles ? 1 : 0);
        QCOMPARE(button.getChecked(), toggles);
        // Without a toggle the spy is empty, and reading its first entry would be out of range.
        if (toggles)
            QCOMPARE(switched.at(0).at(0).toBool(), true);
    }

    // Disabled beats everything, focus beats hover, hover picks by state.
    void stateStyleSheets()
    {
        QWidget window;
        QLineEdit first(&window); // takes the focus when the window opens
        // Declared after the window, so it is destroyed before it and the parent does not try to
        // delete an object on the stack.
        LatchingButton button("Files", &window);
        button.move(0, 40);
        button.setFocusPolicy(Qt::StrongFocus);
        styled(button);
        window.show();
        window.activateWindow();
        // Keyboard focus needs an active window, so the focus steps below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(button.styleSheet(), QString("QFrame{background: grey;}"));
        button.setChecked(true);
        QCOMPARE(button.styleSheet(), QString("QFrame{background: green;}"));
        hover(button, true);
        QCOMPARE(button.styleSheet(), QString("QFrame{background: lime;}"));
        button.setFocus();
        QTRY_VERIFY(button.hasFocus());
        // The button is still hovered and checked at this point, so blue shows that focus wins
        // over both.
        QCOMPARE(button.styleSheet(), QString("QFrame{background: blue;}"));
        button.setEnabled(false);
        QCOMPARE(button.styleSheet(), QString("QFrame{background: black;}"));
        // The state changes while the button is disabled, but the sheet stays black. The new state
        // becomes visible only after enabling.
        button.setChecked(false);
        QCOMPARE(button.styleSheet(), QString("QFrame{background: black;}"));
        button.setEnabled(true);
        button.clearFocus();
        QTRY_VERIFY(!button.hasFocus());
        // Hover was never taken back, and the button is now off, so the sheet for hovering over an
        // off button applies.
        QCOMPARE(button.styleSheet(), QString("QFrame{background: silver;}"));
        hover(button, false);
        QCOMPARE(button.styleSheet(), QString("QFrame{background: grey;}"));
    }

    void resizeByContent()
    {
        LatchingButton button("Transfers");
        button.resize(100, 30);
        // A fixed label width makes the result independent of the font: 6 + 40 + 6 = 52.
        button.findChild<QLabel*>()->setFixedWidth(40);
        button.setLeftTextMargin(6);
        button.setRightTextMargin(6);
        // Margins alone do not resize the button. The width follows the content only once the
        // option is on.
        QCOMPARE(button.width(), 100);
        button.setHorisontalResizeByContent(true);
        QCOMPARE(button.width(), 52);
        // The width is held by equal minimum and maximum, so a layout cannot stretch the button.
        QCOMPARE(button.minimumWidth(), 52);
        QCOMPARE(button.maximumWidth(), 52);
        QCOMPARE(button.findChild<QLabel*>()->pos(), QPoint(6, 0));
        button.setHorisontalResizeByContent(false);
        QCOMPARE(button.minimumWidth(), 0);
        // Switching off releases both limits to Qt's defaults, the maximum being QWIDGETSIZE_MAX.
        QCOMPARE(button.maximumWidth(), 16777215);
    }

    // Each direction follows the label's content on its own; the other one
    // keeps the frame's size.
    void resizeByContentInOneDirection_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("vertical only") << false << true;
        QTest::newRow("horizontal only") << true << false;
        QTest::newRow("both") << true << true;
    }

    void resizeByContentInOneDirection()
    {
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        LatchingButton button("Transfers");
        button.resize(200, 90);
        button.setLeftTextMargin(4);
        button.setRightTextMargin(6);
        auto* label = button.findChild<QLabel*>();
        const QSize content = label->sizeHint();
        // The content has to be smaller than the frame in both directions, otherwise a followed
        // size could not be told from a kept one. The 10 is the sum of the margins 4 and 6.
        QVERIFY(content.height() < 90 && content.width() + 10 < 200);
        button.setHorisontalResizeByContent(horizontal);
        button.setVerticalResizeByContent(vertical);
        const int width = horizontal ? content.width() + 10 : 200;
        const int height = vertical ? content.height() : 90;
        QCOMPARE(button.size(), QSize(width, height));
        QCOMPARE(button.minimumHeight(), vertical ? height : 0);
        QCOMPARE(button.maximumHeight(), vertical ? height : 16777215);
        // Without horizontal following the label fills the frame between the margins: 200 - 10 =
        // 190.
        QCOMPARE(label->size(), QSize(horizontal ? content.width() : 190, height));
        QCOMPARE(label->pos(), QPoint(4, 0));
    }

    void equalStyleSheetRepaintsNothing()
    {
        LatchingButton button("Files");
        styled(button);
        button.resize(80, 24);
        button.show();
        // The first painting has to be done before the counter is attached, or it would be counted
        // as a repaint.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        PaintCounter counter;
        button.installEventFilter(&counter);
        // The return value tells whether the sheet was replaced, and an equal one gives false.
        QVERIFY(!button._setStyleSheet(button.styleSheet()));
        button.setOffStateQss("QFrame{background: grey;}");
        // Paint events are queued, so the event loop has to run for a while before zero means
        // anything.
        QTest::qWait(50);
        QCOMPARE(counter.paints, 0);
        // The counterpart: a different sheet does repaint, which also proves that the counter
        // works.
        button.setOffStateQss("QFrame{background: white;}");
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(button.styleSheet(), QString("QFrame{background: white;}"));
    }
};

KV_TEST_MAIN(TestLatchingButton)
#include "tst_latchingbutton.moc"
