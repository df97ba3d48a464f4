/*
 * Places the tooltip by mapping the field's lower left corner to screen coordinates.
 */
#include "filemanager/dialogs/InvalidNameToolTip.h"

#include <QLineEdit>
#include <QToolTip>

void showInvalidNameToolTip(QLineEdit* edit, const QString& text)
{
    if (!edit)
        return;
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), text, edit);
}
