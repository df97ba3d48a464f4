// Shows the widget toolkit in one window and saves a picture of it: an open
// grouped combo box with item buttons, latching buttons on, off and disabled,
// and one icon as the application style draws it in each mode.
// Usage: kv_toolkit_shot <output.png>

#include "widgets/toolkit/CustomStyle.h"
#include "widgets/toolkit/GroupedComboBox.h"
#include "widgets/toolkit/LatchingButton.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Drawing code works on a grid of 32 units whatever the pixel size. With side 48 the scale is 1.5,
// so an ellipse from 2 to 18 covers pixels 3 to 27.
QIcon drawnIcon(const std::function<void(QPainter&)>& draw, int side = 32)
{
    QPixmap pixmap(side, side);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 32.0, side / 32.0);
    draw(painter);
    return QIcon(pixmap);
}

QIcon folderIcon()
{
    return drawnIcon([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor("#E8A93B"));
        p.drawRoundedRect(QRectF(2, 6, 12, 6), 2, 2);
        p.setBrush(QColor("#F5C55A"));
        // The body starts at y 9 and covers the lower part of the tab, which reaches from 6 to 12,
        // so only the tab's upper edge stays visible.
        p.drawRoundedRect(QRectF(2, 9, 28, 18), 3, 3);
    });
}

QIcon pencilIcon()
{
    return drawnIcon([](QPainter& p) {
        p.setPen(QPen(QColor("#1B2A3D"), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 25), QPointF(25, 7));
        p.setPen(QPen(QColor("#1B2A3D"), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 28), QPointF(9, 28));
    });
}

// Three strong colours that overlap make a change of colour between icon modes easy to see. Drawn
// at 48 pixels, the size iconCell() asks for, so it needs no scaling.
QIcon colourfulIcon()
{
    return drawnIcon(
        [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor("#E53935"));
            p.drawEllipse(QRectF(2, 2, 16, 16));
            p.setBrush(QColor("#43A047"));
            p.drawEllipse(QRectF(14, 2, 16, 16));
            p.setBrush(QColor("#1E88E5"));
            p.drawEllipse(QRectF(8, 13, 16, 16));
        },
        48);
}

// The caller passes the item to a model's appendRow(), which takes ownership. Without withButton
// the button roles stay unset.
QStandardItem* entry(const QString& text, bool withButton)
{
    auto* item = new QStandardItem(folderIcon(), text);
    if (withButton) {
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(true, ComboBoxWithButtons::ItemHasButtonRole);
        item->setData(pencilIcon(), ComboBoxWithButtons::ItemButtonIconRole);
    }
    return item;
}

// QLabel derives from QFrame, so the QFrame rule in these sheets matches the label inside a button
// as well.
const char* const kOn = "QFrame{background-color: #327FEA; border-radius: 4px;} QLabel{color: white;}";
const char* const kOff = "QFrame{background-color: #E4E8EE; border: 1px solid #B8C2D0; border-radius: 4px;}"
                         " QLabel{color: #2B3645;}";
const char* const kDisabled = "QFrame{background-color: #F2F2F2; border: 1px dashed #C8C8C8; border-radius: 4px;}"
                              " QLabel{color: #A8A8A8;}";

LatchingButton* latching(const QString& text, bool on, bool enabled, QWidget* parent)
{
    auto* button = new LatchingButton(text, parent);
    button->setOnStateQss(kOn);
    button->setOffStateQss(kOff);
    // The hovered sheets equal the normal ones, so the position of the mouse does not alter the
    // picture.
    button->setOnHoveredStateQss(kOn);
    button->setOffHoveredStateQss(kOff);
    button->setHasFocusStateQss(kOn);
    button->setDisabledStateQss(kDisabled);
    button->setLeftTextMargin(12);
    button->setRightTextMargin(12);
    button->resize(10, 28);
    button->setHorisontalResizeByContent(true);
    // Whatever state the button starts in, the first call leaves it opposite to the wanted one and
    // the second is then a real change. For on = true the calls are false, then true.
    button->setChecked(!on); // a change applies the state's style sheet
    button->setChecked(on);
    button->setEnabled(enabled);
    return button;
}

QWidget* iconCell(const QIcon& icon, QIcon::Mode mode, const QString& caption, QWidget* parent)
{
    auto* cell = new QWidget(parent);
    auto* layout = new QVBoxLayout(cell);
    auto* picture = new QLabel(cell);
    // The icon holds only a normal pixmap, so Qt asks the application style to derive the other
    // modes from it. This is how CustomStyle gets into the picture.
    picture->setPixmap(icon.pixmap(QSize(48, 48), mode));
    picture->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(caption, cell);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    layout->addWidget(text);
    return cell;
}

} // namespace

