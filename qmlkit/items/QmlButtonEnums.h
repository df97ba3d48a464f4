#pragma once

#include <QObject>

namespace qml {

// How a library button grows with its text.
class QmlButtonEnums : public QObject
{
    Q_OBJECT

public:
    enum StretchMode { Fixed = 0, VerticalStretchByText = 1, HorizontalStretchByText = 2, StretchByText = 3, WrapWord = 4 };
    Q_ENUM(StretchMode)

    using QObject::QObject;
};

} // namespace qml

