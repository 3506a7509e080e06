// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontends/text/wrap.h"

#include <gtest/gtest.h>

using qb::text::wrapLine;

TEST(WrapLine, BreaksAtBlanksAndCutsOnlyOverlongWords) {
    struct Case {
        const char* line;
        int width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"The stranger is leaving town", 12, "The stranger\nis leaving\ntown"},
        {"short", 60, "short"},
        {"exactly ten", 11, "exactly ten"},
        {"two  blanks here", 10, "two\nblanks\nhere"},
        {"abcdefghijklmnop xy", 5, "abcde\nfghij\nklmno\np xy"},
        // UTF-8 letters take one column each.
        {"\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd k\xc5\xaf\xc5\x88", 9,
         "\xc5\xbelu\xc5\xa5ou\xc4\x8dk\xc3\xbd\nk\xc5\xaf\xc5\x88"},
        // Colour escapes take no room and are never dropped at a break.
        {"see the \033[1;33mlamp\033[0m now", 8, "see the\n\033[1;33mlamp\033[0m now"},
        {"", 10, ""},
        {"one two three\nfour five\n", 8, "one two\nthree\nfour\nfive\n"},
        // No width (not a terminal): left alone.
        {"a b c", 0, "a b c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrapLine(c.line, c.width), c.wrapped) << c.line << " at " << c.width;
}
