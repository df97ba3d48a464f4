#pragma once

#include <QFrame>

#include <memory>

class FilterButton;
class QTableView;
class TransferSearchPanel;

namespace Ui {
class TransferManagerPanel;
}

// The transfer pane at the bottom of a file manager window: the blue bar
// (collapse button, Clear logs, Stop, Start, Pause, the search field or the
// three filter buttons, the search toggle) above the transfer table. It only
// shows and signals; the transfer manager controller fills the table and
// answers the buttons. GUI thread only.
class TransferManagerPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TransferManagerPanel(QWidget* parent = nullptr);
    ~TransferManagerPanel() override;

    QTableView* fileTransferTable() const;
    TransferSearchPanel* searchPanel() const;

public slots:
    void onSuccessfulFileTransfersChanged(int count);
    void onFailedFileTransfersChanged(int count);
    void onPendingItemsChanged(int count);
    void onActionsAvailabilityChanged(bool isConnected = false, bool enableStop = false, bool enableRestart = false,
                                      bool enablePause = false, bool hasItems = false);

signals:
    void sigQueuedFilterButtonToggled(bool checked);
    void sigSuccessfulFilterButtonToggled(bool checked);
    void sigFailedButtonToggled(bool checked);
    void sigClearButtonClicked(bool checked);
    void sigStopButtonClicked(bool checked);
    void sigRestartButtonClicked(bool checked);
    void sigPauseButtonClicked(bool checked);
    // The window gives the pane only the bar's height while it is collapsed.
    void sigCollapseButtonToggled(bool checked, int managementPanelHeight);

private slots:
    void on_resizeButton_toggled(bool checked);

private:
    FilterButton* addFilterButton(const QString& caption, const QString& toolTip, void (TransferManagerPanel::*signal)(bool),
                                  QLayout* layout);
    void toggleSearch();
    void showFilterButtons();

    std::unique_ptr<Ui::TransferManagerPanel> ui;
    FilterButton* m_queued = nullptr;
    FilterButton* m_successful = nullptr;
    FilterButton* m_failed = nullptr;
};
