// The confirmation dialog's content container and countdown: ordering by
// key, the one item of a class, who owns what, and the countdown's text and
// time-out.

#include "testsupport/TestMain.h"
#include "widgets/confirm/ConfirmDlgContent.h"
#include "widgets/confirm/ConfirmDlgDescriptionItem.h"
#include "widgets/confirm/ConfirmDlgDownCounter.h"
#include "widgets/confirm/ConfirmDlgRememberItem.h"
#include "widgets/confirm/ConfirmDlgSeparatorLine.h"

#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {
// A container with a layout, as the dialog's form gives it one.
struct Area
{
    // Declared before content because members are initialised in this order and content takes the
    // window as its parent. Destroying the window deletes content and whatever is still parented
    // to it.
    QWidget window;
    ConfirmDlgContent* content = new ConfirmDlgContent(&window);
    // Passing content to the layout's constructor installs the layout on it. layoutOrder relies on
    // this, as it uses content->layout() without a null check.
    Area() { new QVBoxLayout(content); }
};

// Reads widgets by layout position, so the result can be compared directly with getAll(). A layout
// item that is not a widget would show up as a null pointer and fail the comparison.
std::vector<QWidget*> layoutOrder(ConfirmDlgContent* content)
{
    std::vector<QWidget*> widgets;
    for (int i = 0; i < content->layout()->count(); ++i)
        widgets.push_back(content->layout()->itemAt(i)->widget());
    return widgets;
}
} // namespace

class TestConfirmContent : public QObject
{
    Q_OBJECT

private slots:
    void itemsKeepTheirKeyOrder()
    {
        Area area;
        auto* key200 = new QWidget;
        auto* firstZero = new QWidget;
        auto* key1 = new QWidget;
        auto* secondZero = new QWidget;
        area.content->addItem(key200, 200, true);
        area.content->addItem(firstZero, 0, true);
        area.content->addItem(key1, 1, true);
        area.content->addItem(secondZero, 0, true);
        // The keys arrive as 200, 0, 1, 0. The first 0 goes ahead of 200, the 1 between them, and
        // the second 0 after the first one, because equal keys keep the order in which they were
        // added.
        const std::vector<QWidget*> expected{firstZero, secondZero, key1, key200};
        QCOMPARE(area.content->getAll(), expected);
        QCOMPARE(area.content->orderOf(key200), 200);
        QCOMPARE(area.content->indexOf(secondZero), 1);
        QVERIFY(area.content->isOwnedByThis(key1));

        // Not in the layout until put in place, then in list order.
        QCOMPARE(area.content->layout()->count(), 0);
        area.content->putAllInPlace();
        QCOMPARE(layoutOrder(area.content), expected);

        // Adding a widget again moves it.
        area.content->addItem(key200, -1, true);
        // Key -1 sorts below both zeros, so the widget goes from index 3 to index 0. The count
        // staying at 4 shows that its old entry was dropped, not duplicated.
        QCOMPARE(area.content->indexOf(key200), 0);
        QCOMPARE(int(area.content->getAll().size()), 4);
    }

    void replacedOwnedItemIsDeletedLater()
    {
        Area area;
        auto* oldDescription = new ConfirmDlgDescriptionItem(area.content);
        auto* counter = new ConfirmDlgDownCounter(area.content);
        area.content->addItem(oldDescription, 0, true);
        area.content->addItem(counter, 200, true);
        area.content->putAllInPlace();
        // isVisible() is true only when the ancestors are visible too, so the window has to be
        // shown before the checks on it mean anything.
        area.window.show();
        QVERIFY(oldDescription->isVisible());
        // A QPointer turns null when its object is destroyed, which lets the test tell "hidden and
        // taken out" from "deleted".
        QPointer<QWidget> old(oldDescription);

        auto* newDescription = new ConfirmDlgDescriptionItem(area.content);
        const auto foreign = area.content->addUniqueItem(newDescription, 0, true);
        // addUniqueItem returns the replaced widgets that the container does not own. The old
        // description was added as owned, so there is nothing to hand back.
        QVERIFY(foreign.empty());
        QVERIFY(old);
        QVERIFY(old->isHidden());
        QCOMPARE(area.content->layout()->indexOf(old), -1);
        const std::vector<QWidget*> expected{newDescription, counter};
        QCOMPARE(area.content->getAll(), expected);
        // The counter is of another class, so replacing the description must leave it alone.
        QVERIFY(counter->isVisible());
        area.content->putAllInPlace();
        QCOMPARE(layoutOrder(area.content), expected);
        // The retry loop runs the event loop, and that is where the deferred deletion of the old
        // item takes place.
        QTRY_VERIFY(old.isNull());
    }

    void replacedForeignItemIsHandedBack()
    {
        Area area;
        QWidget elsewhere;
        auto* foreignItem = new ConfirmDlgDescriptionItem(&elsewhere);
        area.content->addItem(foreignItem, 0, false);
        QVERIFY(!area.content->isOwnedByThis(foreignItem));
        const auto returned = area.content->addUniqueItem(new ConfirmDlgDescriptionItem(area.content), 0, true);
        QCOMPARE(int(returned.size()), 1);
        QCOMPARE(returned.front(), foreignItem);
        QVERIFY(foreignItem->isHidden());
        // The parent is the same as before the item was lent to the container, so elsewhere is
        // still the one that deletes it.
        QCOMPARE(foreignItem->parent(), &elsewhere);
        QCOMPARE(area.content->indexOf(foreignItem), -1);
        // Delivers pending deferred deletions now. Had the foreign item been queued for deletion,
        // it would be gone before its parent is read below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(foreignItem->parent(), &elsewhere); // still alive
    }

