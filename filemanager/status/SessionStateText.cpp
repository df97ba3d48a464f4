/*
 * Maps a connection state to an English source text and translates it at the time of the call, so
 * a text fetched after a language change follows the new language.
 */
#include "filemanager/status/SessionStateText.h"

#include "filemanager/controller/FileManagerController.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks the strings for extraction. Its context must equal the one passed
// to translate below, or the lookup fails and the English text is shown.
const char* sourceText(int state)
{
    switch (state) {
    case FileManagerController::Initializing:
        return QT_TRANSLATE_NOOP("StatusWidget", "Initializing File Transfer...");
    case FileManagerController::Approving:
        return QT_TRANSLATE_NOOP("StatusWidget", "Waiting for approval...");
    case FileManagerController::Suspending:
        return QT_TRANSLATE_NOOP("StatusWidget", "Suspending File Transfer session...");
    case FileManagerController::Suspended:
        return QT_TRANSLATE_NOOP("StatusWidget", "File Transfer session is suspended");
    case FileManagerController::Resuming:
        return QT_TRANSLATE_NOOP("StatusWidget", "Resuming File Transfer session...");
    case FileManagerController::Closed:
    case FileManagerController::Failed:
        return QT_TRANSLATE_NOOP("StatusWidget", "Disconnected");
    // States without a text, and unknown values, give null here and a null QString to the caller.
    default:
        return nullptr;
    }
}

} // namespace

QString sessionStateText(int state)
{
    const char* text = sourceText(state);
    return text ? QCoreApplication::translate("StatusWidget", text) : QString();
}
