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