int main(int argc, char** argv)
{
    // Setting the style before the application object exists spares Qt from building its default
    // one. The application takes ownership of it.
    QApplication::setStyle(new CustomStyle());
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("toolkit.png");

    QWidget window;
    window.setWindowTitle(QStringLiteral("Widget toolkit"));
    window.setFixedSize(560, 400);
    // The selector matches the object name set below, which keeps this background off the child
    // widgets.
    window.setStyleSheet(QStringLiteral("QWidget#toolkit{background: #FAFBFC;}"));
    window.setObjectName(QStringLiteral("toolkit"));

    QStandardItemModel favourites;
    favourites.appendRow(entry(QStringLiteral("/home/support/Downloads"), true));
    favourites.appendRow(entry(QStringLiteral("/var/log"), true));
    QStandardItemModel recent;
    recent.appendRow(entry(QStringLiteral("/etc/ssh"), false));
    recent.appendRow(entry(QStringLiteral("/home/support/Projects/report"), true));
    recent.appendRow(entry(QStringLiteral("/tmp"), false));

    auto* combo = new GroupedComboBox(&window);
    combo->setGeometry(20, 20, 300, 30);
    combo->setSeparatorColor(QColor("#B8C2D0"));
    combo->insertGroup(0, &favourites, QStringLiteral("favourites"));
    combo->insertGroup(1, &recent, QStringLiteral("recent"));

    auto* buttonsTitle = new QLabel(QStringLiteral("Latching buttons"), &window);
    buttonsTitle->move(340, 20);
    latching(QStringLiteral("On"), true, true, &window)->move(340, 44);
    latching(QStringLiteral("Off"), false, true, &window)->move(400, 44);
    latching(QStringLiteral("Disabled"), true, false, &window)->move(460, 44);

    auto* iconsTitle = new QLabel(QStringLiteral("Icon modes"), &window);
    iconsTitle->move(340, 100);
    const QIcon icon = colourfulIcon();
    iconCell(icon, QIcon::Normal, QStringLiteral("normal"), &window)->setGeometry(330, 120, 76, 90);
    iconCell(icon, QIcon::Active, QStringLiteral("active"), &window)->setGeometry(405, 120, 76, 90);
    iconCell(icon, QIcon::Disabled, QStringLiteral("disabled"), &window)->setGeometry(480, 120, 76, 90);

    // Puts the window at the origin of the desktop, within reach of the primary screen grab below.
    window.move(0, 0);
    window.show();
    QElapsedTimer clock;
    clock.start();
    // Gives the window half a second to appear before the popup is opened.
    while (clock.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    // Open the list with the mouse on a favourite, whose button then shows.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The row must be an entry made with a button, as the exit code depends on that button being
    // found.
    view->setCurrentIndex(combo->model()->index(1, 0));
    // The clock is still the one started before the first loop, so this waits about another
    // second, and longer while the list is not visible.
    while (clock.elapsed() < 1500 || !view->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    // Item buttons are looked for as real child widgets of the list's viewport.
    const bool hasButton = !view->viewport()->findChildren<QToolButton*>().isEmpty();
    // The popup is a window of its own, so both rectangles are taken in global coordinates before
    // they are joined.
    const QRect popup(view->window()->mapToGlobal(QPoint(0, 0)), view->window()->size());
    // The union covers both windows: with the main one at 0,0 and 560x400, a popup reaching down
    // to y 450 extends the area to 560x450.
    const QRect area = QRect(window.mapToGlobal(QPoint(0, 0)), window.size()).united(popup);
    // Grabs from the screen because grabbing the main window would leave out the separate popup.
    const QImage image = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(),
                                                                       area.height()).toImage();
    // For a bare file name this is the current folder, which exists already.
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(out));
        return 1;
    }
    std::printf("toolkit picture: %s (%dx%d), popup %s, item button %s\n", qPrintable(QFileInfo(out).absoluteFilePath()),
                image.width(), image.height(), view->isVisible() ? "open" : "closed", hasButton ? "shown" : "missing");
    // The picture is saved and its details printed even when this reports failure, so the cause
    // can be seen.
    return view->isVisible() && hasButton ? 0 : 1;
}
