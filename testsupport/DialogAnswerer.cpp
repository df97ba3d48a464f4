/*
 * Polls for the active modal dialog and answers it from a queue filled in advance. Each tick of
 * the timer looks at the front answer only, records the dialog's state before anything is typed,
 * fills the line edits and then queues the click or the rejection. Because the timer also fires
 * inside a dialog's nested event loop, the answers must be queued before the call that opens the
 * dialog.
 */
#include "testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace testsupport {

namespace {

QString labelText(QWidget* dialog, const char* name)
{
    auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
    if (!label || !label->isVisible())
        return QString();
    // A label that elides its text keeps the whole of it in this property.
    const QVariant full = label->property("fullText");
    return full.isValid() ? full.toString() : label->text();
}

QList<QAbstractButton*> visibleButtons(QWidget* dialog)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty())
            buttons << button;
    std::sort(buttons.begin(), buttons.end(), [dialog](QAbstractButton* a, QAbstractButton* b) {
        // Buttons can have different parents, so their positions are compared in the dialog's own
        // coordinates.
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    return buttons;
}

} // namespace

DialogAnswerer::DialogAnswerer(QObject* parent) : QObject(parent)
{
    connect(&m_poll, &QTimer::timeout, this, &DialogAnswerer::poll);
    m_poll.start(10);
}

void DialogAnswerer::answer(const QString& button, const QMap<QString, QString>& typed)
{
    m_answers.push_back({button, typed, {}});
}

void DialogAnswerer::answerWhen(const QString& button, std::function<bool(const Seen&)> matches)
{
    m_answers.push_back({button, {}, std::move(matches)});
}

DialogAnswerer::Seen DialogAnswerer::describe(QWidget* dialog) const
{
    Seen seen;
    seen.className = QString::fromLatin1(dialog->metaObject()->className());
    seen.title = dialog->windowTitle();
    seen.header = labelText(dialog, "header");
    seen.description = labelText(dialog, "detailedDescriptionLabel");
    seen.fromPath = labelText(dialog, "fromPath");
    seen.toPath = labelText(dialog, "toPath");
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->isVisible() && !label->objectName().isEmpty())
            seen.labels.insert(label->objectName(), labelText(dialog, label->objectName().toLatin1().constData()));
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (!edit->objectName().isEmpty())
            seen.fields.insert(edit->objectName(), edit->text());
    for (QAbstractButton* button : visibleButtons(dialog)) {
        seen.buttons << button->text();
        auto* push = qobject_cast<QPushButton*>(button);
        // The buttons come left to right, so the leftmost match is kept.
        if (push && (push->autoDefault() || push->isDefault()) && seen.defaultButton.isEmpty())
            seen.defaultButton = button->text();
    }
    return seen;
}

void DialogAnswerer::poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    // The dialog stays active until the queued click runs, and this check stops it from using up a
    // second answer. The QPointer clears when the dialog is destroyed, so a new one at the same
    // address still counts as new.
    if (!dialog || !dialog->isVisible() || dialog == m_answered || m_answers.empty())
        return;
    Seen seen = describe(dialog);
    // The answer stays at the front, so the ones behind it wait too, and the dialog is described
    // afresh on the next tick.
    if (m_answers.front().awaited && !m_answers.front().awaited(seen))
        return;
    // Copied, since pop_front() destroys the queued element.
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    for (auto typed = answer.typed.cbegin(); typed != answer.typed.cend(); ++typed) {
        if (auto* edit = dialog->findChild<QLineEdit*>(typed.key())) {
            // With everything selected, the insert replaces the old text instead of adding to it.
            edit->selectAll();
            edit->insert(typed.value());
        }
    }
    QAbstractButton* target = nullptr;
    // Looked up after typing, as the text may have enabled the button. A disabled match counts as
    // not found.
    for (QAbstractButton* button : visibleButtons(dialog))
        if (button->text() == answer.button && button->isEnabled())
            target = button;
    m_answered = dialog;
    seen.answered = target != nullptr;
    m_seen << seen;
    // Clicked on the next turn: a click that opens another dialog runs its
    // event loop there, and this timer does not fire inside its own slot.
    if (target)
        QMetaObject::invokeMethod(target, &QAbstractButton::click, Qt::QueuedConnection);
    else if (auto* modal = qobject_cast<QDialog*>(dialog))
        QMetaObject::invokeMethod(modal, &QDialog::reject, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(dialog, &QWidget::close, Qt::QueuedConnection);
}

} // namespace testsupport
