/*
 * Passes the parent on to QObject and logs the destruction of a callback.
 */
#include "foundation/http/HttpResponseCallback.h"

#include <QDebug>

HttpResponseCallback::HttpResponseCallback(QObject* parent)
    : QObject(parent)
{
}

HttpResponseCallback::~HttpResponseCallback()
{
    qDebug("~HttpResponseCallback()");
}
