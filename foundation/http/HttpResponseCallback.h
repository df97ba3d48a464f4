#pragma once

#include <QObject>
#include <QString>

// Optional handle a caller attaches to a request; the client only carries
// the pointer and never owns it.
class HttpResponseCallback : public QObject
{
    Q_OBJECT
public:
    explicit HttpResponseCallback(QObject* parent = nullptr);
    ~HttpResponseCallback() override;

signals:
    void onResponse(int nHttpStatusCode, QString text, HttpResponseCallback* pCallback);
};