    void clearAllReturnsForeignItems()
    {
        Area area;
        QWidget elsewhere;
        QPointer<QWidget> owned1(new ConfirmDlgRememberItem);
        QPointer<QWidget> owned2(new ConfirmDlgSeparatorLine);
        auto* foreignItem = new QWidget(&elsewhere);
        area.content->addItem(owned1, 0, true);
        area.content->addItem(foreignItem, 1, false);
        area.content->addItem(owned2, 2, true);
        // Both kinds of item leave the list and the layout, but only the foreign one is returned.
        // The owned ones are left to deferred deletion.
        const std::vector<QWidget*> foreign = area.content->clearAll();
        QCOMPARE(foreign, std::vector<QWidget*>{foreignItem});
        QVERIFY(area.content->getAll().empty());
        QCOMPARE(area.content->layout()->count(), 0);
        QVERIFY(owned1 && owned2); // deleted on the next turn, not at once
        QTRY_VERIFY(owned1.isNull() && owned2.isNull());
        QCOMPARE(foreignItem->parent(), &elsewhere);
    }

    void takeAllKeepsOwnership()
    {
        Area area;
        auto* a = new QWidget;
        auto* b = new QWidget;
        area.content->addItem(a, 5, true);
        area.content->addItem(b, 1, true);
        // The result is in key order, 1 before 5, not in the order of adding. The extra
        // parentheses keep the macro from splitting its arguments at the comma inside the braces.
        QCOMPARE(area.content->takeAll(), (std::vector<QWidget*>{b, a}));
        QVERIFY(area.content->getAll().empty());
        // Taken widgets remain children of content, so they are deleted with it unless the caller
        // gives them another parent.
        QCOMPARE(a->parent(), area.content);
        QVERIFY(a->isHidden());
    }

    void absentWidgets()
    {
        Area area;
        QWidget stranger;
        // 0 is also a valid key, so orderOf cannot tell an absent widget from one stored under 0.
        // indexOf can, with its -1.
        QCOMPARE(area.content->orderOf(&stranger), 0);
        QCOMPARE(area.content->indexOf(&stranger), -1);
        area.content->takeItem(&stranger);
        // The stranger lives on the stack, so removing a widget that is not in the list must not
        // schedule it for deletion.
        area.content->removeItem(&stranger);
        QVERIFY(area.content->getAll().empty());
        QVERIFY(!area.content->isOwnedByThis(&stranger));

        // Without a layout the layout steps do nothing.
        ConfirmDlgContent bare;
        auto* item = new QWidget;
        bare.addItem(item, 0, true);
        bare.putAllInPlace();
        bare.removeItem(item);
        QVERIFY(bare.getAll().empty());
    }

    void removedOwnedItemIsDeleted()
    {
        Area area;
        QPointer<QWidget> item(new QWidget);
        area.content->addItem(item, 0, true);
        area.content->removeItem(item);
        QVERIFY(area.content->getAll().empty());
        QTRY_VERIFY(item.isNull());
    }

    // A child that was explicitly hidden stays hidden when its window is shown. Taking an item out
    // and adding it again must therefore leave no such state behind.
    void itemPutInAgainIsShown()
    {
        Area area;
        auto* item = new ConfirmDlgRememberItem;
        area.content->addItem(item, 0, true);
        area.content->takeItem(item);
        area.content->addItem(item, 0, true);
        area.content->putAllInPlace();
        area.window.show();
        QVERIFY(item->isVisible());
    }

    void countdownText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("30 s") << 30 << "00:30";
        QTest::newRow("just under an hour") << 3599 << "59:59";
        QTest::newRow("one hour") << 3600 << "01:00:00";
        // 90061 is 86400 + 3600 + 60 + 1: the whole day is dropped and 01:01:01 remains. The hours
        // field appears from 3600 seconds on, and negative values count as zero.
        QTest::newRow("a day is not shown") << 90061 << "01:01:01";
        QTest::newRow("zero") << 0 << "00:00";
        QTest::newRow("negative") << -5 << "00:00";
    }

    void countdownText()
    {
        QFETCH(int, seconds);
        ConfirmDlgDownCounter counter;
        counter.setTimeout(seconds);
        QTEST(counter.text(), "text");
    }

    void countdownAtZero()
    {
        ConfirmDlgDownCounter counter;
        QSignalSpy timeout(&counter, &ConfirmDlgDownCounter::timeout);
        counter.setTimeout(0);
        QCOMPARE(timeout.count(), 1);
        counter.start();
        // wait() succeeds only for a signal emitted while it waits. The first time-out comes
        // straight from setTimeout(0), the second from the event loop after start() has returned.
        QVERIFY(timeout.wait(5000));
        QCOMPARE(timeout.count(), 2);
        QVERIFY(!counter.isActive());
    }

    void countdownRunsOut()
    {
        ConfirmDlgDownCounter counter;
        QSignalSpy timeout(&counter, &ConfirmDlgDownCounter::timeout);
        counter.setTimeout(2);
        counter.start();
        QCOMPARE(counter.text(), QStringLiteral("00:02"));
        // After one tick the text has changed but the time-out must not have fired yet. The
        // 5-second limits leave room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(counter.text(), QStringLiteral("00:01"), 5000);
        QCOMPARE(timeout.count(), 0);
        QVERIFY(timeout.wait(5000));
        QCOMPARE(counter.text(), QStringLiteral("00:00"));
        QVERIFY(!counter.isActive());
    }

    void rememberItemStartsUnchecked()
    {
        ConfirmDlgRememberItem item;
        QVERIFY(!item.isChecked());
        item.setChecked(true);
        QVERIFY(item.isChecked());
        QCOMPARE(item.objectName(), QStringLiteral("ConfirmDlgRememberItem"));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
KV_TEST_MAIN(TestConfirmContent)
#include "tst_confirmcontent.moc"
