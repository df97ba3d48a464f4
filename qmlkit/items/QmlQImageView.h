#pragma once

#include "qmlkit/items/QmlQImageModel.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace qml {

// Draws the current image of a model scaled into itself, fitted or cropped,
// optionally keeping the aspect ratio and centred.
class QmlQImageView : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(qml::QmlQImageModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool preserveAspectRatio READ preserveAspectRatio WRITE setPreserveAspectRatio NOTIFY preserveAspectRatioChanged)
    Q_PROPERTY(bool fitIn READ fitIn WRITE setFitIn NOTIFY fitInChanged)
    Q_PROPERTY(bool centred READ centred WRITE setCentred NOTIFY centredChanged)

public:
    explicit QmlQImageView(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QmlQImageModel* model() const;
    void setModel(QmlQImageModel* model);
    bool preserveAspectRatio() const { return m_preserveAspectRatio; }
    void setPreserveAspectRatio(bool value);
    bool fitIn() const { return m_fitIn; }
    void setFitIn(bool value);
    bool centred() const { return m_centred; }
    void setCentred(bool value);

    // Target (in the item) and source (in the image) rectangles of a paint.
    void fit(QRectF& target, QRectF& source, const QImage& image) const;

public slots:
    void modelDestroyed(QObject* model);
    void modelUpdated();

signals:
    void modelChanged();
    void preserveAspectRatioChanged();
    void fitInChanged();
    void centredChanged();
    void backgroundColorChanged();

private:
    void dropModel();
    void repaint();

    QPointer<QmlQImageModel> m_model;
    bool m_preserveAspectRatio = true;
    bool m_fitIn = true;
    bool m_centred = true;
    QMetaObject::Connection m_destroyedConnection;
    QMetaObject::Connection m_updateConnection;
};

} // namespace qml
