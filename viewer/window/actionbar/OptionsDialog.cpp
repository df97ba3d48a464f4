/*
 * Lets the user edit four picture settings and writes them back only on Save. The constructor
 * builds the widgets, connects them and then loads the stored values, in that order, so that
 * loading already drives the link between the colour box and the quality group. While the dialog
 * is open, changes live in the widgets alone. savingSlot() collects them into one settings object,
 * stores it and closes the dialog as accepted.
 */
#include "viewer/window/actionbar/OptionsDialog.h"

#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/VistrelSettings.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The picture sits at the left edge, and the padding moves the text 15 pixels to the right so that
// it doesn't cover it.
const char* const kHelpStyle = "background-image: url(:/viewer/action_bar/icon-help-gray.png);"
                               "background-repeat: no-repeat; background-position: center left;"
                               "padding-left: 15px;";
}

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(tr("Options"));
    resize(729, 317);
    // Minimum and maximum share the height 317, so only the width can change, between 629 and 729.
    setMinimumSize(629, 317);
    setMaximumSize(729, 317);
    auto* outer = new QVBoxLayout(this);
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("optionsBox"));
    // A style without a selector also applies to the child widgets, so the frames and groups
    // inside turn white too.
    box->setStyleSheet(QStringLiteral("background-color:white;"));
    outer->addWidget(box);
    auto* boxLayout = new QVBoxLayout(box);
    auto* main = new QFrame(box);
    main->setObjectName(QStringLiteral("mainLayout"));
    main->setFrameShape(QFrame::StyledPanel);
    main->setFrameShadow(QFrame::Raised);
    boxLayout->addWidget(main);
    auto* groups = new QVBoxLayout(main);

    auto* selection = new QGroupBox(main);
    selection->setObjectName(QStringLiteral("gbSelectionbox"));
    auto* selectionRow = new QHBoxLayout(selection);
    mUse256Colors = new QCheckBox(tr("Use 256 Colors"), selection);
    mUse256Colors->setObjectName(QStringLiteral("cbUse256Colors"));
    mUse256Colors->setToolTip(tr("<html><body><table><tr><td>Less traffic option (choose when screen colors are "
                                 "few)</td></tr></table></body></html>"));
    mUseCopyRect = new QCheckBox(tr("Use CopyRect Decoding"), selection);
    mUseCopyRect->setObjectName(QStringLiteral("cbUseCopyRect"));
    mUseCopyRect->setToolTip(
        tr("<html><body><table><tr><td>Less traffic option (usually allow)</td></tr></table></body></html>"));
    selectionRow->addWidget(mUse256Colors);
    selectionRow->addWidget(mUseCopyRect);
    groups->addWidget(selection);

    // mQuality is passed by reference and set inside the call, so it is usable only from here on.
    mQualityGroup = makeLevelGroup(
        main, QStringLiteral("gbImageQuality"), tr("Picture Quality"), QStringLiteral("label_3"), tr("Poor"),
        tr("<html><body><table><tr><td>Better quality videos are bigger in size. It takes more time and internet "
           "traffic to upload/download them.</td></tr></table></body></html>"),
        QStringLiteral("sldImageQualityLevel"), tr("Best"), mQuality);
    groups->addWidget(mQualityGroup);
    groups->addWidget(makeLevelGroup(
        main, QStringLiteral("gbImageComp"), tr("Compression Level"), QStringLiteral("label"), tr("Low"),
        tr("<html><body><ul style=\"margin-left: -32px;\"><li>Low compression reduces client CPU load but "
           "<br/>increases upload/download time and internet traffic.</li><li>High compression increases client "
           "CPU load but<br/>reduces upload/download time and internet traffic.</li></ul></body></html>"),
        QStringLiteral("sldImageCompLevel"), tr("High"), mCompression));

    auto* buttons = new QFrame(box);
    buttons->setObjectName(QStringLiteral("gbButtonBox"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->addStretch();
    auto* save = new QPushButton(tr("Save"), buttons);
    save->setObjectName(QStringLiteral("buttonSave"));
    buttonRow->addWidget(save);
    boxLayout->addWidget(buttons);

    // Must be connected before the values are loaded: a stored true then fires toggled and
    // disables the quality group. A stored false changes nothing and fires nothing, which fits a
    // group that starts enabled.
    connect(mUse256Colors, &QCheckBox::toggled, this, &OptionsDialog::slotShowImageQuality);
    connect(save, &QPushButton::clicked, this, &OptionsDialog::savingSlot);

    settings::VistrelSettings options;
    settings::Configuration::instance()->getVistrel(options);
    mUse256Colors->setChecked(options.use256Colors);
    mUseCopyRect->setChecked(options.useCopyRect);
    // The slider clamps to its range, so a stored 12 would show as 9 and be written back as 9 on
    // Save.
    mQuality->setValue(options.imageQualityLevel);
    mCompression->setValue(options.imageCompLevel);
}

// Builds one titled row: help label, "0", slider, "9" and the label for the high end. The new
// slider is handed back through the last parameter, while the group is returned for the caller to
// place in a layout.
QGroupBox* OptionsDialog::makeLevelGroup(QWidget* parent, const QString& name, const QString& title,
                                         const QString& helpName, const QString& lowText, const QString& toolTip,
                                         const QString& sliderName, const QString& highText, QSlider*& slider)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto* row = new QHBoxLayout(group);
    auto* help = new QLabel(lowText, group);
    help->setObjectName(helpName);
    help->setToolTip(toolTip);
    help->setStyleSheet(QString::fromLatin1(kHelpStyle));
    help->setMinimumWidth(32);
    row->addWidget(help);
    // This label and the "9" below are fixed texts, so they must be changed together with
    // setRange().
    auto* zero = new QLabel(QStringLiteral("0"), group);
    zero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(zero);
    slider = new QSlider(Qt::Horizontal, group);
    slider->setObjectName(sliderName);
    slider->setRange(0, 9);
    // Qt's default page step of 10 would jump across the whole range of 0 to 9 at once.
    slider->setPageStep(1);
    slider->setMinimumHeight(17);
    slider->setMaximumWidth(449);
    row->addWidget(slider);
    row->addWidget(new QLabel(QStringLiteral("9"), group));
    row->addWidget(new QLabel(highText, group));
    return group;
}

void OptionsDialog::slotShowImageQuality(bool isChecked)
{
    // Disabling the group keeps the slider's value, so the quality level is still saved and is
    // there again when the box is unchecked.
    mQualityGroup->setEnabled(!isChecked);
}

void OptionsDialog::savingSlot()
{
    settings::VistrelSettings options;
    options.useCopyRect = mUseCopyRect->isChecked();
    options.use256Colors = mUse256Colors->isChecked();
    options.imageQualityLevel = mQuality->value();
    options.imageCompLevel = mCompression->value();
    settings::Configuration::instance()->setVistrel(options);
    // Comes after the store, so code that waits for the dialog's result finds the new settings in
    // place. Closing the window by its title bar skips this slot and stores nothing.
    accept();
}
