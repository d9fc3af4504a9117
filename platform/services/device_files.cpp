#include "platform/services/device_files.h"

#include "platform/core/json_text.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace platform {

nlohmann::json readJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return nullptr;
    }
    const std::string text(std::istreambuf_iterator<char>(in), {});
    nlohmann::json value = parseJsonOrDiscarded(text);
    return value.is_discarded() ? nlohmann::json() : value;
}

bool writeFileAtomically(const std::filesystem::path& path, const std::string& contents) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    // The process id keeps two processes that write the same target off each other's temporary
    // file: account.json becomes account.json.tmp42 in process 42.
    temporary += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        // Flushing brings out buffered write errors, and a failed open, before the rename can
        // replace the good target.
        if (!out.flush()) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool appendLine(const std::filesystem::path& path, const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line << '\n';
    return static_cast<bool>(out.flush());
}

} // namespace platform
