/*
 * Converts between an anchor point and the top-left position of a target object, and keeps the
 * target placed as its size changes. Setting x, y, a shift or the alignment stores the value and
 * writes a converted position to the target through a channel, which joins a meta-property, its
 * last value and a notify connection. In the other direction the target's notify signals reach the
 * onChanged slots, which re-emit them and, for a size change, place the target again. setTarget
 * has to resolve the properties before the channels can read or write anything.
 */
#include "qmlkit/properties/QmlPositionMapper.h"

#include "qmlkit/properties/QmlPropertyAccessTools.h"

namespace qml {

QmlPositionMapper::QmlPositionMapper(QObject* parent)
    : QObject(parent)
{
}

// An alignment outside 0..8 is accepted by setAlignment, but then the four conversions return
// their input unchanged, shifts included.
bool QmlPositionMapper::hasAlignment() const
{
    return m_alignment >= LeftTop && m_alignment <= RightBottom;
}

double QmlPositionMapper::horizontalFactor() const
{
    // The enum is laid out in rows of three, so the remainder is the column and gives 0, 0.5 or 1.
    // RightVCenter is 5: 5 % 3 = 2 gives 1.0 here, and the integer division 5 / 3 = 1 gives 0.5
    // vertically.
    return (m_alignment % 3) * 0.5;
}

double QmlPositionMapper::verticalFactor() const
{
    return (m_alignment / 3) * 0.5;
}

double QmlPositionMapper::readChannel(Channel& channel)
{
    // Without a live target or a readable property the last cached value stands; a channel that
    // never had one yields 0.
    if (m_targetObject && channel.property.isReadable())
        channel.cache = channel.property.read(m_targetObject.data());
    return channel.cache.toDouble();
}

bool QmlPositionMapper::writeChannel(Channel& channel, double value)
{
    // Cached before the write, so the value is kept even when there is no target to take it.
    channel.cache = value;
    return QmlPropertyAccessTools::setPropertyValue(channel.property, m_targetObject.data(), value);
}

double QmlPositionMapper::convertXFrom(double x)
{
    if (!hasAlignment())
        return x;
    // With x = 100, xShift = 10, HCenterTop and a width of 40 the target goes to 100 + 10 - 0.5 *
    // 40 = 90; convertXTo turns 90 back into 90 - 10 + 20 = 100.
    return (x + m_xShift) - horizontalFactor() * readChannel(m_widthChannel);
}

double QmlPositionMapper::convertYFrom(double y)
{
    if (!hasAlignment())
        return y;
    return (y + m_yShift) - verticalFactor() * readChannel(m_heightChannel);
}

double QmlPositionMapper::convertXTo(double x)
{
    if (!hasAlignment())
        return x;
    return (x - m_xShift) + horizontalFactor() * readChannel(m_widthChannel);
}

double QmlPositionMapper::convertYTo(double y)
{
    if (!hasAlignment())
        return y;
    return (y - m_yShift) + verticalFactor() * readChannel(m_heightChannel);
}

void QmlPositionMapper::updateX()
{
    writeChannel(m_xChannel, convertXFrom(m_x));
}

void QmlPositionMapper::updateY()
{
    writeChannel(m_yChannel, convertYFrom(m_y));
}

void QmlPositionMapper::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void QmlPositionMapper::setAlignment(const int& value)
{
    if (value == m_alignment)
        return;
    m_alignment = value;
    emit alignmentChanged();
    // One alignment value encodes both axes, so both are placed again; the anchor stays and the
    // target moves.
    updateX();
    updateY();
}

void QmlPositionMapper::setXShift(const double& value)
{
    if (value == m_xShift)
        return;
    m_xShift = value;
    emit xShiftChanged();
    updateX();
}

void QmlPositionMapper::setYShift(const double& value)
{
    if (value == m_yShift)
        return;
    m_yShift = value;
    emit yShiftChanged();
    updateY();
}

double QmlPositionMapper::x()
{
    if (m_targetObject && m_xChannel.property.isReadable())
        m_xChannel.cache = m_xChannel.property.read(m_targetObject.data());
    // Derives the anchor from where the target is now, so a move made by other code replaces m_x
    // and a later updateX() starts from there.
    m_x = convertXTo(m_xChannel.cache.toDouble());
    return m_x;
}

void QmlPositionMapper::setX(const double& value)
{
    if (value == m_x)
        return;
    m_x = value;
    updateX();
}

double QmlPositionMapper::y()
{
    if (m_targetObject && m_yChannel.property.isReadable())
        m_yChannel.cache = m_yChannel.property.read(m_targetObject.data());
    m_y = convertYTo(m_yChannel.cache.toDouble());
    return m_y;
}

void QmlPositionMapper::setY(const double& value)
{
    if (value == m_y)
        return;
    m_y = value;
    updateY();
}

double QmlPositionMapper::width()
{
    return readChannel(m_widthChannel);
}

void QmlPositionMapper::setWidth(const double& value)
{
    if (value == readChannel(m_widthChannel))
        return;
    writeChannel(m_widthChannel, value);
}

double QmlPositionMapper::height()
{
    return readChannel(m_heightChannel);
}

void QmlPositionMapper::setHeight(const double& value)
{
    if (value == readChannel(m_heightChannel))
        return;
    writeChannel(m_heightChannel, value);
}

void QmlPositionMapper::onXChanged()
{
    emit xChanged();
}

void QmlPositionMapper::onYChanged()
{
    emit yChanged();
}

void QmlPositionMapper::onWidthChanged()
{
    emit widthChanged();
    // The anchor has to stay put while the size changes: in the example of convertXFrom, a width
    // growing from 40 to 60 moves the target from 90 to 80.
    updateX();
}

void QmlPositionMapper::onHeightChanged()
{
    emit heightChanged();
    updateY();
}

bool QmlPositionMapper::updateProperties()
{
    m_targetObject = QmlPropertyAccessTools::extractObject(m_target);
    QObject* object = m_targetObject.data();
    // A null object leaves empty meta-properties, which are not readable, so channel reads and new
    // connections are skipped.
    m_xChannel.property = object ? QmlPropertyAccessTools::getProperty(object, "x") : QMetaProperty();
    m_yChannel.property = object ? QmlPropertyAccessTools::getProperty(object, "y") : QMetaProperty();
    m_widthChannel.property = object ? QmlPropertyAccessTools::getProperty(object, "width") : QMetaProperty();
    m_heightChannel.property = object ? QmlPropertyAccessTools::getProperty(object, "height") : QMetaProperty();
    updateConnections();
    return object != nullptr;
}

void QmlPositionMapper::updateConnections()
{
    const std::pair<Channel*, const char*> channels[] = {{&m_xChannel, "onXChanged()"},
                                                         {&m_yChannel, "onYChanged()"},
                                                         {&m_widthChannel, "onWidthChanged()"},
                                                         {&m_heightChannel, "onHeightChanged()"}};
    for (const auto& entry : channels) {
        Channel& channel = *entry.first;
        // The link to the previous target must go first, or that object would keep driving these
        // slots.
        disconnect(channel.connection);
        if (m_targetObject && channel.property.isReadable() && channel.property.hasNotifySignal()) {
            // The notify signal is known only at run time, hence the connection by index; the slot
            // texts must match the declared signatures. Being direct, the slot runs inside the
            // target's own notification.
            channel.connection = QMetaObject::connect(m_targetObject.data(), channel.property.notifySignalIndex(), this,
                                                      metaObject()->indexOfSlot(entry.second), Qt::DirectConnection);
        }
    }
}

void QmlPositionMapper::setTarget(const QVariant& value)
{
    if (value == m_target)
        return;
    m_target = value;
    if (!updateProperties()) {
        // A value that names no object is not kept; updateProperties has by then already detached
        // the previous target.
        m_target = QVariant();
        return;
    }
    emit targetChanged();
    // Takes over the new target's size and position into the caches; the target is not moved here.
    readChannel(m_widthChannel);
    readChannel(m_heightChannel);
    readChannel(m_xChannel);
    readChannel(m_yChannel);
}

} // namespace qml
