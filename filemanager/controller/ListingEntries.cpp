#include "filemanager/controller/ListingEntries.h"

#include <algorithm>

int dropUnusableEntries(remote::filesys::FileList& list, const QString& separator)
{
    const auto unusable = [&separator](const remote::filesys::File& file) {
        const QString& name = file.name;
        return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
               || name.contains(QLatin1Char('/')) || name.contains(QChar(0))
               || (!separator.isEmpty() && name.contains(separator));
    };
    const auto end = std::remove_if(list.begin(), list.end(), unusable);
    const int dropped = int(list.end() - end);
    list.erase(end, list.end());
    return dropped;
}
