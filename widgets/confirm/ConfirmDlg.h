#pragma once

#include <QDialog>
#include <QMetaObject>

#include <array>
#include <memory>

class ConfirmDlgContent;
class QPushButton;

namespace Ui {
class ConfirmDlg;
}

// The modal question dialog of both programs: a coloured header line, a
// content area (description, countdown, callers' own frames), a footer (the
// remember box) and up to four buttons. Construct it, configure it, call
// exec, read the action code and destroy it. GUI thread only.
class ConfirmDlg : public QDialog
{
    Q_OBJECT

public:
    // The codes exec returns.
    enum Action : int {
        ActionPrimary = 11,
        ActionRetry = 12,
        ActionSkip = 13,
        ActionSkipAll = 14,
        ActionCancel = 15, // also Escape and the window's close button
        ActionSecondary = 16,
        ActionNone = 20, // an empty button slot; never returned
        ActionTerminated = 21, // closed from code
    };

    struct ButtonInfo
    {
        Action action;
        QString text; // untranslated, translated in the context "ConfirmDlg"
    };

    // Slot 0 is the rightmost (accent-coloured) button, slot 3 the leftmost.
    struct Buttons
    {
        std::array<ButtonInfo, 4> buttons;
        Action defaultAction;
    };

    using Style = QString;
    // Smaller keys are placed higher; equal keys keep the order of adding.
    using ContentOrder = int;
    using FooterOrder = int;

    static constexpr ContentOrder descriptionOrder = 0;
    static constexpr ContentOrder downCounterOrder = 200;
    static constexpr FooterOrder rememberBoxOrder = 0;

    static const Style styleSuccess;
    static const Style styleInfo;
    static const Style styleWarning;
    static const Style styleError;

    static const char* const btnTextOk;
    static const char* const btnTextCancel;
    static const char* const btnTextSkip;
    static const char* const btnTextSkipAll;
    static const char* const btnTextRetry;
    static const char* const btnTextProceed;

    static const Buttons buttonsRetrySkipSkipallCancel;
    static const Buttons buttonsOkCancel;
    static const Buttons buttonsRetryCancel;
    static const Buttons buttonsProceedCancel;
    static const Buttons buttonsOk;

    explicit ConfirmDlg(const QString& title, QWidget* parent = nullptr);
    ~ConfirmDlg() override;

    // The header shows only with a text.
    void setHeader(const QString& text, const Style& style);
    // Replaces an earlier description.
    void setDescription(const QString& text, ContentOrder order = descriptionOrder);
    // Starts at once: the dialog ends with action when it reaches zero.
    void setDownCounter(int seconds, Action action, ContentOrder order = downCounterOrder);
    void setRememberBox(FooterOrder order = rememberBoxOrder);
    bool isRememberBoxChecked() const;
    // Installs a button set; a later call replaces the earlier click handlers.
    void setButtons(const Buttons& buttons);

    ConfirmDlgContent* contentContainer() const;
    ConfirmDlgContent* footerContainer() const;

    int exec() override;

    // Shows the areas that hold items and lays the items out in order.
    virtual void finalizeDialogCreation();

public slots:
    void reject() override;
    virtual void terminate();

private:
    std::unique_ptr<Ui::ConfirmDlg> ui;
    std::array<QPushButton*, 4> mButtons{};
    std::array<QMetaObject::Connection, 4> mClicks;
};
