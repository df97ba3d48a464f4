// Key sequences, the clipboard typed as keys and the clipboards of both sides.
#include "viewer/window/FenViewerWindow.h"

#include "viewer/rfb/RfbMessages.h"
#include "viewer/window/actionbar/ActionBarWidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace FenViewer;

namespace {
// X11 keysym values, the numbers by which RFB key events name keys.
constexpr quint32 kControlL = 0xFFE3;
constexpr quint32 kAltL = 0xFFE9;
constexpr quint32 kDelete = 0xFFFF;
constexpr quint32 kEscape = 0xFF1B;
constexpr quint32 kSuperL = 0xFFEB;
constexpr quint32 kLetterL = 0x4C;
constexpr quint32 kShiftL = 0xFFE1;
constexpr quint32 kReturn = 0xFF0D;
constexpr quint32 kTab = 0xFF09;
// Counted in QString's UTF-16 units, before the text is put into a message.
constexpr int kMaxCutText = 65536;
} // namespace

// The message only gets to the client while the links of slotRfbHandlerStarted exist; it is not
// kept for a later connection.
void FenViewerWindow::sendKeyMessage(unsigned int key, bool down)
{
    QByteArray message;
    RfbMessages::SendKeyEventClientMessage::messageData(down, key, message);
    emit signalSendMessage(message);
}

// Modifiers go down before the key they modify and come up after it. Each press needs its release,
// or the remote side would go on treating the key as held.
void FenViewerWindow::slotActionSendCtrlAltDel()
{
    sendKeyMessage(kControlL, true);
    sendKeyMessage(kAltL, true);
    sendKeyMessage(kDelete, true);
    sendKeyMessage(kDelete, false);
    sendKeyMessage(kAltL, false);
    sendKeyMessage(kControlL, false);
}

void FenViewerWindow::slotActionSendCtrlEsc()
{
    sendKeyMessage(kControlL, true);
    sendKeyMessage(kEscape, true);
    sendKeyMessage(kEscape, false);
    sendKeyMessage(kControlL, false);
}

void FenViewerWindow::slotActionSendWinLock()
{
    sendKeyMessage(kSuperL, true);
    sendKeyMessage(kLetterL, true);
    sendKeyMessage(kLetterL, false);
    sendKeyMessage(kSuperL, false);
}

// Turns the text into presses and releases for slotActionSendClipboardAsKeys. "aB" becomes six
// entries: a down, a up, Shift down, B down, B up, Shift up. An empty text succeeds with an empty
// list.
bool FenViewerWindow::translateCharsToKeys(const QString& text)
{
    mClipboardKeys.clear();
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort code = c.unicode();
        // Printable Latin-1 characters have keysyms equal to their codes, so the code can be sent
        // as it is; higher codes have no such match. One unsuitable character drops the whole
        // list, so that no text is typed in part.
        if (code > 255 || code == 0) {
            mClipboardKeys.clear();
            return false;
        }
        // "\r\n" is one Return.
        if (code == '\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        // Shift is added for capital letters only; other characters go by their keysym alone.
        const bool upper = (code >= 'A' && code <= 'Z') || (code > 127 && c.category() == QChar::Letter_Uppercase);
        // Line ends and tabs are typed as the Return and Tab keys.
        quint32 keysym = code;
        if (code == '\n' || code == '\r')
            keysym = kReturn;
        else if (code == '\t')
            keysym = kTab;
        if (upper)
            mClipboardKeys.append({kShiftL, true});
        mClipboardKeys.append({keysym, true});
        mClipboardKeys.append({keysym, false});
        if (upper)
            mClipboardKeys.append({kShiftL, false});
    }
    return true;
}

// Types the list prepared at the last translation without reading the clipboard again. The list is
// kept, so the action can be repeated.
void FenViewerWindow::slotActionSendClipboardAsKeys()
{
    for (const ClipboardKey& key : qAsConst(mClipboardKeys))
        sendKeyMessage(key.keysym, key.down);
}

// Passes local clipboard changes to the remote side. Content without text, or with an image beside
// it, leaves the text empty, and an empty cut text is sent.
void FenViewerWindow::slotClipboardChanged()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A text this program put on the clipboard itself needs no sending.
    if (!clipboard || clipboard->ownsClipboard())
        return;
    QString text;
    const QMimeData* data = clipboard->mimeData(QClipboard::Clipboard);
    if (data && data->hasText() && !data->hasImage()) {
        text = clipboard->text(QClipboard::Clipboard);
        // Without this check a text from the remote side could be sent straight back to it. The
        // mark is cleared at the first text that gets here, matching or not, so one remote text
        // can suppress one change at most.
        if (mRemoteClipboardPending) {
            mRemoteClipboardPending = false;
            if (quint32(text.length()) == mRemoteClipboardLength && qHash(text, 0) == mRemoteClipboardHash)
                return; // the text the remote side has just set
        }
        mActionBar->setSendClipboardAsKeysEnabled(translateCharsToKeys(text));
    }
    QByteArray message;
    RfbMessages::CutTextEventClientMessage::messageData(text.leftRef(kMaxCutText), message);
    emit signalSendMessage(message);
}

void FenViewerWindow::slotSetClipboardText(QString text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // The marks are set before setText, because the change notification may arrive while that call
    // is still running.
    mRemoteClipboardPending = true;
    mRemoteClipboardLength = quint32(text.length());
    // The fixed seed 0 is the one slotClipboardChanged uses; with different seeds equal texts
    // would give different hashes.
    mRemoteClipboardHash = qHash(text, 0);
    clipboard->setText(text, QClipboard::Clipboard);
}
