#include "signalling/devices/PortalJson.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Fast rather than small: pages are packed on the reading worker, and even
// the fastest level packs repetitive device objects tightly.
constexpr int kPackLevel = 1;

} // namespace

std::shared_ptr<const PortalObjects> PortalObjects::pack(const std::vector<QByteArray>& texts, Form form)
{
    auto objects = std::make_shared<PortalObjects>();
    objects->m_form = form;
    QByteArray joined;
    qsizetype size = 0;
    for (const QByteArray& text : texts)
        size += text.size();
    joined.reserve(int(size));
    objects->m_ends.reserve(texts.size());
    for (const QByteArray& text : texts) {
        joined.append(text);
        objects->m_ends.push_back(quint32(joined.size()));
    }
    objects->m_packed = qCompress(joined, kPackLevel);
    return objects;
}

QByteArray PortalObjects::text(int index) const
{
    if (index < 0 || size_t(index) >= m_ends.size())
        return {};
    const QByteArray joined = qUncompress(m_packed);
    const quint32 begin = index == 0 ? 0 : m_ends[size_t(index) - 1];
    const QByteArray text = joined.mid(int(begin), int(m_ends[size_t(index)] - begin));
    if (m_form == Form::Compact)
        return text;
    // Kept as the portal wrote it: told in the compact form, keys in order.
    return QJsonDocument(QJsonDocument::fromJson(text).object()).toJson(QJsonDocument::Compact);
}

PortalJson::PortalJson(std::shared_ptr<const PortalObjects> objects, int index)
    : m_objects(std::move(objects))
    , m_index(index)
{
}

PortalJson PortalJson::of(const QByteArray& compactText)
{
    return PortalJson(PortalObjects::pack({compactText}, PortalObjects::Form::Compact), 0);
}

QByteArray PortalJson::text() const
{
    return m_objects ? m_objects->text(m_index) : QByteArray();
}
