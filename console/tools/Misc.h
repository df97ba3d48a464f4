#pragma once

#include <QString>

// Random texts for the console. Every choice comes from the system's
// cryptographically secure generator.
namespace assistant::utils::misc {

// `count` characters, each chosen uniformly from `characters`.
QString getRandomString(int count, const QString& characters);
QString getRandomHexString(int count);
// `length` characters cycling through upper-case letter, lower-case letter
// and digit from a random first class, so every run of three holds one of each.
QString generatePassword(int length);

} // namespace assistant::utils::misc
