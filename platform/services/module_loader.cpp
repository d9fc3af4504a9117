#include "platform/services/module_loader.h"

#include "platform/core/settings.h"
#include "platform/core/storage.h"
#include "platform/runtime/class_space.h"

#include <cerrno>
#include <dlfcn.h>
#include <mutex>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

bool writeAll(int fd, const Bytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Code of a downloaded module may still run through objects it made (roots kept by the host, clips
// of its classes), so an opened library stays mapped until the process ends. Its memory file stays
// open too: a closed descriptor number could come back, and the dynamic loader would take the next
// "/proc/self/fd/<n>" for the library it already holds under that name.
struct OpenedLibrary {
    void* handle;
    int fd;
};
std::mutex openedMutex;
std::vector<OpenedLibrary>& openedLibraries() {
    static std::vector<OpenedLibrary> libraries;
    return libraries;
}

} // namespace

std::optional<PublicKey> publisherKey(const Settings& settings) {
    return parsePublicKey(settings.text("modulePublicKey"));
}

ModuleLoader::ModuleLoader(Scheduler& scheduler, const ModuleRegistry& registry,
                           std::optional<PublicKey> publisherKey, ClassSpaceFactory classSpaces)
    : scheduler_(scheduler), registry_(registry), publisherKey_(publisherKey),
      classSpaces_(std::move(classSpaces)) {
    if (!classSpaces_) {
        classSpaces_ = [](const std::string& module) { return std::make_shared<ClassSpace>(module); };
    }
}

ModuleLoader::~ModuleLoader() {
    scheduler_.cancelOwnedBy(this);
}

void ModuleLoader::unload() {
    scheduler_.cancelOwnedBy(this);
    root_.reset();
    classSpace_.reset();
    definition_.reset();
    state_ = State::Empty;
}

void ModuleLoader::loadPackaged(const std::string& name) {
    unload();
    state_ = State::Loading;
    scheduler_.post(
        [this, name] {
            std::unique_ptr<ModuleDefinition> definition = registry_.create(name);
            if (!definition) {
                fail("no packaged module is named " + name);
                return;
            }
            finish(name, std::move(definition));
        },
        this);
}

void ModuleLoader::loadFile(const std::filesystem::path& path) {
    unload();
    state_ = State::Loading;
    scheduler_.post(
        [this, path] {
            // Nothing is read that could not be checked, and nothing larger than a download may be.
            if (!publisherKey_) {
                fail("no publisher key to check the module " + path.filename().string() + " against");
                return;
            }
            auto read = readRegularFile(path, kModuleDownload.maxBytes);
            if (!read) {
                fail("cannot read the module " + path.string() + ": " + read.error());
                return;
            }
            auto bytes = std::make_shared<Bytes>(std::move(read).value());
            std::filesystem::path signaturePath = path;
            signaturePath += ".sig";
            const auto signature = readRegularFile(signaturePath, kSignatureDownload.maxBytes);
            if (!signature) {
                fail("the module " + path.filename().string() + " has no signature (" + signature.error() +
                     ")");
                return;
            }
            if (!verifySignature(*bytes, signature.value(), *publisherKey_)) {
                fail("the signature of the module " + path.filename().string() + " does not match its bytes");
                return;
            }
            // Opened on the next turn, from the bytes that were checked (never from the file again).
            scheduler_.post([this, path, bytes] { openVerified(path, *bytes); }, this);
            if (handlers.progress) {
                auto progress = handlers.progress;
                progress(HttpProgress{bytes->size(), bytes->size()});
            }
        },
        this);
}

void ModuleLoader::openVerified(const std::filesystem::path& path, const Bytes& bytes) {
    const std::string name = path.filename().string();
    const int fd = memfd_create(name.c_str(), MFD_CLOEXEC);
    if (fd < 0) {
        fail("cannot stage the module " + name);
        return;
    }
    if (!writeAll(fd, bytes)) {
        ::close(fd);
        fail("cannot stage the module " + name);
        return;
    }
    const std::string staged = "/proc/self/fd/" + std::to_string(fd);
    void* handle = dlopen(staged.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = dlerror();
        ::close(fd);
        fail("cannot open the module " + name + ": " + (reason != nullptr ? reason : "unknown reason"));
        return;
    }
    {
        std::lock_guard lock(openedMutex);
        openedLibraries().push_back({handle, fd});
    }
    void* symbol = dlsym(handle, kModuleEntryPointName);
    ModuleEntryPoint entry = reinterpret_cast<ModuleEntryPoint>(symbol);
    ModuleDefinition* definition = entry != nullptr ? entry() : nullptr;
    if (definition == nullptr) {
        fail("the module " + name + " has no entry point");
        return;
    }
    // The library owns its definition.
    finish(path.stem().string(), std::shared_ptr<ModuleDefinition>(definition, [](ModuleDefinition*) {}));
}

void ModuleLoader::finish(const std::string& module, std::shared_ptr<ModuleDefinition> definition) {
    try {
        classSpace_ = classSpaces_(module);
        if (classSpace_) {
            definition->registerClasses(*classSpace_);
        }
        root_ = definition->createRoot();
    } catch (const std::exception& e) {
        fail("the module " + module + " failed to start: " + e.what());
        return;
    }
    if (!root_) {
        fail("the module " + module + " made no root");
        return;
    }
    definition_ = std::move(definition);
    state_ = State::Loaded;
    if (handlers.complete) {
        auto complete = handlers.complete;
        complete();
    }
}

void ModuleLoader::fail(const std::string& message) {
    root_.reset();
    classSpace_.reset();
    definition_.reset();
    state_ = State::Failed;
    if (handlers.error) {
        auto error = handlers.error;
        error(message);
    }
}

} // namespace platform
