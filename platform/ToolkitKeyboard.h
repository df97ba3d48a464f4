#pragma once

#include "platform/MacKeyEvents.h"

#include <QSet>
#include <QVector>

#include <memory>

class QEvent;

namespace platform {

class DeadKeyComposer;

// The Mac's keyboard layout for the toolkit's key events: turns key events
// and input-method commits into the Mac key events the key translation
// expects. As on the Mac, a dead key types nothing and the key after it
// types the composed character; the compose rules are the locale's, as the
// toolkit's own composing uses. A lock key types nothing either: its state
// is in the keysyms of the keys that follow. Lives on the GUI thread.
class ToolkitKeyboard
{
public:
    ToolkitKeyboard();
    ~ToolkitKeyboard();
    ToolkitKeyboard(const ToolkitKeyboard&) = delete;
    ToolkitKeyboard& operator=(const ToolkitKeyboard&) = delete;

    // Appends the Mac events of one key event or commit, none for a key that
    // types nothing; false when the event is neither or its key is unknown.
    // A commit gives a press and a release per character, with kNoKeyCode.
    bool translate(const QEvent& event, quint32 previousFlags, QVector<MacKeyEvent>& out);
    // Forgets a half-typed dead-key sequence (the window lost the keyboard).
    void reset();

private:
    DeadKeyComposer& composer();
    bool translateKey(const QKeyEvent& event, quint32 previousFlags, QVector<MacKeyEvent>& out);

    std::unique_ptr<DeadKeyComposer> mComposer;
    // Hardware codes of pressed keys that typed nothing: their releases
    // type nothing either.
    QSet<quint32> mSilentKeys;
};

} // namespace platform
