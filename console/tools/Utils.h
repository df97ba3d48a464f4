#pragma once

#include <QDir>
#include <QStack>
#include <QString>

#include <string>

// String, version and file helpers of the console.
class Utils
{
public:
    // Empties `out`, then pushes the path of every entry below `dir`, with
    // sub-folders, in the order the directory iterator gives them.
    static void findFilesRecursively(QDir dir, QStack<QString>& out);
    static bool isValidEmail(const QString& email);
    // True when the password is not empty.
    static bool isValidPassword(const QString& password);
    // Compares dot-separated versions part by part as unsigned numbers (an
    // empty or non-numeric part is 0; the shorter one is padded). 0 when
    // equal; at the first differing part, at index i, -(i + 1) when `a` is
    // lower and i + 1 when it is higher.
    static int compareVersions(const QString& a, const QString& b);
    // Replaces every occurrence of `from` left to right, resuming after each
    // replacement; an empty `from` changes nothing. Returns `text`.
    static std::string& replaceAll(std::string& text, const std::string& from, const std::string& to);
};
