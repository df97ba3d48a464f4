import QtQuick 2.12
import QtQuick.Controls 1.4 as C1

// A column of exclusive choices: give the children `exclusiveGroup: connectionMode`.
Column {
    property alias connectionMode: connectionMode
    spacing: 6

    C1.ExclusiveGroup {
        id: connectionMode
    }
}
