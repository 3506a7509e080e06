// SPDX-License-Identifier: GPL-3.0-or-later
// quillbrook-check: checks a world directory (the folder that holds
// "Quillbrook\data") and prints every finding with its file and line.
// With --readability it also measures the texts a player reads (warnings).
// Exit status: 0 when there is no error (warnings allowed), 1 when there are
// errors, 2 for a wrong command line.
#include "common/text.h"
#include "dictionary/dictionary_lookup.h"
#include "tools/check/readability.h"
#include "tools/check/world_check.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {

// The dictionary screen's own lookup decides whether a word has an entry.
class DataSetEntries final : public qb::check::EntryFinder {
  public:
    // The file set is opened once and shared by the lookups that hasEntry creates.
    explicit DataSetEntries(const fs::path& root)
        : files_(std::make_shared<qb::DictionaryFiles>(root)) {}
    bool hasEntry(const std::string& word) const override {
        // A new lookup for each word keeps one search from influencing the next. The word is
        // copied because search takes a string variable that it could change, while the caller's
        // word is const. Any outcome other than EnglishEntry counts as no entry.
        qb::DictionaryLookup lookup(files_);
        std::string box = word;
        return lookup.search(box, qb::DictDirection::English) == qb::SearchOutcome::EnglishEntry;
    }

  private:
    std::shared_ptr<qb::DictionaryFiles> files_;
};

// The folder below which "Dictionary\" lies: given the data set itself
// (".../Dictionary") or the folder that holds it.
std::optional<fs::path> dictionaryRoot(const fs::path& given) {
    // For ".../world/Dictionary" with an Eng folder inside, the result is ".../world". The folder
    // name is compared without regard to case here, but the second test looks for "Dictionary" as
    // spelt.
    if (fs::is_directory(given / "Eng") &&
        qb::equalsNoCase(given.filename().string(), "Dictionary"))
        return given.parent_path();
    if (fs::is_directory(given / "Dictionary" / "Eng")) return given;
    return std::nullopt;
}

// Returns the exit status for a wrong command line, so that main can return the call directly.
int usage() {
    std::cerr
        << "usage: quillbrook-check [-q] [--readability [--dictionary DIR] [--frequencies FILE]]"
           " WORLD-DIRECTORY\n"
           "  WORLD-DIRECTORY holds Quillbrook\\data (for example the demo world's world/)\n"
           "  --readability  also warn about sentences over 15 words and about words outside\n"
           "                 the 3000 most common English words that the dictionary lacks\n"
           "  --dictionary   the dictionary data set (default: WORLD-DIRECTORY/Dictionary,\n"
           "                 then $QUILLBROOK_DICT_DIR)\n"
           "  --frequencies  WordNet's cntlist.rev (default: /usr/share/wordnet/cntlist.rev)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    bool quiet = false;
    bool readability = false;
    const char* dir = nullptr;
    const char* dictionary = nullptr;
    std::string frequencies = "/usr/share/wordnet/cntlist.rev";
    // An option that needs a value matches only if another argument follows. As the last argument,
    // "--dictionary" falls through to the test for a leading "-" and ends in the usage text, as
    // does a second directory.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-q") == 0 || std::strcmp(argv[i], "--quiet") == 0)
            quiet = true;
        else if (std::strcmp(argv[i], "--readability") == 0)
            readability = true;
        else if (std::strcmp(argv[i], "--dictionary") == 0 && i + 1 < argc)
            dictionary = argv[++i];
        else if (std::strcmp(argv[i], "--frequencies") == 0 && i + 1 < argc)
            frequencies = argv[++i];
        else if (argv[i][0] == '-' || dir)
            return usage();
        else
            dir = argv[i];
    }
    if (!dir) return usage();
    if (!fs::is_directory(dir)) {
        std::cerr << "quillbrook-check: " << dir << " is not a directory\n";
        return 2;
    }
    auto findings = qb::check::checkWorld(dir);

    std::string summary;
    if (readability) {
        // A folder named with --dictionary must hold a data set, or the run ends with status 2.
        // The default places are only tried: the world's own folder first, then the environment
        // variable, and root may stay empty.
        std::optional<fs::path> root;
        if (dictionary) {
            root = dictionaryRoot(dictionary);
            if (!root) {
                std::cerr << "quillbrook-check: " << dictionary
                          << " holds no dictionary data set (no Eng folder)\n";
                return 2;
            }
        } else {
            root = dictionaryRoot(fs::path(dir) / "Dictionary");
            const char* env = std::getenv("QUILLBROOK_DICT_DIR");
            if (!root && env && *env) root = dictionaryRoot(env);
        }
        const auto common = qb::check::CommonWords::fromWordNet(frequencies, 3000);
        // The missing dictionary is mentioned only when the word list was read, because without
        // that list no word is looked up at all.
        if (!common)
            std::cerr << "quillbrook-check: cannot read " << frequencies
                      << "; only the sentences are measured\n";
        else if (!root)
            std::cerr << "quillbrook-check: no dictionary data set found (--dictionary); every "
                         "uncommon word is reported\n";
        // Declared outside the condition because options keeps a plain pointer to it. Both entries
        // and common must live until checkReadability and summary are done.
        std::unique_ptr<DataSetEntries> entries;
        if (root) entries = std::make_unique<DataSetEntries>(*root);
        qb::check::ReadabilityOptions options;
        options.common = common ? &*common : nullptr;
        options.dictionary = entries.get();
        qb::check::ReadabilityFigures figures;
        auto more = qb::check::checkReadability(dir, options, &figures);
        // The readability warnings follow the findings of the world check in the output.
        findings.insert(findings.end(), more.begin(), more.end());
        summary = figures.summary(options);
    }

    int errors = 0;
    int warnings = 0;
    // The conditional picks which of the two counters goes up; whatever is not an Error counts as
    // a warning.
    for (const auto& f : findings) {
        (f.severity == qb::check::Finding::Severity::Error ? errors : warnings)++;
        std::cout << qb::toUtf8(f.text()) << '\n';
    }
    if (!summary.empty()) std::cout << summary << '\n';
    // With -q only the line of totals is left out, and only when both are zero. Findings and the
    // readability summary are printed regardless.
    if (!quiet || errors || warnings)
        std::cout << errors << " error(s), " << warnings << " warning(s)\n";
    return errors ? 1 : 0;
}
