// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The irregular-forms files "Dictionary\irreg.dat" and
// "Dictionary\irregverbs.dat": a stream of fields separated by commas or
// line ends.  A field that does not begin with "+" is a base form and opens
// a group; each following "+" field is an irregular form of it
// ("go", "+went", "+gone").
#include "common/files.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qb {

struct IrregularForms {
    // Form folded to lower case -> its base; a form listed under two bases
    // keeps the first.
    std::unordered_map<std::string, std::string> baseOfForm;
};

IrregularForms parseIrregularForms(std::string_view bytes, const std::string& fileName);

struct IrregularLookup {
    bool fileFound = false;          // false: the install notice is shown
    std::optional<std::string> base; // the base form, when the word is a listed form
};

class IrregularFormsCache {
  public:
    // findIrregularBase: the base of `word` in the file `name` ("Dictionary\irreg.dat").
    IrregularLookup findIrregularBase(const std::filesystem::path& root, std::string_view name,
                                      std::string_view word);
    // The same in the file `path` (resolved from `name`), whose stamp the
    // caller has just taken; nothing (no file) when it has none.
    IrregularLookup findIrregularBase(const std::filesystem::path& path,
                                      const std::optional<FileStamp>& stamp, std::string_view name,
                                      std::string_view word);

  private:
    struct Cached {
        FileStamp stamp;
        IrregularForms content;
    };
    std::map<std::filesystem::path, Cached> files_;
};

} // namespace qb
