#pragma once

#include "qmlkit/core/QmlSmartPointer.h"

#include <QImage>
#include <QObject>

#include <memory>

namespace qml {

// Holds an image that native code shares with QML views.
class QmlQImageModel : public QObject
{
    Q_OBJECT

public:
    using sptr = QmlSmartPointer<QmlQImageModel>;

    explicit QmlQImageModel(QObject* parent = nullptr);

    static sptr create();

    std::shared_ptr<QImage> image() const;
    void setImage(const std::shared_ptr<QImage>& image);

signals:
    void update();

private:
    std::shared_ptr<QImage> m_image;
};

} // namespace qml
