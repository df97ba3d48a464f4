import QtQuick 2.12

// The device page of the signed-in window: the company, group and device
// trees come with the device pages. Until then it is an empty area.
Item {
    id: page
}
