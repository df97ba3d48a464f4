#pragma once

#include <QByteArray>
#include <QString>

namespace qml {

// Where a JSON syntax error sits: line and column from 1, and that line.
struct LineDescr
{
    int line = 1;
    int column = 1;
    QString text;
};

void getLineNumber(const QByteArray& json, int offset, LineDescr& where);

} // namespace qml
