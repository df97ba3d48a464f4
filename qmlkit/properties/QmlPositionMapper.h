/*
 * Declares a QML-facing object that positions a target by one of nine anchor points. It keeps the
 * anchor, the shifts and the alignment itself, while x, y, width and height of the target are
 * reached through four channels. Setters push a converted position to the target, and getters read
 * it back, which is why x(), y(), width() and height() are not const.
 */
#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace qml {

// Places a target by an anchor point: the chosen edge or centre of the
// target sits at (x + xShift, y + yShift); reading x and y maps back.
class QmlPositionMapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QVariant target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(double xShift READ xShift WRITE setXShift NOTIFY xShiftChanged)
    Q_PROPERTY(double yShift READ yShift WRITE setYShift NOTIFY yShiftChanged)
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)

public:
    // The numbers matter: each value is row * 3 + column, and the factors are computed from that.
    // HCenterBottom is 2 * 3 + 1 = 7.
    enum Alignment {
        LeftTop = 0,
        HCenterTop = 1,
        RightTop = 2,
        LeftVCenter = 3,
        HCenterVCenter = 4,
        RightVCenter = 5,
        LeftBottom = 6,
        HCenterBottom = 7,
        RightBottom = 8
    };
    Q_ENUM(Alignment)

    explicit QmlPositionMapper(QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    QVariant target() const { return m_target; }
    void setTarget(const QVariant& value);
    int alignment() const { return m_alignment; }
    void setAlignment(const int& value);
    double xShift() const { return m_xShift; }
    void setXShift(const double& value);
    double yShift() const { return m_yShift; }
    void setYShift(const double& value);
    double x();
    void setX(const double& value);
    double y();
    void setY(const double& value);
    double width();
    void setWidth(const double& value);
    double height();
    void setHeight(const double& value);

    Q_INVOKABLE void updateX();
    Q_INVOKABLE void updateY();
    // Not const because it reads the target's width and refreshes that channel's cache on the way.
    Q_INVOKABLE double convertXFrom(double x);
    Q_INVOKABLE double convertYFrom(double y);
    Q_INVOKABLE double convertXTo(double x);
    Q_INVOKABLE double convertYTo(double y);

public slots:
    // The four slots are looked up by their signature text in updateConnections, so a rename has
    // to be made in both places.
    void onXChanged();
    void onYChanged();
    void onWidthChanged();
    void onHeightChanged();

signals:
    void enabledChanged();
    void targetChanged();
    void alignmentChanged();
    void xShiftChanged();
    void yShiftChanged();
    void xChanged();
    void yChanged();
    void widthChanged();
    void heightChanged();

private:
    // Link to one property of the target: how to reach it, the value last read or written, and the
    // notify connection to drop when the target changes.
    struct Channel
    {
        QMetaProperty property;
        QVariant cache;
        QMetaObject::Connection connection;
    };

    bool updateProperties();
    void updateConnections();
    double readChannel(Channel& channel);
    bool writeChannel(Channel& channel, double value);
    bool hasAlignment() const;
    double horizontalFactor() const;
    double verticalFactor() const;

    double m_xShift = 0;
    double m_yShift = 0;
    // Anchor coordinates before shift and alignment are applied, not the target's own position.
    double m_x = 0;
    double m_y = 0;
    int m_alignment = LeftTop;
    bool m_enabled = true;
    QVariant m_target;
    // Turns null by itself when the target is destroyed, after which the channels fall back to
    // their caches.
    QPointer<QObject> m_targetObject;
    Channel m_xChannel;
    Channel m_yChannel;
    Channel m_widthChannel;
    Channel m_heightChannel;
};

} // namespace qml
