/*
 * Builds a menu with a single checkable audio entry, and a proxy style that enlarges small icons.
 * The entry starts ticked but greyed out until enableAudioAction(true) makes it clickable.
 */
#include "viewer/window/actionbar/OptionsMenu.h"

#include "viewer/window/actionbar/MenuActions.h"
#include "viewer/window/actionbar/Resources.h"

OptionsMenu::OptionsMenu(QWidget* parent) : QMenu(parent)
{
    mAudioAction = makeMenuAction(this, "OptionsMenu", Resources::Strings::ENABLE_AUDIO, QString(), true);
    mAudioAction->setChecked(true);
    mAudioAction->setEnabled(false);
    // The signal carries no tick state, so a listener learns only that the entry was clicked.
    connect(mAudioAction, &QAction::triggered, this, [this] { emit sigEnableAudio(); });
    connectActionLog(this, mAudioAction);
    addAction(mAudioAction);
}

void OptionsMenu::enableAudioAction(bool enable)
{
    mAudioAction->setEnabled(enable);
}

bool OptionsMenu::isAudioEnabled() const
{
    // Tells whether the entry can be clicked, not whether it is ticked.
    return mAudioAction->isEnabled();
}

int MenuIconProxyStyle::pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return 25;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
