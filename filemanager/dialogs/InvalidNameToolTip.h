#pragma once

#include <QString>

class QLineEdit;

// Shows `text` as the tooltip of a name field, just below its lower left
// corner, when the field refused a character.
void showInvalidNameToolTip(QLineEdit* edit, const QString& text);
