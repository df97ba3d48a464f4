#pragma once

// The portal's own object of a device, told as compact JSON text. Nothing on
// screen reads it, so the objects of one page are kept together deflated
// (a page of similar objects packs to a small part of its text) and a record
// only names its object; the text is inflated when it is asked for.

#include <QByteArray>

#include <memory>
#include <vector>

class PortalObjects {
public:
    // How the packed texts are written: as the portal wrote them, to be told
    // in the compact form, or already compact as a parse of them wrote them.
    // A compact text is told as it is: Qt orders an object's members by how
    // it holds their names, and a name it wrote out (a surrogate pair
    // escaped in the portal's text) can sort elsewhere when read again.
    enum class Form { AsSent, Compact };

    // Packs the objects' texts, in order. Immutable from then on: records on
    // any thread may share it.
    static std::shared_ptr<const PortalObjects> pack(const std::vector<QByteArray>& texts, Form form);

    int count() const { return int(m_ends.size()); }
    QByteArray text(int index) const;

private:
    QByteArray m_packed;
    std::vector<quint32> m_ends; // end of each text in the unpacked bytes
    Form m_form = Form::AsSent;
};

class PortalJson {
public:
    PortalJson() = default;
    PortalJson(std::shared_ptr<const PortalObjects> objects, int index);
    // A single object of its own.
    static PortalJson of(const QByteArray& compactText);

    // The compact text; empty when there is none.
    QByteArray text() const;

private:
    std::shared_ptr<const PortalObjects> m_objects;
    int m_index = 0;
};
