// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small wrapper around the per-user settings store: application, section
// and key to a text value.  The store is QSettings in the INI format under the
// user's configuration folder ("Quillbrook/registry.ini"); every application
// is one group, every section a group below it.
//
// The member names are those the rest of the system uses for it.
#include <QString>

namespace qb {

class Registry {
  public:
    QString Appname;
    QString Section;
    QString Key;
    QString Setting;

    // Reads Appname/Section/Key into Setting; a value that does not exist
    // gives the empty text.
    void RegGet();
    // Stores Setting under Appname/Section/Key.
    void RegSave();
    // Deletes the key when it holds a non-empty value (read first with
    // RegGet); an absent or empty key is left alone.
    void RegDel();
};

} // namespace qb
