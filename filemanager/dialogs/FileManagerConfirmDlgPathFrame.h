#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class FileManagerConfirmDlgPathFrame;
}

// The question dialog's path rows: "From:" with one path and "To:" with
// another, each path elided in the middle to fit. GUI thread only.
class FileManagerConfirmDlgPathFrame : public QFrame
{
    Q_OBJECT
public:
    explicit FileManagerConfirmDlgPathFrame(QWidget* parent = nullptr);
    ~FileManagerConfirmDlgPathFrame() override;

    void setFromPath(const QString& path);
    QString fromPath() const;
    void setToPath(const QString& path);
    QString toPath() const;
    // The row label, with the text in lines of at most 100 characters as tooltip.
    void setFromLabel(const QString& text);
    void setToLabel(const QString& text);

    void setFromPathVisibility(bool visible);
    void setToPathVisibility(bool visible);
    void setFromLabelVisibility(bool visible);
    void setToLabelVisibility(bool visible);

private:
    std::unique_ptr<Ui::FileManagerConfirmDlgPathFrame> ui;
};
