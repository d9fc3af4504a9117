#include "platform/core/storage.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::string describe(const char* what, std::string_view name, int error) {
    return std::string(what) + " '" + std::string(name) + "': " + std::strerror(error);
}

const char* variable(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

// Closes on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closing can report a failed write-back; keep that error.
    int close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// The name write() gives its temporary file: "." + the file's name + "." + six letters or digits.
bool isOwnTemporaryName(std::string_view name) {
    constexpr std::size_t kSuffix = 7; // ".XXXXXX"
    if (name.size() < 1 + 1 + kSuffix || name.front() != '.' || name[name.size() - kSuffix] != '.') {
        return false;
    }
    for (char c : name.substr(name.size() - kSuffix + 1)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return Storage::validName(name.substr(1, name.size() - 1 - kSuffix));
}

// A write cut off by a kill leaves its temporary file behind; nothing else would ever remove it.
// Only regular files of that exact form go, so other files in the directory are left alone, and
// only once they are a minute old: another copy of the game on the same folder may be writing one.
void removeStaleTemporaries(const std::filesystem::path& directory) {
    constexpr auto kStale = std::chrono::minutes(1);
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        std::error_code error;
        if (!entry.is_regular_file(error) || entry.is_symlink(error) ||
            !isOwnTemporaryName(entry.path().filename().string())) {
            continue;
        }
        const auto written = entry.last_write_time(error);
        if (!error && now - written >= kStale) {
            ::unlink(entry.path().c_str());
        }
    }
}

} // namespace

Result<std::vector<std::uint8_t>> readRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
    const std::string name = path.filename().string();
    // Not following links: one placed in the directory could point anywhere. Not waiting on a pipe
    // either: its writer might never come.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0) {
        return Error{describe("cannot open", name, errno)};
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return Error{"cannot read '" + name + "': not a regular file"};
    }
    const auto tooLarge = [&] {
        return Error{"cannot read '" + name + "': larger than " + std::to_string(maxBytes) +
                     " bytes, the most it may be"};
    };
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        return tooLarge();
    }
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Error{describe("cannot read", name, errno)};
        }
        if (n == 0) {
            return out;
        }
        // A file that grows while it is read is held to the same bound.
        if (static_cast<std::uint64_t>(n) > maxBytes - out.size()) {
            return tooLarge();
        }
        out.insert(out.end(), buffer, buffer + n);
    }
}

Result<std::filesystem::path> Storage::defaultDirectory(const std::optional<std::filesystem::path>& chosen) {
    if (chosen && !chosen->empty()) {
        return *chosen;
    }
    if (const char* dir = variable("ESCAPE_DATA_DIR")) {
        return std::filesystem::path(dir);
    }
    if (const char* xdg = variable("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "escape-collection";
    }
    if (const char* home = variable("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / "escape-collection";
    }
    return Error{"no data directory: set ESCAPE_DATA_DIR or HOME, or pass --data-dir"};
}

Result<Storage> Storage::open(const std::filesystem::path& directory) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    if (ec || !std::filesystem::is_directory(directory, ec)) {
        return Error{"cannot use data directory '" + directory.string() + "'" +
                     (ec ? ": " + ec.message() : std::string(": not a directory"))};
    }
    removeStaleTemporaries(directory);
    return Storage(directory);
}

bool Storage::validName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

Result<std::filesystem::path> Storage::pathOf(std::string_view name) const {
    if (!validName(name)) {
        return Error{"invalid file name '" + std::string(name) + "'"};
    }
    return directory_ / std::string(name);
}

bool Storage::exists(std::string_view name) const {
    return entry(name) == Entry::Regular;
}

Storage::Entry Storage::entry(std::string_view name) const {
    auto path = pathOf(name);
    struct stat st {};
    if (!path || ::lstat(path.value().c_str(), &st) != 0) {
        return Entry::None;
    }
    if (S_ISREG(st.st_mode)) {
        return Entry::Regular;
    }
    if (S_ISLNK(st.st_mode)) {
        return Entry::Link;
    }
    return S_ISDIR(st.st_mode) ? Entry::Folder : Entry::Other;
}

Status Storage::rename(std::string_view from, std::string_view to) {
    auto source = pathOf(from);
    auto target = pathOf(to);
    if (!source || !target) {
        return Error{!source ? source.error() : target.error()};
    }
    struct stat st {};
    if (::lstat(target.value().c_str(), &st) == 0) {
        return Error{"cannot rename '" + std::string(from) + "': '" + std::string(to) + "' exists"};
    }
    if (::rename(source.value().c_str(), target.value().c_str()) != 0) {
        return Error{describe("cannot rename", from, errno)};
    }
    return {};
}

Result<Storage::Bytes> Storage::read(std::string_view name, std::uint64_t maxBytes) const {
    auto path = pathOf(name);
    if (!path) {
        return Error{path.error()};
    }
    return readRegularFile(path.value(), maxBytes);
}

Status Storage::write(std::string_view name, std::string_view text) {
    return write(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Status Storage::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    Status written = writeFile(name, bytes);
    if (!written && firstWriteFailure_.empty()) {
        firstWriteFailure_ =
            "cannot save in the data folder '" + directory_.string() + "': " + written.error();
        if (writeFailureListener_) {
            writeFailureListener_(firstWriteFailure_);
        }
    }
    return written;
}

Status Storage::writeFile(std::string_view name, std::span<const std::uint8_t> bytes) {
    auto path = pathOf(name);
    if (!path) {
        return Error{path.error()};
    }
    // A fresh hidden name that no other writer can hold (mkstemp opens it exclusively, readable by the
    // owner only, which suits private data).
    std::string temp = (directory_ / ("." + std::string(name) + ".XXXXXX")).string();
    Descriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        return Error{describe("cannot create a temporary file for", name, errno)};
    }
    auto fail = [&](const char* what) {
        int error = errno;
        ::unlink(temp.c_str());
        return Error{describe(what, name, error)};
    };
    if (!writeAll(fd.get(), bytes)) {
        return fail("cannot write");
    }
    // No fsync: the rename is enough against a crash of the app, which is what a phone kills; only a
    // power cut could lose the newest write.
    if (fd.close() != 0) {
        return fail("cannot write");
    }
    if (::rename(temp.c_str(), path.value().c_str()) != 0) {
        return fail("cannot replace");
    }
    return {};
}

Status Storage::remove(std::string_view name) {
    auto path = pathOf(name);
    if (!path) {
        return Error{path.error()};
    }
    if (::unlink(path.value().c_str()) != 0 && errno != ENOENT) {
        return Error{describe("cannot delete", name, errno)};
    }
    return {};
}

} // namespace platform
