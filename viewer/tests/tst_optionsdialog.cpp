// The options dialog's encoding options and the volume pop-up's mute logic.
#include "foundation/settings/Configuration.h"
#include "foundation/settings/groups/VistrelSettings.h"
#include "testsupport/TestMain.h"
#include "viewer/window/actionbar/OptionsDialog.h"
#include "viewer/window/actionbar/VolumeLevelWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

// The tests set widget values directly and call the slots that the buttons would trigger, then
// compare the result with settings read back from the Configuration singleton or with recorded
// signals. initTestCase runs first, so the singleton is initialized before a dialog reads it.
// Within the dialog test the order counts: the second dialog opens with what the first one saved.
class TstOptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { settings::Configuration::instance()->initialize(); }

    void defaultsSaveAndDiscard()
    {
        {
            // The values checked next are the defaults, so the test needs a store in which no
            // other options were saved before.
            OptionsDialog dialog;
            QVERIFY(dialog.useCopyRectBox()->isChecked());
            QVERIFY(!dialog.use256ColorsBox()->isChecked());
            QCOMPARE(dialog.qualitySlider()->value(), 7);
            QCOMPARE(dialog.compressionSlider()->value(), 9);
            QVERIFY(dialog.qualityGroup()->isEnabled());
            dialog.use256ColorsBox()->setChecked(true);
            QVERIFY(!dialog.qualityGroup()->isEnabled());
            dialog.qualitySlider()->setValue(3);
            dialog.compressionSlider()->setValue(1);
            // Saving both stores the values and closes the dialog as accepted.
            dialog.savingSlot();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        settings::VistrelSettings stored;
        QVERIFY(settings::Configuration::instance()->getVistrel(stored));
        QVERIFY(stored.use256Colors);
        QCOMPARE(stored.imageQualityLevel, 3);
        QCOMPARE(stored.imageCompLevel, 1);
        {
            // Opened with 256 colours on: the quality group starts disabled.
            OptionsDialog dialog;
            QVERIFY(dialog.use256ColorsBox()->isChecked());
            QVERIFY(!dialog.qualityGroup()->isEnabled());
            dialog.compressionSlider()->setValue(5);
            dialog.reject(); // closing without Save stores nothing
        }
        // The rejected dialog had 5 on its slider, so reading 1 again shows that the change was
        // dropped.
        QVERIFY(settings::Configuration::instance()->getVistrel(stored));
        QCOMPARE(stored.imageCompLevel, 1);
    }

    void muteRestoresTheLastVolume()
    {
        VolumeLevelWidget volume;
        QSignalSpy mute(&volume, &VolumeLevelWidget::mute);
        QSignalSpy level(&volume, &VolumeLevelWidget::volumeChanged);
        // Muting moves the slider to 0, and that move must not replace the remembered 60: 60,
        // muted 0, unmuted 60.
        volume.setVolumeLevel(60);
        volume.on_muteButton_clicked();
        QVERIFY(volume.isMuted());
        QCOMPARE(volume.slider()->value(), 0);
        QCOMPARE(mute.last().at(0).toBool(), true);
        volume.on_muteButton_clicked();
        QVERIFY(!volume.isMuted());
        QCOMPARE(volume.slider()->value(), 60);
        QCOMPARE(level.last().at(0).toInt(), 60);

        // Muted before the slider ever moved: unmuting finds volume 0 and stays muted.
        VolumeLevelWidget fresh;
        fresh.on_muteButton_clicked();
        QVERIFY(fresh.isMuted());
        fresh.on_muteButton_clicked();
        QVERIFY(fresh.isMuted());
    }
};

KV_TEST_MAIN(TstOptionsDialog)
#include "tst_optionsdialog.moc"
