/*
 * Tests the combo box toolkit from its parts up to the working widget. The button fabric and the
 * item delegate are called directly with hand-made style options, which makes sizes and pixels
 * exact, while one test opens a real popup and clicks the button in it. Buttons are described by
 * item roles in the model, and a row gets one when it is editable and has the button role.
 * GroupedComboBox joins several source models into one list with separator rows, so the group
 * tests keep translating between combo rows and source rows.
 */
#include "testsupport/TestMain.h"
#include "widgets/toolkit/ComboBoxItemButtonFabric.h"
#include "widgets/toolkit/ComboBoxItemDelegate.h"
#include "widgets/toolkit/GroupedComboBox.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QToolButton>

#include <memory>

namespace {

using Roles = ComboBoxWithButtons;

// A style whose default frame width is chosen by the test.
class FrameStyle : public QProxyStyle
{
public:
    // Builds on Fusion by name, so the other metrics do not depend on the platform's own style.
    explicit FrameStyle(int frame) : QProxyStyle(QStringLiteral("Fusion")), m_frame(frame) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        return metric == PM_DefaultFrameWidth ? m_frame : QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    int m_frame;
};

QIcon squareIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Returns an item without an owner; the model it is appended to takes it over. Standard items are
// editable from the start, so what keeps a plain one from getting a button is the missing button
// role.
QStandardItem* item(const QString& text, bool withButton = false)
{
    auto* standard = new QStandardItem(text);
    if (withButton) {
        standard->setFlags(standard->flags() | Qt::ItemIsEditable);
        standard->setData(true, Roles::ItemHasButtonRole);
        standard->setData(squareIcon(Qt::darkBlue), Roles::ItemButtonIconRole);
    }
    return standard;
}

// Stands in for the option a view would pass. The enabled state is set by hand because a fresh
// option does not carry it, and painting would otherwise treat the row as disabled.
QStyleOptionViewItem rowOption(const QRect& rect)
{
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled;
    return option;
}

// An item view makes its editors direct children of the viewport, and the row buttons are such
// editors, so this gives the buttons open at the moment.
QList<QToolButton*> popupButtons(QComboBox& combo)
{
    return combo.view()->viewport()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TestComboBoxes : public QObject
{
    Q_OBJECT

    // Two groups: A ("a0", "a1" with a button) and B ("b0" with a button).
    struct GroupedFixture
    {
        // The source models are declared before the combo box, so they outlive it when the fixture
        // is destroyed.
        QStandardItemModel a;
        QStandardItemModel b;
        GroupedComboBox combo;
        GroupedFixture()
        {
            a.appendRow(item("a0"));
            a.appendRow(item("a1", true));
            b.appendRow(item("b0", true));
            // Gives the combo rows the tests use by number: 0 is a0, 1 is a1, 2 is the separator
            // and 3 is b0. The last argument identifies the group, as removeGroup uses it later.
            combo.insertGroup(0, &a, "A");
            combo.insertGroup(1, &b, "B");
        }
    };

private slots:
    void buttons_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("hasButton");
        QTest::addColumn<QVariant>("iconOnly");
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<bool>("made");
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("buttonEnabled");
        // The editable flag and the button role are both required; this row and the next drop one
        // of them. Their last two values are not read, as the test returns once no button was
        // made.
        QTest::newRow("not editable") << false << true << QVariant() << QVariant() << false << 0 << true;
        QTest::newRow("no button role") << true << false << QVariant() << QVariant() << false << 0 << true;
        // With the icon-only role unset, having an icon is enough to make the button icon only. An
        // explicit false, as in the next row, overrides that.
        QTest::newRow("icon only by icon") << true << true << QVariant() << QVariant() << true
                                           << int(Qt::ToolButtonIconOnly) << true;
        QTest::newRow("icon only false") << true << true << QVariant(false) << QVariant() << true
                                         << int(Qt::ToolButtonFollowStyle) << true;
        QTest::newRow("icon only true") << true << true << QVariant(true) << QVariant(false) << true
                                        << int(Qt::ToolButtonIconOnly) << false;
    }
    void buttons()
    {
        QFETCH(bool, editable);
        QFETCH(bool, hasButton);
        QFETCH(QVariant, iconOnly);
        QFETCH(QVariant, enabled);
        QStandardItemModel model;
        auto* standard = new QStandardItem("x");
        // The flag has to be removed for the non-editable case, since a new standard item already
        // has it.
        standard->setFlags(editable ? standard->flags() | Qt::ItemIsEditable : standard->flags() & ~Qt::ItemIsEditable);
        standard->setData(hasButton, Roles::ItemHasButtonRole);
        standard->setData(squareIcon(Qt::red), Roles::ItemButtonIconRole);
        // An unset role is a case of its own, different from false, so an invalid value from the
        // table must not be written.
        if (iconOnly.isValid())
            standard->setData(iconOnly, Roles::ItemButtonIconOnlyRole);
        if (enabled.isValid())
            standard->setData(enabled, Roles::ItemButtonEnabledRole);
        model.appendRow(standard);

        ComboBoxWithButtons combo;
        QWidget parent;
        ComboBoxItemButtonFabric fabric;
        // Declared after parent, so the button is deleted first and leaves the parent's list of
        // children; the parent does not delete it again.
        std::unique_ptr<QWidget> widget(
            fabric.createButton(&parent, rowOption(QRect(0, 0, 200, 28)), QSize(-1, -1), model.index(0, 0), &combo));
        QFETCH(bool, made);
        QCOMPARE(widget != nullptr, made);
        if (!made)
            return;
        auto* button = qobject_cast<QToolButton*>(widget.get());
        QVERIFY(button);
        QFETCH(int, style);
        QFETCH(bool, buttonEnabled);
        QCOMPARE(int(button->toolButtonStyle()), style);
        QCOMPARE(button->isEnabled(), buttonEnabled);
        // No icon size was set on this combo box. The button then gets a 28 by 28 square, not the
        // 16 by 16 of the pixmap.
        QCOMPARE(button->iconSize(), QSize(28, 28));
        QVERIFY(!button->icon().isNull());

        // New role values reach a live button.
        model.setData(model.index(0, 0), true, Roles::ItemButtonEnabledRole);
        model.setData(model.index(0, 0), true, Roles::ItemButtonIconOnlyRole);
        // No view is attached, so changing the model does not reach the button by itself; this
        // call carries the new roles over. It turns the disabled button on and the follow-style
        // one to icon only.
        fabric.setButtonData(button, model.index(0, 0), &combo);
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    }

    void buttonConstructor()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem("plain"));
        ComboBoxWithButtons combo;
        combo.setModel(&model);
        int rows = 0;
        // The loop variable is a copy, yet it is a handle on the row: what setButton writes ends
        // up in the model, as the flag check after the loop shows.
        for (ComboBoxWithButtons::ButtonConstructor row : combo) {
            QVERIFY(!row.hasButton());
            // The second argument is the enabled state and the third icon only, as the opposite
            // values read back below confirm.
            QVERIFY(row.setButton(squareIcon(Qt::green), false, true));
            QVERIFY(row.hasButton());
            QVERIFY(!row.enabled());
            QVERIFY(row.iconOnly());
            QVERIFY(!row.icon().isNull());
            ++rows;
        }
        QCOMPARE(rows, 1);
        QVERIFY(model.item(0)->flags().testFlag(Qt::ItemIsEditable));
        // A handle on an invalid index can be queried and gives empty answers, and setButton on
        // one returns false.
        const ComboBoxWithButtons::ButtonConstructor none{QModelIndex()};
        QVERIFY(!none.hasButton());
        QVERIFY(none.icon().isNull());
        QVERIFY(!ComboBoxWithButtons::ButtonConstructor(QModelIndex()).setButton(QIcon(), true, true));
    }

    void rowHeights_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<int>("itemHeight");
        QTest::addColumn<int>("separatorHeight");
        QTest::newRow("grouped, frame 1") << 1 << true << 28 << 10;
        // Heights are multiples of the style's default frame width: 28 x 2 = 56 for an item and 10
        // x 2 = 20 for a separator. A width of 0 is raised to 1 so that rows do not collapse.
        QTest::newRow("grouped, frame 2") << 2 << true << 56 << 20;
        QTest::newRow("grouped, frame 0 counts as 1") << 0 << true << 28 << 10;
        // The -1 marks a box whose items keep the height of the base delegate. Its separators
        // follow the same rule as in a grouped box.
        QTest::newRow("plain box, frame 1") << 1 << false << -1 << 10;
    }
    void rowHeights()
    {
        QFETCH(int, frame);
        QFETCH(bool, grouped);
        QFETCH(int, itemHeight);
        QFETCH(int, separatorHeight);
        // setStyle does not take ownership, so the style is declared before both combo boxes and
        // destroyed after them.
        FrameStyle style(frame);
        GroupedFixture fixture;
        ComboBoxWithButtons plain;
        // Shares the grouped box's model, so the plain box has the same separator at row 2.
        plain.setModel(fixture.combo.model());
        ComboBoxWithButtons& combo = grouped ? static_cast<ComboBoxWithButtons&>(fixture.combo) : plain;
        combo.setStyle(&style);
        const QModelIndex itemRow = combo.model()->index(0, 0);
        const QModelIndex separator = combo.model()->index(2, 0);
        QVERIFY(ComboBoxItemDelegate::isSeparator(separator));
        QVERIFY(!ComboBoxItemDelegate::isSeparator(itemRow));
        const QStyleOptionViewItem option = rowOption(QRect(0, 0, 200, 20));
        ComboBoxItemDelegate* delegate = combo.itemDelegate();
        // The width comes from the option's rectangle, while its height of 20 is ignored.
        QCOMPARE(delegate->sizeHint(option, separator), QSize(200, separatorHeight));
        if (itemHeight > 0)
            QCOMPARE(delegate->sizeHint(option, itemRow), QSize(200, itemHeight));
        else
            QCOMPARE(delegate->sizeHint(option, itemRow), QItemDelegate().sizeHint(option, itemRow));
    }

    // Margins 5 and 5 in a 200 px row: the line runs from x 5 to 190.
    void separatorLine()
    {
        GroupedFixture fixture;
        fixture.combo.setSeparatorColor(Qt::red);
        QImage image(200, 10, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            fixture.combo.itemDelegate()->paint(&painter, rowOption(QRect(0, 0, 200, 10)),
                                                fixture.combo.model()->index(2, 0));
        }
        const auto red = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); };
        // Probes the pixel on either side of both ends and the rows above and below, which pins
        // the line to one pixel at y 5, half of the row height of 10.
        QVERIFY(!red(4, 5));
        QVERIFY(red(5, 5));
        QVERIFY(red(190, 5));
        QVERIFY(!red(191, 5));
        QVERIFY(!red(100, 4));
        QVERIFY(!red(100, 6));
    }

    // A combo box's popup list gives the box's font with the list's own
    // metrics; a long text is still elided to fit its row in the font drawn.
    void longTextFitsInTheFontDrawn()
    {
        QStandardItemModel paths;
        paths.appendRow(item(QString(60, QLatin1Char('W'))));
        GroupedComboBox combo;
        combo.insertGroup(0, &paths, "Paths");
        QFont drawn;
        drawn.setPixelSize(20);
        QFont listed;
        listed.setPixelSize(10);
        QStyleOptionViewItem option = rowOption(QRect(0, 0, 200, 28));
        option.font = drawn;
        // Differs from option.font on purpose. Text shortened by the 10 px metrics would come out
        // about twice as wide as allowed when drawn at 20 px.
        option.fontMetrics = QFontMetrics(listed);
        option.textElideMode = Qt::ElideMiddle;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        QImage image(200, 28, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            combo.itemDelegate()->paint(&painter, option, combo.model()->index(0, 0));
        }
        // Becomes the rightmost column that is not background; it stays -1 if nothing was drawn,
        // which the lower bound below catches.
        int inkRight = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white))
                    inkRight = qMax(inkRight, x);
        // The text ends before the right margin and spacing, and keeps the
        // text margin inside that.
        const int textRight = 200 - combo.itemRightMargin() - combo.itemSpacing();
        // Shows that text was drawn and was not shortened far too much. With the default margin
        // and spacing of 5, textRight is 190, so the ink has to end before x 189.
        QVERIFY(inkRight > 100);
        QVERIFY2(inkRight < textRight - 1, qPrintable(QString::number(inkRight)));
    }

    // The button sits flush against the right margin, centred in its row.
    void buttonGeometry_data()
    {
        QTest::addColumn<QRect>("row");
        QTest::addColumn<QSize>("icons");
        QTest::addColumn<QRect>("geometry");
        // x is 200 - 5 - 16 = 179, with 5 as the right margin; y is the row's top 28 plus (28 -
        // 16) / 2 = 34.
        QTest::newRow("16 px icons") << QRect(0, 28, 200, 28) << QSize(16, 16) << QRect(179, 34, 16, 16);
        // The height is limited to the row's 20 while the width stays 32, so x is 200 - 5 - 32 =
        // 163 and y is the row's top.
        QTest::newRow("icons taller than the row") << QRect(0, 0, 200, 20) << QSize(32, 32) << QRect(163, 0, 32, 20);
        // The row starts at x 10, so the button begins at 10 + 100 - 5 - 16 = 89. The spare height
        // of 11 halves to 5, rounded down.
        QTest::newRow("odd height") << QRect(10, 0, 100, 27) << QSize(16, 16) << QRect(89, 5, 16, 16);
    }
    void buttonGeometry()
    {
        QFETCH(QRect, row);
        QFETCH(QSize, icons);
        QFETCH(QRect, geometry);
        GroupedFixture fixture;
        fixture.combo.setIconSize(icons);
        QWidget parent;
        ComboBoxItemButtonFabric fabric;
        const QModelIndex index = fixture.combo.model()->index(1, 0);
        std::unique_ptr<QWidget> button(fabric.createButton(&parent, rowOption(row), QSize(-1, -1), index, &fixture.combo));
        QVERIFY(button);
        fabric.updateButtonGeometry(button.get(), rowOption(row), QSize(-1, -1), index, &fixture.combo);
        QCOMPARE(button->geometry(), geometry);
        // Limiting the button to the row does not shrink the icon size: in the second row it stays
        // 32 by 32 on a button 20 high.
        QCOMPARE(static_cast<QToolButton*>(button.get())->iconSize(), icons);
    }

    // In the open popup the current item's button is its editor; a click on
    // it reports the item.
    void buttonInPopup()
    {
        GroupedFixture fixture;
        GroupedComboBox& combo = fixture.combo;
        combo.resize(240, 30);
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        QSignalSpy activated(&combo, &ComboBoxWithButtons::buttonActivated);
        combo.showPopup();
        QAbstractItemView* view = combo.view();
        QTRY_VERIFY(view->isVisible());
        // a0 lacks the button role, so making it current opens no editor.
        view->setCurrentIndex(combo.model()->index(0, 0));
        QCOMPARE(popupButtons(combo).size(), 0);
        view->setCurrentIndex(combo.model()->index(1, 0));
        QTRY_COMPARE(popupButtons(combo).size(), 1);
        QToolButton* button = popupButtons(combo).first();
        const QRect row = view->visualRect(combo.model()->index(1, 0));
        // QRect's right is the last pixel inside for both rectangles, so their difference is
        // exactly the margin.
        QCOMPARE(button->geometry().right(), row.right() - combo.itemRightMargin());
        QCOMPARE(button->geometry().center().y(), row.center().y());
        button->click();
        QCOMPARE(activated.count(), 1);
        // The signal carries a persistent index into the combo box's own model, where a1 is row 1.
        QCOMPARE(activated.at(0).at(0).value<QPersistentModelIndex>().row(), 1);
        // Moving on closes that button and opens the next one.
        view->setCurrentIndex(combo.model()->index(3, 0));
        // The view deletes a closed editor later, from the event loop, so the count may need a
        // moment to come back to one.
        QTRY_COMPARE(popupButtons(combo).size(), 1);
        combo.hidePopup();
    }

    void currentFollowsRemovals_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<char>("group");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Current is a combo row, first and count are rows of the source model named by group.
        // Here a1 is current and both rows of A go, so the selection moves forward to b0.
        QTest::newRow("A emptied: into B") << 1 << 'a' << 0 << 2 << "b0";
        // b0 is the only row of B and nothing follows it, so the selection goes back to a1,
        // passing over the separator.
        QTest::newRow("last item: previous group's last") << 3 << 'b' << 0 << 1 << "a1";
        // Removing a0 shifts b0 up by one row. The index changes but the selected item does not,
        // which is why the test compares texts.
        QTest::newRow("other rows: unchanged") << 3 << 'a' << 0 << 1 << "b0";
        QTest::newRow("not including current") << 0 << 'a' << 1 << 1 << "a0";
    }
    void currentFollowsRemovals()
    {
        QFETCH(int, current);
        QFETCH(char, group);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QString, text);
        GroupedFixture fixture;
        // Checks the joined model's signals and indexes during every change below and aborts at
        // the first inconsistency.
        QAbstractItemModelTester tester(fixture.combo.model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        fixture.combo.setCurrentIndex(current);
        (group == 'a' ? fixture.a : fixture.b).removeRows(first, count);
        QCOMPARE(fixture.combo.itemText(fixture.combo.currentIndex()), text);
        // Insertions never move it.
        fixture.b.insertRow(0, item("new"));
        QCOMPARE(fixture.combo.itemText(fixture.combo.currentIndex()), text);
    }

    void lastItemRemoved()
    {
        QStandardItemModel only;
        only.appendRow(item("x"));
        GroupedComboBox combo;
        combo.insertGroup(0, &only, 0);
        // The first item becomes current on insertion, without a call to setCurrentIndex.
        QCOMPARE(combo.currentIndex(), 0);
        only.removeRow(0);
        // With no item left in any group there is nothing to move to, and the box has no current
        // row.
        QCOMPARE(combo.currentIndex(), -1);
        QVERIFY(combo.autoCorrectIndexOnRemove());
        combo.setAutoCorrectIndexOnRemove(false);
        QVERIFY(!combo.autoCorrectIndexOnRemove());
    }

    void activations()
    {
        GroupedFixture fixture;
        QList<QPair<const QAbstractItemModel*, QModelIndex>> activated;
        connect(&fixture.combo, &GroupedComboBox::activatedGroup, this,
                [&](const QAbstractItemModel* group, QModelIndex index) { activated.append({group, index}); });
        // A separator belongs to no group, so activating its row emits nothing.
        fixture.combo.onActivated(2); // the separator
        QCOMPARE(activated.size(), 0);
        // Combo row 3 less the two rows of A and the separator is row 0 of B; the signal reports
        // the source model and its own index.
        fixture.combo.onActivated(3);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.at(0).first, &fixture.b);
        QCOMPARE(activated.at(0).second, fixture.b.index(0, 0));
        fixture.combo.setCurrentIndexByGroupIndex(fixture.a.index(1, 0));
        QCOMPARE(fixture.combo.currentIndex(), 1);
        // An invalid index is ignored and does not clear the selection.
        fixture.combo.setCurrentIndexByGroupIndex(QModelIndex());
        QCOMPARE(fixture.combo.currentIndex(), 1);
    }

    void replacedModel()
    {
        GroupedFixture fixture;
        QStandardItemModel other;
        // Replaces the joined model with a foreign one. From here on the group calls have nothing
        // to work on: insertGroup returns false, the removals do nothing, and the auto-correct
        // setting reads false even after being set to true.
        fixture.combo.setModel(&other);
        QStandardItemModel more;
        QVERIFY(!fixture.combo.insertGroup(0, &more, "more"));
        fixture.combo.removeGroup(QVariant("A")); // does nothing, does not crash
        fixture.combo.removeAllGroups();
        fixture.combo.setAutoCorrectIndexOnRemove(true);
        QVERIFY(!fixture.combo.autoCorrectIndexOnRemove());
    }

    void metricsSignals()
    {
        GroupedComboBox combo;
        QSignalSpy height(&combo, &ComboBoxWithButtons::itemHeightChanged);
        QSignalSpy separator(&combo, &GroupedComboBox::separatorHeightChanged);
        QCOMPARE(combo.itemHeight(), 28);
        QCOMPARE(combo.itemLeftMargin(), 5);
        QCOMPARE(combo.itemRightMargin(), 5);
        QCOMPARE(combo.itemSpacing(), 5);
        QCOMPARE(combo.separatorHeight(), 10);
        // No colour is preset; the invalid value means that none was chosen.
        QVERIFY(!combo.separatorColor().isValid());
        combo.setItemHeight(28);
        combo.setSeparatorHeight(12);
        QCOMPARE(height.count(), 1); // emitted also without a change
        QCOMPARE(separator.count(), 1);
        QCOMPARE(combo.separatorHeight(), 12);
    }
};

KV_TEST_MAIN(TestComboBoxes)
#include "tst_comboboxes.moc"
