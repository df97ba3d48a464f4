/*
 * Adds two things to the standard delegate: paint looks up the file behind a row and greys it when
 * it exceeds the limit, and createEditor ties the rename editor to the model's block and to a name
 * validator.
 */
#include "filemanager/model/DisabledStyleItemDelegate.h"

#include "filemanager/dialogs/InvalidNameToolTip.h"
#include "filemanager/dialogs/ItemNameValidators.h"
#include "filemanager/model/FileExplorerDataModel.h"
#include "filemanager/model/FileExplorerFilterModel.h"

#include <QLineEdit>

DisabledStyleItemDelegate::DisabledStyleItemDelegate(FileExplorerFilterModel* proxy, FileExplorerDataModel* model,
                                                     qint64 maxSize, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_proxy(proxy)
    , m_model(model)
    , m_maxSize(maxSize)
{
}

void DisabledStyleItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    // The view's rows are the proxy's, sorted or filtered, while getFile needs the model's own row
    // number.
    const QModelIndex source = m_proxy ? m_proxy->mapToSource(index) : QModelIndex();
    // getFile doesn't check its row, so the range is tested first. With a limit of 100, a size of
    // 100 paints normally and 101 is greyed.
    if (m_model && m_maxSize >= 0 && source.isValid() && source.row() < m_model->rowCount()
        && m_model->getFile(source.row()).size > m_maxSize) {
        // Only this copy of the option changes; the item's flags in the model stay as they are.
        QStyleOptionViewItem greyed(option);
        greyed.state &= ~QStyle::State_Enabled;
        QStyledItemDelegate::paint(painter, greyed, index);
        return;
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* DisabledStyleItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor && m_model) {
        m_model->block(editor);
        // destroyed passes the editor's address, which unblock compares, so the block ends however
        // the editing ended.
        connect(editor, &QObject::destroyed, m_model, &FileExplorerDataModel::unblock);
    }
    // The cast also gives null for a null editor.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        auto* validator = new FileNameValidator(line);
        line->setValidator(validator);
        connect(validator, &FileNameValidator::invalidCharactersFound, line, [line, validator] {
            static const QString text = tr("The name must not contain the following characters:")
                                        + QLatin1Char('\n') + validator->invalidCharactersInfo();
            showInvalidNameToolTip(line, text);
        });
    }
    return editor;
}
