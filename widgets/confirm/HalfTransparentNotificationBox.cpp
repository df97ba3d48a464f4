/*
 * Sets up a frameless child panel from its form; the label is the only store of the message.
 */
#include "widgets/confirm/HalfTransparentNotificationBox.h"

#include "widgets/confirm/ConfirmResources.h"

#include "ui_HalfTransparentNotificationBox.h"

HalfTransparentNotificationBox::HalfTransparentNotificationBox(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::HalfTransparentNotificationBox>())
{
    // Must precede setupUi, so that images the form refers to are already registered.
    initConfirmResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::NonModal);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    move(0, 0);
}

HalfTransparentNotificationBox::~HalfTransparentNotificationBox() = default;

void HalfTransparentNotificationBox::setMessage(const QString& text)
{
    ui->label->setText(text);
}

QString HalfTransparentNotificationBox::message() const
{
    return ui->label->text();
}

// setupUi connects this slot by its name, which must match the button's object name.
void HalfTransparentNotificationBox::on_toolButton_clicked()
{
    hide();
}
