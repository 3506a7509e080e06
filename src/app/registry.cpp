// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/registry.h"

#include <QSettings>

namespace qb {

namespace {

QSettings store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quillbrook", "registry");
}

QString keyPath(const Registry& r) {
    return r.Appname + '/' + r.Section + '/' + r.Key;
}

// An application, section or key with a "/" or "\" in it would name another
// place in the store; such a name reaches nothing.
bool validName(const QString& s) {
    return !s.isEmpty() && !s.contains('/') && !s.contains('\\');
}

bool validPath(const Registry& r) {
    return validName(r.Appname) && validName(r.Section) && validName(r.Key);
}

} // namespace

void Registry::RegGet() {
    Setting.clear();
    if (!validPath(*this)) return;
    Setting = store().value(keyPath(*this)).toString();
}

void Registry::RegSave() {
    if (!validPath(*this)) return;
    QSettings s = store();
    s.setValue(keyPath(*this), Setting);
    s.sync();
}

void Registry::RegDel() {
    RegGet();
    if (Setting.isEmpty()) return;
    QSettings s = store();
    s.remove(keyPath(*this));
    s.sync();
}

} // namespace qb
