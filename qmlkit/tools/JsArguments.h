#pragma once

#include <QJSValue>
#include <QJSValueIterator>
#include <QJSValueList>

namespace qml {

// The values of a JS array or object as an argument list, in iteration order;
// nothing for a value that is not an object.
inline QJSValueList jsArgumentList(const QJSValue& args)
{
    QJSValueList list;
    if (args.isArray()) {
        // The iterator would also yield an array's "length".
        const quint32 length = args.property(QStringLiteral("length")).toUInt();
        for (quint32 i = 0; i < length; ++i)
            list.append(args.property(i));
        return list;
    }
    if (!args.isObject())
        return list;
    QJSValueIterator it(args);
    while (it.hasNext()) {
        it.next();
        list.append(it.value());
    }
    return list;
}

} // namespace qml
