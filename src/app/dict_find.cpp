// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dict_find.h"

#include "app/platform.h"
#include "app/registry.h"

namespace qb {

// Normalises a word and hands it, as a single argument, to the program whose path is looked up in
// the settings on each call. An empty word stops before that lookup, and an empty path stops
// before the start.
void DictFind::findWord(const QString& word) {
    const QString w = word.trimmed().toLower();
    if (!w.isEmpty()) runManager(w);
}

QString DictFind::readManagerPath() {
    Registry reg;
    reg.Appname = "Lexicard";
    reg.Section = "set";
    reg.Key = "path";
    // The three names above say which entry is read, so they must be set before this call.
    reg.RegGet();
    return reg.Setting;
}

void DictFind::runManager(const QString& word) {
    const QString program = readManagerPath().trimmed();
    if (program.isEmpty()) return;
    if (!platform().startProgram(program, {word}))
        platform().showMessage(
            MessageIcon::Information,
            QString::fromUtf8("Nastala chyba při pokusu o otevření slovníku programu Lexicard"));
}

} // namespace qb
