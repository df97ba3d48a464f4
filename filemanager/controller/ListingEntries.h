#pragma once

#include "remote/filesys/ListingRecords.h"

// Removes the entries of a listing that no folder can hold: an empty name,
// "." or "..", or a name holding "/", the listing's separator or NUL. A
// listing comes from the peer's side, and such a name would turn into a path
// outside the folder (or a second parent entry) when joined. Returns how many
// were removed.
int dropUnusableEntries(remote::filesys::FileList& list, const QString& separator);
