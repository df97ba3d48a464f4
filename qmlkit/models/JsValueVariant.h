#pragma once

namespace qml {

// Lets item views and model checks handle the JS values that QmlListModel
// hands out in QVariants: they convert to text and compare by strict JS
// equality. Registered once per process.
void registerJsValueVariantSupport();

} // namespace qml
