// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/words/registration.h"

#include "app/dict_find.h"
#include "app/registry.h"

#include <QFileInfo>

namespace qb::words {

namespace {

// Names the one registry entry that registering writes and unregistering reads and deletes;
// whether registering may write is decided first from the trimmed path that managerSetting gives.
Registry setting() {
    Registry reg;
    reg.Appname = "Lexicard";
    reg.Section = "set";
    reg.Key = "path";
    return reg;
}

} // namespace

QString managerSetting() {
    return DictFind::readManagerPath().trimmed();
}

RegisterOutcome registerManager(const QString& program) {
    const QString current = managerSetting();
    if (!current.isEmpty()) {
        if (current == program) return RegisterOutcome::AlreadyRegistered;
        const QFileInfo old(current);
        // Only a missing file named quillbrook-words is replaced; another name is kept even when
        // its file is gone.
        if (old.fileName() != "quillbrook-words" || old.exists())
            return RegisterOutcome::OtherProgramKept;
    }
    Registry reg = setting();
    reg.Setting = program;
    reg.RegSave();
    return RegisterOutcome::Registered;
}

QString unregisterManager() {
    Registry reg = setting();
    // Read before RegDel, since the old value is the return value.
    reg.RegGet();
    const QString old = reg.Setting;
    reg.RegDel();
    return old;
}

} // namespace qb::words
