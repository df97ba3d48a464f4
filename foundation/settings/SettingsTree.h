#pragma once

#include <QSettings>
#include <QString>
#include <QVariantMap>

#include <functional>

// Whole subtrees of a settings store as nested maps, with a hook that turns
// each value on its way in and out (the ciphered access enciphers there).
namespace settings::tree {

using Encode = std::function<QVariant(const QVariant&)>;
// Gets the full key of each stored value; returns an invalid value for a
// stored value that is to be left out.
using Decode = std::function<QVariant(const QString& key, const QVariant&)>;

void write(QSettings& store, const QString& group, const QVariantMap& tree, const Encode& encode);
QVariantMap read(QSettings& store, const QString& group, const Decode& decode);

} // namespace settings::tree
