#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class ConfirmDlgSeparatorLine;
}

// A thin light-blue line between content items, for callers that want one.
class ConfirmDlgSeparatorLine : public QFrame
{
    Q_OBJECT

public:
    explicit ConfirmDlgSeparatorLine(QWidget* parent = nullptr);
    ~ConfirmDlgSeparatorLine() override;

private:
    std::unique_ptr<Ui::ConfirmDlgSeparatorLine> ui;
};
