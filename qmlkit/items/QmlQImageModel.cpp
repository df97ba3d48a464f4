/*
 * Keeps a shared image and emits update() when another image object is set.
 */
#include "qmlkit/items/QmlQImageModel.h"

namespace qml {

QmlQImageModel::QmlQImageModel(QObject* parent)
    : QObject(parent)
{
}

QmlQImageModel::sptr QmlQImageModel::create()
{
    return sptr(new QmlQImageModel);
}

std::shared_ptr<QImage> QmlQImageModel::image() const
{
    return m_image;
}

void QmlQImageModel::setImage(const std::shared_ptr<QImage>& image)
{
    // Compares addresses, not pixels: drawing into the same QImage emits nothing.
    if (image.get() == m_image.get())
        return;
    m_image = image;
    emit update();
}

} // namespace qml
