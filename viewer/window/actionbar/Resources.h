/*
 * Holds the picture paths, a button style and the menu texts in one place, so that the action
 * bar's classes share one spelling of each. The paths and the style are ready-made strings, while
 * the texts are untranslated source strings that serve as lookup keys.
 */
#pragma once

#include <QString>

// Icon paths, styles and entry texts of the action bar and its menus.
namespace Resources {
// The ":/" prefix makes Qt look the picture up among the resources registered in the program, not
// on disk, so the resource must be registered before a picture is loaded.
inline const QString SEND_CTRL_ALT_DEL_PIC = QStringLiteral(":/viewer/action_bar/icon-send-ctrl-alt-del.png");
inline const QString SEND_CLIPBOARD_AS_KEYS_PIC = QStringLiteral(":/viewer/action_bar/icon-send-clipboard-as-keys.png");
inline const QString LOCK_COMPUTER_PIC = QStringLiteral(":/viewer/action_bar/icon-lock-computer.png");
inline const QString BEST_FIT_PIC = QStringLiteral(":/viewer/action_bar/icon-best-fit.png");
inline const QString SCALED_FIT_PIC = QStringLiteral(":/viewer/action_bar/icon-scaled.png");
inline const QString ORIGINAL_FIT_PIC = QStringLiteral(":/viewer/action_bar/icon-original.png");
inline const QString FULL_SCREEN_PIC = QStringLiteral(":/viewer/action_bar/icon-full-screen.png");
// ViewMenu shows this on the full screen entry while that entry is checked, and FULL_SCREEN_PIC
// otherwise.
inline const QString OPTIMAL_FIT_COLLAPSE = QStringLiteral(":/viewer/action_bar/icon-optimal-fit-collapse.png");
// Copies the string above, so it has to stay below that definition to be initialised after it.
inline const QString SEND_KEY_COMBINATION_PIC = SEND_CTRL_ALT_DEL_PIC;
inline const QString COLLAPSED_STATE_BUTTON_PIC = QStringLiteral(":/viewer/action_bar/icon-expand-panel.png");
inline const QString PIN_ENABLED_BUTTON_PIC = QStringLiteral(":/viewer/action_bar/icon-pin-panel.png");
// VolumeLevelWidget puts this on its mute button when the slider reaches 0.
inline const QString VOLUME_MUTE_PIC = QStringLiteral(":/viewer/action_bar/icon-volume-mute.png");
inline const QString ALL_MONITOR_PIC = QStringLiteral(":/viewer/action_bar/icon-show-all-monitors.png");
inline const QString NEXT_MONITOR_PIC = QStringLiteral(":/viewer/action_bar/icon-show-next-monitor.png");
inline const QString MONITOR_PIC = QStringLiteral(":/viewer/action_bar/icon-monitor.png");
// The colour is the same as the background of the volume pop-up, so change both together.
inline const QString MENU_ACTIVE_STATE_STYLE = QStringLiteral("QToolButton {background-color: #3c4147;}");

// Each text is shown through the translation of the menu that holds it, in
// that menu class's context.
namespace Strings {
// QT_TRANSLATE_NOOP only marks the text for extraction and leaves the literal as it is. The
// context named here must equal the one used for the lookup at run time, or the text stays
// untranslated.
constexpr const char* SEND_CTRL_ALT_DEL = QT_TRANSLATE_NOOP("ActionsMenu", "Send Ctrl+Alt+Del");
constexpr const char* SEND_WIN_LOCK = QT_TRANSLATE_NOOP("ActionsMenu", "Lock Session");
constexpr const char* SEND_CTRL_ESC = QT_TRANSLATE_NOOP("ActionsMenu", "Send Ctrl+Esc");
constexpr const char* SEND_CLIPBOARD_AS_KEYS = QT_TRANSLATE_NOOP("ActionsMenu", "Send Clipboard As Keys");
constexpr const char* SEND_SPECIAL_KEY_COMBINATIONS = QT_TRANSLATE_NOOP("ActionsMenu", "Send Special Keys");
constexpr const char* SCALED = QT_TRANSLATE_NOOP("ViewMenu", "Scaled");
constexpr const char* ORIGINAL = QT_TRANSLATE_NOOP("ViewMenu", "Original");
constexpr const char* FULL_SCREEN = QT_TRANSLATE_NOOP("ViewMenu", "Full Screen");
constexpr const char* BEST_FIT = QT_TRANSLATE_NOOP("ViewMenu", "Best Fit");
constexpr const char* SWITCH_SCREEN = QT_TRANSLATE_NOOP("MultiScreenMenu", "Switch Screen");
constexpr const char* ALL_MONITORS = QT_TRANSLATE_NOOP("MultiScreenMenu", "All monitors");
// The %1 is a place marker for QString::arg and belongs to the lookup key, so translate first and
// fill in the number after; 2 gives "Monitor 2".
constexpr const char* MONITOR_N = QT_TRANSLATE_NOOP("MultiScreenMenu", "Monitor %1");
constexpr const char* ENABLE_AUDIO = QT_TRANSLATE_NOOP("OptionsMenu", "Enable Audio");
} // namespace Strings
} // namespace Resources

// Appended to the shown text of checkable menu entries.
inline const QString checkableActionPadding = QStringLiteral("        ");
