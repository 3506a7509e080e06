// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/play_dir.h"

#include "common/paths.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace qb {

namespace fs = std::filesystem;

namespace {

// Folds only A to Z, so the result does not depend on the locale, and bytes outside ASCII must
// match exactly. A text equal to the prefix matches too.
bool startsWithFolded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char a = text[i], b = prefix[i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

// Files are added or overwritten but not removed, so a file that has left the source stays in the
// play directory. A source that does not exist makes the iterator throw.
void copyTree(const fs::path& source, const fs::path& play, bool dictionary) {
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(entry.path(), source);
        const fs::path target = (dictionary ? play / "Dictionary" : play) / relative;
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        if (!entry.is_regular_file()) continue;
        fs::create_directories(target.parent_path());
        // The player's-file rule covers the world tree alone: a dictionary file is refreshed
        // whatever its name. generic_string() gives the "/" separators that isPlayersFile()
        // compares with.
        const bool players = !dictionary && isPlayersFile(relative.generic_string());
        const bool present = fs::exists(target);
        if (players && present) continue;
        // A world file is copied again when the source's differs in time or
        // size (a newer installed version); the copy takes the source's time.
        if (present && fs::last_write_time(target) == entry.last_write_time() &&
            fs::file_size(target) == entry.file_size())
            continue;
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        // Without this the target would carry the time of copying, and the comparison above would
        // copy it again on the next start.
        fs::last_write_time(target, entry.last_write_time());
        // Installed files are read-only; the player's copies must be writable.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add);
    }
}

} // namespace

bool isPlayersFile(std::string_view relative) {
    static constexpr std::string_view folders[] = {"Quillbrook/saved/", "Tutorix/Lessons/"};
    // The terminal's history (quillbrook-text.history) lies beside the
    // world's folders and is never part of a world.
    for (auto folder : folders)
        if (startsWithFolded(relative, folder)) return true;
    constexpr std::string_view data = "Quillbrook/data/";
    if (!startsWithFolded(relative, data)) return false;
    const std::string_view name = relative.substr(data.size());
    // Only files directly in the data folder can be the player's: "Quillbrook/data/sub/notes.txt"
    // leaves "sub/notes.txt", which has a slash and so counts as a world file.
    if (name.find('/') != std::string_view::npos) return false;
    static constexpr std::string_view prefixes[] = {"ini.dat",     "quicksave", "log.txt",
                                                    "mywords.dat", "notes",     "history"};
    // Names match by their beginning, so "Notes2.txt" is the player's through "notes". A world
    // file given such a name would no longer be updated once it is present.
    for (auto prefix : prefixes)
        if (startsWithFolded(name, prefix)) return true;
    return false;
}

void preparePlayDir(const fs::path& play, const fs::path& world,
                    const std::optional<fs::path>& dictionary) {
    fs::create_directories(play);
    copyTree(world, play, false);
    // A missing dictionary is passed over silently, while a missing world throws in the line
    // above.
    if (dictionary && fs::is_directory(*dictionary)) copyTree(*dictionary, play, true);
    // Words added to the lesson in the dictionary are saved here.
    fs::create_directories(play / "Tutorix" / "Lessons");
}

bool isPlayDir(const fs::path& dir) {
    auto data = resolvePath(dir, "Quillbrook\\data");
    std::error_code ec;
    return data && fs::is_directory(*data, ec);
}

std::optional<fs::path> userDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty or relative value falls through to HOME; a relative one would make the folder
    // depend on the current directory.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "quillbrook";
    const char* home = std::getenv("HOME");
    if (home && *home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "quillbrook";
    return std::nullopt;
}

fs::path runningProgram() {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program;
}

std::optional<fs::path> installedShareDir(const fs::path& program) {
    if (program.empty()) return std::nullopt;
    // For /usr/bin/quillbrook the two parent steps give /usr, and so /usr/share/quillbrook.
    const fs::path share = program.parent_path().parent_path() / "share" / "quillbrook";
    if (!isPlayDir(share / "world")) return std::nullopt;
    return share;
}

std::optional<fs::path> choosePlayDir(const fs::path& program) {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    // A play directory found here is used as it is, with nothing copied into it. If the current
    // directory cannot be read, the installed world is tried instead.
    if (!ec && isPlayDir(here)) return here;
    auto share = installedShareDir(program);
    auto user = userDataDir();
    if (!share || !user) return std::nullopt;
    preparePlayDir(*user, *share / "world", *share / "Dictionary");
    return user;
}

std::optional<fs::path> enterPlayDir(const fs::path& program) {
    auto play = choosePlayDir(program);
    // This changes the directory of the whole process, so relative paths used afterwards start
    // from the play directory.
    if (play) fs::current_path(*play);
    return play;
}

} // namespace qb
