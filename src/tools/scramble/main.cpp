// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-scramble: scrambles or unscrambles one world record file
// (items.dat, rooms.dat, commands.dat, beforecom.dat).
//
//   quillbrook-scramble scramble   IN OUT   header becomes "encrypted"
//   quillbrook-scramble unscramble IN OUT   header becomes "plain"
//
// The header line is replaced; every later line, the end marker included, is
// scrambled (or unscrambled).  A file that is already in the wanted form is
// refused.  Lines are written with CR LF.
#include "common/files.h"
#include "model/scramble.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4 ||
        (std::strcmp(argv[1], "scramble") != 0 && std::strcmp(argv[1], "unscramble") != 0)) {
        std::fprintf(stderr, "usage: quillbrook-scramble scramble|unscramble IN OUT\n");
        return 2;
    }
    const bool scramble = std::strcmp(argv[1], "scramble") == 0;
    auto lines = qb::readLines(argv[2]);
    if (!lines || lines->empty()) {
        std::fprintf(stderr, "%s: the file is missing, unreadable or empty\n", argv[2]);
        return 1;
    }
    const bool isScrambled = qb::isScrambledHeader((*lines)[0]);
    if (scramble == isScrambled) {
        std::fprintf(stderr, "%s: the file is %s already\n", argv[2],
                     isScrambled ? "scrambled" : "plain");
        return 1;
    }
    (*lines)[0] = scramble ? "encrypted" : "plain";
    for (std::size_t i = 1; i < lines->size(); ++i) {
        std::string& line = (*lines)[i];
        if (scramble) {
            for (unsigned char c : line) {
                if (c < 32 || c == 127) {
                    std::fprintf(stderr, "%s, line %zu: a control character cannot be scrambled\n",
                                 argv[2], i + 1);
                    return 1;
                }
            }
            line = qb::scrambleLine(line);
        } else {
            line = qb::descrambleLine(line);
        }
    }
    try {
        qb::writeFileAtomic(argv[3], qb::joinLines(*lines));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
