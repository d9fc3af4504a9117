// The app's private storage directory: whole files by plain name, nothing else. A write goes to a new
// temporary file in the same directory and is renamed over the old one only once complete, so a write
// cut off at any point leaves either the old file or the new one. Errors are returned, never thrown.
#pragma once

#include "platform/core/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads a regular file whole, never through a symbolic link, and refuses one larger than maxBytes
// before reading anything: a link, a pipe or a huge file placed where a small file goes can neither
// hang the reader nor fill its memory.
Result<std::vector<std::uint8_t>> readRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes);

class Storage {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The directory to use: the caller's choice (the --data-dir flag) when given, else $ESCAPE_DATA_DIR,
    // else $XDG_DATA_HOME/escape-collection, else ~/.local/share/escape-collection. Empty variables
    // count as unset, and a relative XDG_DATA_HOME is ignored as the XDG rules say.
    static Result<std::filesystem::path>
    defaultDirectory(const std::optional<std::filesystem::path>& chosen = {});

    // Creates the directory (and its parents) when missing.
    static Result<Storage> open(const std::filesystem::path& directory);

    const std::filesystem::path& directory() const { return directory_; }

    // A plain file name: not empty, no '/', no NUL, not "." or "..".
    static bool validName(std::string_view name);

    bool exists(std::string_view name) const; // a regular file of that name
    // What holds the name, as the directory lists it (a link is never followed, nor read through).
    enum class Entry { None, Regular, Link, Folder, Other };
    Entry entry(std::string_view name) const;
    // Renames a file, link or folder within the directory; fails when `to` is taken.
    Status rename(std::string_view from, std::string_view to);
    // A regular file of at most maxBytes; a larger one is refused before it is read.
    Result<Bytes> read(std::string_view name,
                       std::uint64_t maxBytes = std::numeric_limits<std::uint64_t>::max()) const;
    Status write(std::string_view name, std::span<const std::uint8_t> bytes);
    Status write(std::string_view name, std::string_view text);
    Status createEmpty(std::string_view name) { return write(name, std::string_view{}); }
    // Deleting a missing file is not an error.
    Status remove(std::string_view name);

    // The first write that fails, with the folder and the reason (empty while none has); the
    // listener hears of it once, when it happens, so that a lost save is never silent.
    const std::string& firstWriteFailure() const { return firstWriteFailure_; }
    void onFirstWriteFailure(std::function<void(const std::string&)> listener) {
        writeFailureListener_ = std::move(listener);
    }

private:
    explicit Storage(std::filesystem::path directory) : directory_(std::move(directory)) {}
    Result<std::filesystem::path> pathOf(std::string_view name) const;
    Status writeFile(std::string_view name, std::span<const std::uint8_t> bytes);

    std::filesystem::path directory_;
    std::string firstWriteFailure_;
    std::function<void(const std::string&)> writeFailureListener_;
};

} // namespace platform
