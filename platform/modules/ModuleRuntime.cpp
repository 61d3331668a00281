#include "platform/modules/ModuleRuntime.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "platform/core/Crypto.h"

namespace engine {

namespace {

// Every byte to the memory file, through partial writes and interruptions.
void WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw ModuleError(std::string("cannot write the module to memory: ") + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
}

// The dynamic loader maps a library's segments from the file without comparing them with
// its size, and touching a mapped page past the end of a memory file is a bus error: bytes
// cut short (a truncated download, say) would end the process instead of being refused.
// So the header and every segment must lie within the bytes before they go near it.
void CheckLibraryLayout(std::span<const std::uint8_t> bytes) {
    const auto refuse = [](const char* why) { throw ModuleError(std::string("the bytes do not load as a library: ") + why); };
    using Ehdr = ElfW(Ehdr);
    using Phdr = ElfW(Phdr);
    if (bytes.size() < sizeof(Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0) refuse("no ELF header");
    Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.e_type != ET_DYN) refuse("not a shared library");
    if (header.e_phentsize != sizeof(Phdr)) refuse("unexpected program header size");
    const std::uint64_t size = bytes.size();
    if (header.e_phoff > size || header.e_phnum > (size - header.e_phoff) / sizeof(Phdr)) refuse("truncated program headers");
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        Phdr segment;
        std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof(Phdr), sizeof segment);
        if (segment.p_offset > size || segment.p_filesz > size - segment.p_offset) refuse("truncated: a segment lies past the end");
    }
}

// The library's own entry: dlsym also searches the libraries it depends on, and an entry
// found there belongs to another module.
ShellModuleEntryFn OwnEntry(void* library) {
    void* symbol = ::dlsym(library, abi::kModuleEntryName);
    if (!symbol) return nullptr;
    link_map* own = nullptr;
    link_map* holder = nullptr;
    Dl_info info{};
    if (::dlinfo(library, RTLD_DI_LINKMAP, &own) != 0 ||
        ::dladdr1(symbol, &info, reinterpret_cast<void**>(&holder), RTLD_DL_LINKMAP) == 0 || holder != own)
        return nullptr;
    return reinterpret_cast<ShellModuleEntryFn>(symbol);
}

ModuleRuntime*& TheRuntime() {
    static ModuleRuntime* runtime = new ModuleRuntime();  // modules are never unloaded
    return runtime;
}

}  // namespace

ModuleRuntime& ModuleRuntime::Instance() { return *TheRuntime(); }

const Module& ModuleRuntime::RegisterModule(std::string simpleName, TypeRegistry types) {
    modules_.push_back(std::make_unique<Module>(std::move(simpleName), std::move(types)));
    return *modules_.back();
}

const Module& ModuleRuntime::RegisterModule(const abi::ModuleDescriptor& descriptor) {
    if (descriptor.abiVersion != abi::kModuleAbiVersion)
        throw ModuleError("module ABI version " + std::to_string(descriptor.abiVersion) + " is not supported (expected " +
                          std::to_string(abi::kModuleAbiVersion) + ")");
    if (!descriptor.simpleName || !*descriptor.simpleName) throw ModuleError("module has no simple name");
    if (descriptor.methodCount > 0 && !descriptor.methods) throw ModuleError("module method table is missing");
    TypeRegistry types;
    for (std::size_t i = 0; i < descriptor.methodCount; ++i) {
        const abi::MethodEntry& e = descriptor.methods[i];
        if (!e.typeFullName || !e.methodName || !e.fn)
            throw ModuleError(std::string("module \"") + descriptor.simpleName + "\" has an incomplete method entry");
        const abi::StaticMethodFn fn = e.fn;
        types.Register(e.typeFullName).AddStaticMethod(e.methodName, [fn](std::vector<Value>& args) { return fn(args); });
    }
    return RegisterModule(descriptor.simpleName, std::move(types));
}

std::vector<const Module*> ModuleRuntime::LoadedModules() const {
    std::vector<const Module*> out;
    out.reserve(modules_.size());
    for (const auto& m : modules_) out.push_back(m.get());
    return out;
}

const Module& ModuleRuntime::FindModule(std::string_view simpleName) const {
    for (const auto& m : modules_)
        if (m->SimpleName() == simpleName) return *m;
    throw ModuleError("module \"" + std::string(simpleName) + "\" is not loaded");
}

const TypeInfo& ModuleRuntime::FindType(const Module& module, std::string_view fullName) const {
    if (const TypeInfo* t = module.Types().Find(fullName)) return *t;
    throw ModuleError("type \"" + std::string(fullName) + "\" not found in module \"" + module.SimpleName() + "\"");
}

const MethodInfo& ModuleRuntime::FindMethod(const TypeInfo& type, std::string_view name) const {
    const MethodInfo* m = type.FindMethod(name);
    if (m && m->isPublic) return *m;
    throw ModuleError("public method \"" + std::string(name) + "\" not found in type \"" + type.fullName + "\"");
}

Value ModuleRuntime::Invoke(const MethodInfo& method, std::vector<Value> args) const {
    if (!method.isStatic) throw ModuleError("method \"" + method.name + "\" is not static");
    if (!method.invoke) throw ModuleError("method \"" + method.name + "\" has no body");
    return method.invoke(args);
}

const Module& ModuleRuntime::LoadFromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) throw ModuleError("the module bytes are empty");
    CheckLibraryLayout(bytes);
    const int fd = ::memfd_create("shell-module", MFD_CLOEXEC);
    if (fd < 0) throw ModuleError(std::string("cannot create a memory file for the module: ") + std::strerror(errno));
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* library = nullptr;
    try {
        WriteAll(fd, bytes);
        ::dlerror();
        library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* why = ::dlerror();
            throw ModuleError(std::string("the bytes do not load as a library: ") + (why ? why : "unknown error"));
        }
    } catch (...) {
        ::close(fd);  // nothing was loaded through its path
        throw;
    }
    // From here on the library stays loaded whatever follows, so its memory file stays open
    // (the descriptor is deliberately never closed; see the header).

    const ShellModuleEntryFn entry = OwnEntry(library);
    if (!entry) throw ModuleError(std::string("the library is not a module: it has no entry \"") + abi::kModuleEntryName + "\"");
    const abi::ModuleDescriptor* descriptor = nullptr;
    try {
        descriptor = entry();
    } catch (const std::exception& e) {
        throw ModuleError(std::string("the module entry failed: ") + e.what());
    } catch (...) {
        throw ModuleError("the module entry failed");
    }
    if (!descriptor) throw ModuleError("the module entry gave no descriptor");
    return RegisterModule(*descriptor);
}

const ModuleRuntime::SupplementaryMetadata& ModuleRuntime::LoadSupplementaryMetadata(std::span<const std::uint8_t> bytes) {
    auto record = std::make_unique<SupplementaryMetadata>();
    record->bytes.assign(bytes.begin(), bytes.end());
    record->sha256 = crypto::Sha256Hex(bytes);
    metadata_.push_back(std::move(record));
    return *metadata_.back();
}

std::vector<const ModuleRuntime::SupplementaryMetadata*> ModuleRuntime::LoadedSupplementaryMetadata() const {
    std::vector<const SupplementaryMetadata*> out;
    out.reserve(metadata_.size());
    for (const auto& m : metadata_) out.push_back(m.get());
    return out;
}

void ModuleRuntime::ResetForTest() {
    TheRuntime()->modules_.clear();
    TheRuntime()->metadata_.clear();
}

}  // namespace engine
