#pragma once

#include <QStyledItemDelegate>

class FileExplorerDataModel;
class FileExplorerFilterModel;

// Paints files too large to transfer as disabled (they stay selectable) and
// gives the in-place rename editor the file-name validator; while an editor
// exists the data model is blocked. GUI thread only.
class DisabledStyleItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // A negative size limit means no limit.
    DisabledStyleItemDelegate(FileExplorerFilterModel* proxy, FileExplorerDataModel* model, qint64 maxSize,
                              QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    FileExplorerFilterModel* m_proxy;
    FileExplorerDataModel* m_model;
    qint64 m_maxSize;
};
