#pragma once

// Turns the portal's device objects (JSON text) into DeviceInfo records and a
// device-group description into its device tokens. Stateless; malformed input
// degrades to defaults.

#include "signalling/devices/DeviceInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

class SharedStrings;

class DeviceJsonParser {
public:
    struct OwnerInfo {
        qint32 id = -1;
        QString username;
        QString email;
    };

    struct CompanyInfo {
        qint32 id = -1;
        QString name;
        QString email;
        QString subdomain;
    };

    static QJsonObject strToQJsonObject(const QString& text);
    // strToQJsonObject() of text already in UTF-8.
    static QJsonObject utf8ToQJsonObject(const QByteArray& text);
    static DeviceInfo parseDeviceInfo(const QJsonObject& device);
    // parseDeviceInfo() without the portal object, which the caller keeps
    // (a page keeps its objects together); repeated texts come from strings.
    static DeviceInfo parseDeviceFields(const QJsonObject& device, SharedStrings& strings);
    static OwnerInfo parseOwnerInfo(const QJsonObject& owner);
    static CompanyInfo parseCompanyInfo(const QJsonObject& company);
    static void parseSessionsInfo(const QJsonArray& sessions, std::vector<SessionInfo>& out,
                                  QString& loggedInUser);
    static void parseSessionsInfo(const QJsonArray& sessions, std::vector<SessionInfo>& out,
                                  QString& loggedInUser, SharedStrings& strings);
    static QStringList parseDeviceGroup(const QString& text);
};
