// The half-transparent notification overlay: its default text, the message,
// the close button and how it lies over its parent.

#include "testsupport/TestMain.h"
#include "widgets/confirm/HalfTransparentNotificationBox.h"

#include <QLabel>
#include <QToolButton>

// QtTest runs the private slots as separate cases, so no box is carried over from one case to the
// next.
class TestNotificationBox : public QObject
{
    Q_OBJECT

private slots:
    void defaultMessageAsksForInputMonitoring()
    {
        QWidget parent;
        HalfTransparentNotificationBox box(&parent);
        // message() returns the markup as it was set, so the quotes are compared as the entity
        // &quot; and not as the character a user sees.
        QVERIFY(box.message().contains(QStringLiteral("&quot;Input Monitoring&quot;")));
        QVERIFY(box.message().contains(
            QStringLiteral("<a href=\"x-apple.systempreferences:com.apple.preference.security\">")));
        // The inner widgets are reached by object name. Renaming one makes findChild return null,
        // and the next line would dereference it.
        auto* label = box.findChild<QLabel*>(QStringLiteral("label"));
        QCOMPARE(label->textFormat(), Qt::RichText);
        QVERIFY(label->openExternalLinks());
        QCOMPARE(box.size(), QSize(359, 137));
        QCOMPARE(box.pos(), QPoint(0, 0));
        QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!box.isWindow());
        auto* close = box.findChild<QToolButton*>(QStringLiteral("toolButton"));
        QVERIFY(!close->icon().isNull());
        QVERIFY(!close->icon().availableSizes().isEmpty());
    }

    void messageAndCloseButton()
    {
        QWidget parent;
        parent.resize(600, 400);
        // The parent owns this box and deletes it, so the case has no delete of its own.
        auto* box = new HalfTransparentNotificationBox(&parent);
        const QString text = QStringLiteral("<b>Keyboard</b> needs a restart");
        box->setMessage(text);
        QCOMPARE(box->message(), text);
        parent.show();
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QVERIFY(box->isVisible());
        QTest::mouseClick(box->findChild<QToolButton*>(QStringLiteral("toolButton")), Qt::LeftButton);
        QVERIFY(!box->isVisible());
        // The close button only hides the box, so the same object can be shown again with its
        // message unchanged.
        box->show();
        QVERIFY(box->isVisible());
        QCOMPARE(box->message(), text);
    }
};

KV_TEST_MAIN(TestNotificationBox)
#include "tst_notificationbox.moc"
