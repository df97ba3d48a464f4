/*
 * Builds the volume pop-up and turns slider movement into volume and mute reports. The slider
 * holds the level: setVolumeLevel() and the mute button just move it, and onSliderChanged() then
 * updates the label, the icon and the kept state and emits the signals. QSlider reports only real
 * changes, so setting the same level again emits nothing.
 */
#include "viewer/window/actionbar/VolumeLevelWidget.h"

#include "viewer/window/actionbar/Resources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

VolumeLevelWidget::VolumeLevelWidget(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("VolumeLevelWidget"));
    resize(192, 32);
    setFixedHeight(32);
    setStyleSheet(QStringLiteral("background-color: #3c4147;\ncolor: #bab9ba;"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(5);
    row->setContentsMargins(5, 0, 10, 0);
    mMuteButton = new QToolButton(frame);
    mMuteButton->setObjectName(QStringLiteral("muteButton"));
    mMuteButton->setStyleSheet(QStringLiteral("QToolButton{\nbackground-color: #3c4147;\n\nborder:none;\n}"));
    mMuteButton->setIcon(QIcon(QStringLiteral(":/viewer/action_bar/icon-volume.png")));
    mMuteButton->setIconSize(QSize(32, 32));
    row->addWidget(mMuteButton);
    mSlider = new QSlider(Qt::Horizontal, frame);
    mSlider->setObjectName(QStringLiteral("volumeSlider"));
    mSlider->setMinimumWidth(100);
    mSlider->setRange(0, 100);
    mSlider->setValue(100);
    row->addWidget(mSlider);
    mLevelLabel = new QLabel(QStringLiteral("100"), frame);
    mLevelLabel->setObjectName(QStringLiteral("volumeLevelLabel"));
    mLevelLabel->setMinimumWidth(25);
    QFont font = mLevelLabel->font();
    font.setPointSize(10);
    mLevelLabel->setFont(font);
    row->addWidget(mLevelLabel);
    connect(mMuteButton, &QToolButton::clicked, this, &VolumeLevelWidget::on_muteButton_clicked);
    // Connected after the initial value, so construction reports nothing.
    connect(mSlider, &QSlider::valueChanged, this, &VolumeLevelWidget::onSliderChanged);
}

// The slider clamps to its range, so 130 becomes 100.
void VolumeLevelWidget::setVolumeLevel(int level)
{
    mSlider->setValue(level);
}

// The name fits Qt's connect-by-name scheme. Calling connectSlotsByName() on this widget would add
// a second connection, and one click would then mute and unmute at once.
void VolumeLevelWidget::on_muteButton_clicked()
{
    mSlider->setValue(mMuted ? mLastVolume : 0);
}

// Flips and reports the flag alone, leaving slider, label and icon as they are.
void VolumeLevelWidget::switchMute()
{
    mMuted = !mMuted;
    emit mute(mMuted);
}

void VolumeLevelWidget::onSliderChanged(int value)
{
    mLevelLabel->setText(QString::number(value));
    // Taken once, before the mute picture can replace it, so that unmuting has the normal icon to
    // restore.
    if (!mNormalIconKept) {
        mNormalIcon = mMuteButton->icon();
        mNormalIconKept = true;
    }
    // Returning early keeps mLastVolume for the mute button: after a move to 60, a click sets 0
    // and leaves 60 stored, and the next click goes back to 60.
    if (value == 0 && !mMuted) {
        mMuteButton->setIcon(QIcon(Resources::VOLUME_MUTE_PIC));
        mMuted = true;
        emit mute(true);
        emit volumeChanged(0);
        return;
    }
    if (mMuted) {
        mMuted = false;
        emit mute(false);
        mMuteButton->setIcon(mNormalIcon);
    }
    mLastVolume = value;
    emit volumeChanged(value);
}

void VolumeLevelWidget::closeEvent(QCloseEvent* event)
{
    // A pop-up dismissed by a click outside is closed and so passes here; a plain hide() does not.
    emit aboutToHide();
    QWidget::closeEvent(event);
}
