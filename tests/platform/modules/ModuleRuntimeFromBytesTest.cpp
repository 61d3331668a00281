// Loading modules from the bytes of real shared libraries (built by tests/CMakeLists.txt),
// and the supplementary metadata records.

#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/modules/ModuleRuntime.h"

using engine::ModuleError;
using engine::ModuleRuntime;
using engine::Value;

namespace {

std::vector<std::uint8_t> FileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The end of the last byte that a program header places in memory.
std::size_t LoadedEnd(const std::vector<std::uint8_t>& library) {
    ElfW(Ehdr) header;
    std::memcpy(&header, library.data(), sizeof header);
    std::size_t end = 0;
    for (std::size_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, library.data() + header.e_phoff + i * sizeof segment, sizeof segment);
        end = std::max<std::size_t>(end, segment.p_offset + segment.p_filesz);
    }
    return end;
}

class ModuleRuntimeFromBytesTest : public ::testing::Test {
protected:
    ModuleRuntimeFromBytesTest() { ModuleRuntime::ResetForTest(); }
    ~ModuleRuntimeFromBytesTest() override { ModuleRuntime::ResetForTest(); }

    Value Call(const engine::Module& module, const char* type, const char* method) {
        return rt.Invoke(rt.FindMethod(rt.FindType(module, type), method), {});
    }

    ModuleRuntime& rt = ModuleRuntime::Instance();
};

}  // namespace

TEST_F(ModuleRuntimeFromBytesTest, TwoBuildsWithTheSameSimpleNameBothLoad) {
    const engine::Module& a = rt.LoadFromBytes(FileBytes(SHELL_TEST_MODULE_A));
    const engine::Module& copy = rt.LoadFromBytes(FileBytes(SHELL_TEST_MODULE_A_COPY));
    EXPECT_EQ(a.SimpleName(), "Hotfix");
    EXPECT_EQ(copy.SimpleName(), "Hotfix");
    EXPECT_EQ(Call(a, "Game.GameLauncher", "Launch"), Value("a"));
    EXPECT_EQ(Call(copy, "Game.GameLauncher", "Launch"), Value("a-copy"));
    ASSERT_EQ(rt.LoadedModules().size(), 2u);
    EXPECT_EQ(rt.LoadedModules()[0], &a);
    EXPECT_EQ(&rt.FindModule("Hotfix"), &a);  // the first loaded of that name
}

TEST_F(ModuleRuntimeFromBytesTest, TheSameBytesLoadedAgainAreANewLibrary) {
    const std::vector<std::uint8_t> bytes = FileBytes(SHELL_TEST_MODULE_A);
    const engine::Module& first = rt.LoadFromBytes(bytes);
    const engine::Module& second = rt.LoadFromBytes(bytes);
    Call(first, "Game.GameLauncher", "Launch");
    Call(first, "Game.GameLauncher", "Launch");
    Call(second, "Game.GameLauncher", "Launch");
    // Each copy counts its own calls: the second load did not hand back the first library.
    EXPECT_EQ(Call(first, "Game.GameLauncher", "LaunchCount"), Value(2));
    EXPECT_EQ(Call(second, "Game.GameLauncher", "LaunchCount"), Value(1));
}

TEST_F(ModuleRuntimeFromBytesTest, BytesThatAreNotAModuleAreRefused) {
    const std::vector<std::uint8_t> library = FileBytes(SHELL_TEST_MODULE_A);
    const auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(library.begin(), library.begin() + size); };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "the module bytes are empty"},
        {"text", Bytes("SHELLMOD1\nname=Hotfix\n"), "the bytes do not load as a library"},
        {"ELF header only", cut(64), "truncated program headers"},
        // Loading these would touch pages past the end of the memory file (a bus error).
        {"library cut after its first page", cut(4096), "a segment lies past the end"},
        {"library cut short by one byte", cut(LoadedEnd(library) - 1), "a segment lies past the end"},
        {"library without the entry", FileBytes(SHELL_TEST_MODULE_NO_ENTRY), "has no entry \"shell_module_v1\""},
        {"entry only in a dependency", FileBytes(SHELL_TEST_MODULE_DEPENDENT), "has no entry \"shell_module_v1\""},
        {"wrong ABI version", FileBytes(SHELL_TEST_MODULE_BAD_ABI), "module ABI version 99 is not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            rt.LoadFromBytes(c.bytes);
            ADD_FAILURE() << "loaded";
        } catch (const ModuleError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(rt.LoadedModules().empty());

    // A refused load leaves nothing behind that a later load could be mistaken for.
    const engine::Module& copy = rt.LoadFromBytes(FileBytes(SHELL_TEST_MODULE_A_COPY));
    EXPECT_EQ(Call(copy, "Test.Module", "Tag"), Value("a-copy"));
}

TEST_F(ModuleRuntimeFromBytesTest, AModuleWithoutTheEntryTypeOrMethodLoadsAndFailsItsLookup) {
    const engine::Module& noType = rt.LoadFromBytes(FileBytes(SHELL_TEST_MODULE_NO_LAUNCHER));
    EXPECT_THROW(rt.FindType(noType, "Game.GameLauncher"), ModuleError);
    const engine::Module& noMethod = rt.LoadFromBytes(FileBytes(SHELL_TEST_MODULE_NO_LAUNCH));
    EXPECT_THROW(rt.FindMethod(rt.FindType(noMethod, "Game.GameLauncher"), "Launch"), ModuleError);
}

TEST_F(ModuleRuntimeFromBytesTest, SupplementaryMetadataIsKeptWithItsDigestInCallOrder) {
    const auto& abc = rt.LoadSupplementaryMetadata(Bytes("abc"));
    const auto& empty = rt.LoadSupplementaryMetadata({});
    EXPECT_EQ(abc.bytes, Bytes("abc"));
    EXPECT_EQ(abc.sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(empty.sha256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const auto all = rt.LoadedSupplementaryMetadata();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &abc);
    EXPECT_EQ(all[1], &empty);
    ModuleRuntime::ResetForTest();
    EXPECT_TRUE(rt.LoadedSupplementaryMetadata().empty());
}
