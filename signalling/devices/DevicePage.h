#pragma once

// One device page of the portal's device list, its body read once: the
// paging looks at it (the item count, how many devices it has) before the
// device list loads it (DevicesListModel::loadPage), so that the body is
// parsed once for both. Made by DevicesListModel::readPage; QML owns the ones
// it gets.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>

class DevicePage final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QJsonValue pagination READ pagination CONSTANT)
    Q_PROPERTY(QJsonArray tokens READ tokens CONSTANT)
public:
    // Null when the text is no JSON object with a "data" list.
    static DevicePage* read(const QString& text);

    // The page's "pagination", undefined when it has none.
    QJsonValue pagination() const { return m_pagination; }
    // Each device's token in page order, null for one without a token as text.
    QJsonArray tokens() const { return m_tokens; }

    // The whole answer, for the list to load; empty once taken.
    QJsonObject takeAnswer();

private:
    explicit DevicePage(QJsonObject answer);

    QJsonObject m_answer;
    QJsonValue m_pagination;
    QJsonArray m_tokens;
};
