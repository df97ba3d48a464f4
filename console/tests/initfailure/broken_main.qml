import QtQuick 2.12

// A shell that cannot be made: the engine ends up without a root object.
Item {
    noSuchProperty: 1
}
