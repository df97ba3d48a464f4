#pragma once

#include <QIcon>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

// The action bar's volume pop-up: a mute button, a slider and the level. It
// only reports volume and mute; there is no audio output behind it.
class VolumeLevelWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VolumeLevelWidget(QWidget* parent = nullptr);

    void setVolumeLevel(int level);
    void switchMute();
    bool isMuted() const { return mMuted; }
    int lastVolume() const { return mLastVolume; }
    QSlider* slider() const { return mSlider; }
    QToolButton* muteButton() const { return mMuteButton; }
    QLabel* levelLabel() const { return mLevelLabel; }

public slots:
    void on_muteButton_clicked();

signals:
    void volumeChanged(int volume);
    void aboutToHide();
    void mute(bool isMute);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onSliderChanged(int value);

    QToolButton* mMuteButton = nullptr;
    QSlider* mSlider = nullptr;
    QLabel* mLevelLabel = nullptr;
    QIcon mNormalIcon;
    bool mNormalIconKept = false;
    bool mMuted = false;
    int mLastVolume = 0;
};
