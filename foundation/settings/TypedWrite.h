#pragma once

#include <QSettings>
#include <QString>

// Conditional reads and writes of group records: a read that only touches
// the field when the store holds the key, and a write that only touches the
// store when the key is absent or holds another value.
namespace settings::typed {

void readIfPresent(const QSettings& store, const QString& key, bool& field);
void readIfPresent(const QSettings& store, const QString& key, int& field);
void readIfPresent(const QSettings& store, const QString& key, QString& field);

void writeIfChanged(QSettings& store, const QString& key, bool value);
void writeIfChanged(QSettings& store, const QString& key, int value);
void writeIfChanged(QSettings& store, const QString& key, const QString& value);

// Ciphered values: the store holds the cipher text of the value's text.
void writeCiphered(QSettings& store, const QString& key, const QString& clearText);
// The clear text; empty when the key is absent or does not decipher.
QString readCiphered(const QSettings& store, const QString& key);

} // namespace settings::typed
