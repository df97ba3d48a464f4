#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class TransferSearchPanel;
}

// The search field of the transfer pane: its text filters the table by
// Source and Destination. Escape in the field asks the pane to hide it (the
// text stays). GUI thread only.
class TransferSearchPanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterTextChanged)
public:
    explicit TransferSearchPanel(QWidget* parent = nullptr);
    ~TransferSearchPanel() override;

    QString filterText() const;
    // Only a different text changes the field and is announced.
    void setFilterText(const QString& text);
    void clear();

public slots:
    void setVisible(bool visible) override;

signals:
    void filterTextChanged();
    void visibleChanged();
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<Ui::TransferSearchPanel> ui;
};
