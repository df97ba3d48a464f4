#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QWidget;

namespace testsupport {

// Answers the modal dialogs of the code under test as they come up, in
// order: each answer may type texts into line edits (by object name, through
// their validators, as a paste would) and then clicks the visible button
// with the given text. What each dialog showed is recorded. It reads only
// what any dialog shows (window title, labels, line edits, buttons), so the
// code under test needs no hooks. A dialog without the expected button is
// recorded and rejected, so a test never hangs in a nested event loop.
// GUI thread only.
class DialogAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Seen
    {
        QString className;
        QString title;
        QString header;      // the label "header" of a question
        QString description; // the label "detailedDescriptionLabel"
        QString fromPath;    // the path labels "fromPath" and "toPath", in full, when shown
        QString toPath;
        QMap<QString, QString> labels; // every visible label by object name
        QMap<QString, QString> fields; // every line edit by object name, before typing
        QStringList buttons;           // the visible buttons, left to right
        QString defaultButton;         // text of the visible auto-default button
        bool answered = false;         // the button was found and clicked
    };

    struct Answer
    {
        QString button;               // text of the button to click
        QMap<QString, QString> typed; // line edit object name -> text to type first
        // When set, the answer waits for a dialog it holds true for; other
        // dialogs shown meanwhile are left alone and not recorded.
        std::function<bool(const Seen&)> awaited;
    };

    explicit DialogAnswerer(QObject* parent = nullptr);

    // Queues an answer for the next dialog.
    void answer(const QString& button, const QMap<QString, QString>& typed = {});
    // Queues an answer for the next dialog that matches: for a dialog the
    // code shows while another of its modal windows is still active.
    void answerWhen(const QString& button, std::function<bool(const Seen&)> matches);
    int pendingAnswers() const { return int(m_answers.size()); }
    const QList<Seen>& seen() const { return m_seen; }
    // The last dialog seen, or an empty record.
    Seen last() const { return m_seen.isEmpty() ? Seen() : m_seen.last(); }

private:
    void poll();
    Seen describe(QWidget* dialog) const;

    QTimer m_poll;
    std::deque<Answer> m_answers;
    QList<Seen> m_seen;
    QPointer<QWidget> m_answered;
};

} // namespace testsupport
