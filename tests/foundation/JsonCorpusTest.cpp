// Replays the hard inputs kept in tests/fixtures/json/ (also the fuzz target's seeds):
// each one either reads with the result its line in expected.txt gives or fails with
// exactly that message, and whatever reads writes text that reads back to the same text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "foundation/JsonData.h"
#include "foundation/JsonException.h"
#include "foundation/JsonReader.h"

namespace {

const std::filesystem::path kDir = std::filesystem::path(SHELL_TEST_DATA_DIR) / "json";

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Reads every text of the input; returns "ok" or the failure's message, and the texts
// written back.
std::string ReadAllTexts(const std::string& input, std::string& written) {
    JsonReader reader(input);
    try {
        for (;;) {
            const JsonData data = JsonData::Read(reader);
            if (data.GetJsonType() == JsonType::None) return "ok";
            written += data.ToJson();
        }
    } catch (const JsonException& e) {
        return e.what();
    }
}

TEST(JsonCorpusTest, EveryHardInputGetsItsExpectedResult) {
    std::map<std::string, std::string> expected;
    std::istringstream manifest(Slurp(kDir / "expected.txt"));
    for (std::string line; std::getline(manifest, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        expected[line.substr(0, tab)] = line.substr(tab + 1);
    }
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kDir)) {
        const std::string name = entry.path().filename().string();
        if (name == "expected.txt") continue;
        ASSERT_TRUE(expected.count(name)) << name << " has no line in expected.txt";
        std::string written;
        EXPECT_EQ(ReadAllTexts(Slurp(entry.path()), written), expected[name]) << name;
        std::string rewritten;
        EXPECT_EQ(ReadAllTexts(written, rewritten), "ok") << name;
        EXPECT_EQ(rewritten, written) << name;
        ++replayed;
    }
    EXPECT_EQ(replayed, static_cast<int>(expected.size())) << "a listed file is missing";
}

}  // namespace
