/*
 * Declares a dialog that edits the stream's encoding options through two check boxes and two
 * sliders. The accessors hand out the controls themselves, so a caller reads and changes the live
 * widgets rather than copies of their values.
 */
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QSlider;

// The four encoding options of the screen stream, kept in "Vistrel/Encoding".
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OptionsDialog(QWidget* parent = nullptr);

    QCheckBox* use256ColorsBox() const { return mUse256Colors; }
    QCheckBox* useCopyRectBox() const { return mUseCopyRect; }
    QSlider* qualitySlider() const { return mQuality; }
    QSlider* compressionSlider() const { return mCompression; }
    QGroupBox* qualityGroup() const { return mQualityGroup; }

public slots:
    void slotShowImageQuality(bool isChecked);
    void savingSlot();

private:
    // The slider parameter is a reference to a pointer, which lets the method set a member such as
    // mQuality while it returns the group box.
    QGroupBox* makeLevelGroup(QWidget* parent, const QString& name, const QString& title, const QString& helpName,
                              const QString& lowText, const QString& toolTip, const QString& sliderName,
                              const QString& highText, QSlider*& slider);

    QCheckBox* mUse256Colors = nullptr;
    QCheckBox* mUseCopyRect = nullptr;
    QSlider* mQuality = nullptr;
    QSlider* mCompression = nullptr;
    QGroupBox* mQualityGroup = nullptr;
};
