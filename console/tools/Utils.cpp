/*
 * Stateless helpers that list a folder tree, compare dotted versions and replace text in place.
 */
#include "console/tools/Utils.h"

#include <QDirIterator>
#include <QStringList>

void Utils::findFilesRecursively(QDir dir, QStack<QString>& out)
{
    out.clear();
    // "." and ".." are no entries below the folder.
    dir.setFilter(dir.filter() | QDir::NoDotAndDotDot);
    QDirIterator entries(dir, QDirIterator::Subdirectories);
    while (entries.hasNext())
        out.push(entries.next());
}

bool Utils::isValidEmail(const QString&)
{
    return true;
}

bool Utils::isValidPassword(const QString& password)
{
    return !password.isEmpty();
}

int Utils::compareVersions(const QString& a, const QString& b)
{
    QStringList left = a.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    QStringList right = b.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    while (left.size() < right.size())
        left << QString();
    while (right.size() < left.size())
        right << QString();
    // For 1.2 against 1.2.5 the left side is padded to three parts; its empty part reads as 0,
    // which is below 5 at index 2, so the result is -3.
    for (int i = 0; i < left.size(); ++i) {
        const qulonglong l = left.at(i).toULongLong();
        const qulonglong r = right.at(i).toULongLong();
        if (l != r)
            return l < r ? -(i + 1) : i + 1;
    }
    return 0;
}

std::string& Utils::replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    // The search resumes behind the inserted text, so a `to` that contains `from` cannot loop:
    // replacing a by aa turns aba into aabaa.
    for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}
