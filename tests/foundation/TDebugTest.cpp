#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/TDebug.h"
#include "platform/core/Clock.h"
#include "platform/core/World.h"
#include "platform/io/AppFacts.h"

namespace fs = std::filesystem;
using Level = TDebug::LogLevelType;

// Reaches the logger's private forms.
struct TDebugTestPeer {
    static void LogError(const engine::Value& msg, const engine::Object& context) {
        TDebug::LogError(msg, context);
    }
};

namespace {

struct ConsoleLine {
    engine::LogKind kind;
    std::string text;
};

class TDebugTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tdebug-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::EngineLog::ResetForTest();
        engine::AppFacts::ResetForTest();
        engine::AppFacts::SetPersistentDataPath(dir_.string());
        TDebug::ResetForTest();
        engine::EngineLog::SetConsoleSink(
            [this](engine::LogKind kind, const std::string& text, const std::string&) {
                console_.push_back({kind, text});
            });
    }
    void TearDown() override {
        TDebug::ResetForTest();
        engine::EngineLog::ResetForTest();
        engine::AppFacts::ResetForTest();
        fs::remove_all(dir_);
    }

    fs::path LogPath() const { return dir_ / "applog.txt"; }
    std::string ReadLog() const {
        std::ifstream in(LogPath(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void WriteLog(const std::string& content) const {
        std::ofstream out(LogPath(), std::ios::binary);
        out << content;
    }
    void TurnFileOn() { TDebug::mNeedOutput = true; }

    static constexpr const char* kStamp = "上述文本输出时间:03-07 09:05:02:0123\r\n";
    engine::ScopedClockOverride clock_{std::chrono::system_clock::time_point{},
                                       engine::LocalTime{2026, 3, 7, 9, 5, 2, 123, 0.0123}};
    fs::path dir_;
    std::vector<ConsoleLine> console_;
};

TEST_F(TDebugTest, TimeStampLineHasTheFixedForm) { EXPECT_EQ(TDebug::TimeStampLine(), kStamp); }

TEST_F(TDebugTest, ConsoleGatingByLevel) {
    struct Case {
        Level level;
        int traceLines, logLines, warningLines;
    };
    const Case cases[] = {
        {Level::TRACE, 1, 1, 1}, {Level::DEBUG, 0, 1, 1},     {Level::WARNING, 0, 0, 1},
        {Level::ERROR, 0, 0, 0}, {Level::Exception, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.level)));
        TDebug::LogLevel = c.level;
        console_.clear();
        TDebug::Trace("t");
        EXPECT_EQ(static_cast<int>(console_.size()), c.traceLines);
        console_.clear();
        TDebug::Log("l");
        EXPECT_EQ(static_cast<int>(console_.size()), c.logLines);
        console_.clear();
        TDebug::LogWarning("w");
        ASSERT_EQ(static_cast<int>(console_.size()), c.warningLines);
        if (c.warningLines) {
            EXPECT_EQ(console_[0].kind, engine::LogKind::Warning);
        }
        console_.clear();
        TDebug::LogError("e");  // always printed
        ASSERT_EQ(console_.size(), 1u);
        EXPECT_EQ(console_[0].kind, engine::LogKind::Error);
        EXPECT_EQ(console_[0].text, "e");
    }
}

TEST_F(TDebugTest, DefaultsTouchNoFile) {
    TDebug::Log("a");
    TDebug::LogWarning("b");
    TDebug::LogError("c");
    engine::EngineLog::Exception("x", "stack");
    EXPECT_FALSE(fs::exists(LogPath()));
    EXPECT_FALSE(TDebug::mInited);
    ASSERT_EQ(console_.size(), 2u);  // the error and the engine's own exception line
}

TEST_F(TDebugTest, FirstLogCreatesTheFileAndEngineErrorsAppendEntries) {
    TurnFileOn();
    TDebug::Log("not cached at the default file level");
    ASSERT_TRUE(fs::exists(LogPath()));
    EXPECT_EQ(ReadLog(), "");

    engine::EngineLog::Exception("boom", "at Game.Run()\nat Main()");
    EXPECT_EQ(ReadLog(), std::string("[Exception]boom-at Game.Run()\nat Main()\n") + kStamp);

    TDebug::LogError("bad");
    EXPECT_EQ(ReadLog(),
              std::string("[Exception]boom-at Game.Run()\nat Main()\n") + kStamp + "[ERROR]bad-\n" + kStamp);
}

TEST_F(TDebugTest, FirstLogErrorSetsUpTheFileSideWhileOutputIsOn) {
    TurnFileOn();
    TDebug::LogError("early");
    EXPECT_TRUE(TDebug::mInited);
    EXPECT_EQ(ReadLog(), std::string("[ERROR]early-\n") + kStamp);
}

TEST_F(TDebugTest, LogErrorWhileOutputIsOffLeavesTheSetUpForLater) {
    TDebug::LogError("before");
    EXPECT_FALSE(TDebug::mInited);
    TurnFileOn();
    TDebug::LogError("after");
    EXPECT_EQ(ReadLog(), std::string("[ERROR]after-\n") + kStamp);
}

TEST_F(TDebugTest, HookIgnoresAssertWarningAndInfo) {
    TurnFileOn();
    TDebug::OutLogLevel = Level::TRACE;
    TDebug::Log("x");  // sets up; cached
    engine::EngineLog::Assert("a");
    engine::EngineLog::Warning("w");
    engine::EngineLog::Info("i");
    engine::EngineLog::Error("e");
    EXPECT_EQ(ReadLog(), std::string("[DEBUG]x\n[ERROR]e-\n") + kStamp);
}

TEST_F(TDebugTest, LoweredFileLevelHoldsEntriesUntilAFlush) {
    engine::World world;
    TurnFileOn();
    TDebug::OutLogLevel = Level::TRACE;
    engine::SceneObject* obj = world.CreateObject("logger");
    obj->AddComponent<TDebug>();
    EXPECT_TRUE(TDebug::Instance);

    TDebug::Trace("t");
    TDebug::Log("l");
    TDebug::LogWarning("w");
    EXPECT_EQ(ReadLog(), "");

    world.SendApplicationFocus(false);
    const std::string firstFlush = std::string("[TRACE]t\n[DEBUG]l\n[WARNING]w\n") + kStamp;
    EXPECT_EQ(ReadLog(), firstFlush);

    // A flush with nothing cached still writes a stamp, and no entry twice.
    world.SendApplicationFocus(false);
    EXPECT_EQ(ReadLog(), firstFlush + kStamp);
    world.SendApplicationFocus(true);
    EXPECT_EQ(ReadLog(), firstFlush + kStamp);

    TDebug::Log("last");
    world.DestroyImmediate(obj);
    EXPECT_EQ(ReadLog(), firstFlush + kStamp + "[DEBUG]last\n" + kStamp);
    EXPECT_FALSE(TDebug::Instance);
}

TEST_F(TDebugTest, FlushWithoutSetUpWritesNothing) {
    engine::World world;
    world.CreateObject("logger")->AddComponent<TDebug>();
    world.SendApplicationFocus(false);
    EXPECT_FALSE(fs::exists(LogPath()));
}

TEST_F(TDebugTest, KeyFormWritesTheMessageAloneToTheFile) {
    TurnFileOn();
    TDebug::OutLogLevel = Level::TRACE;
    TDebug::LogLevel = Level::DEBUG;
    TDebug::Log("hello", std::string_view("net"));
    ASSERT_EQ(console_.size(), 1u);
    EXPECT_EQ(console_[0].text, "net:hello");
    engine::EngineLog::Error("e");
    EXPECT_EQ(ReadLog(), std::string("[DEBUG]hello\n[ERROR]e-\n") + kStamp);
}

TEST_F(TDebugTest, ContextFormsPrintTwoLinesAtLowLevels) {
    engine::World world;
    engine::SceneObject* ctx = world.CreateObject("Hero");
    for (Level level : {Level::TRACE, Level::DEBUG}) {
        TDebug::LogLevel = level;
        console_.clear();
        TDebug::Log("hit", *ctx);
        ASSERT_EQ(console_.size(), 2u);
        EXPECT_EQ(console_[0].text, "[Hero :hit]");
        EXPECT_EQ(console_[1].text, "hit");
    }
    TDebug::LogLevel = Level::TRACE;
    console_.clear();
    TDebug::Trace("step", *ctx);
    ASSERT_EQ(console_.size(), 2u);
    EXPECT_EQ(console_[0].text, "[Hero :step]");
    TDebug::LogLevel = Level::WARNING;
    console_.clear();
    TDebug::Log("quiet", *ctx);
    TDebug::LogWarning("careful", *ctx);
    ASSERT_EQ(console_.size(), 1u);
    EXPECT_EQ(console_[0].text, "[Hero :careful]");
}

TEST_F(TDebugTest, PrivateErrorContextFormPrintsTheBracketedLineAndReachesTheFile) {
    engine::World world;
    engine::SceneObject* ctx = world.CreateObject("Hero");
    TurnFileOn();
    TDebugTestPeer::LogError("boom", *ctx);  // at the initial console level ERROR
    ASSERT_EQ(console_.size(), 1u);
    EXPECT_EQ(console_[0].kind, engine::LogKind::Error);
    EXPECT_EQ(console_[0].text, "[Hero :boom]");
    EXPECT_EQ(ReadLog(), std::string("[ERROR][Hero :boom]-\n") + kStamp);
}

TEST_F(TDebugTest, FormattingForms) {
    TDebug::LogLevel = Level::TRACE;
    TDebug::LogFormat("{0}+{1}={2}", 1, 2, "three");
    TDebug::LogWarningF("w{0}", 7);
    TDebug::LogErrorFormat("e{0}", std::vector<engine::Value>{engine::Value(true)});
    TDebug::TraceFormat("hidden {0}", 1);  // editor only
    ASSERT_EQ(console_.size(), 3u);
    EXPECT_EQ(console_[0].text, "1+2=three");
    EXPECT_EQ(console_[1].text, "w7");
    EXPECT_EQ(console_[2].text, "eTrue");
    EXPECT_THROW(TDebug::LogFormat("{1}", 1), FormatError);
    EXPECT_THROW(TDebug::LogFormat("{0", 1), FormatError);
}

TEST_F(TDebugTest, EditorForms) {
    TDebug::LogLevel = Level::TRACE;
    TDebug::LogInEditor("hidden");
    TDebug::LogInEditorF("hidden {0}", engine::Value(1));
    EXPECT_TRUE(console_.empty());

    TDebug::InEditor = true;
    TDebug::LogInEditor("m");
    TDebug::LogInEditorF("v={0}", engine::Value(5));
    TDebug::LogInEditorF("{0}/{1}", engine::Value(1), engine::Value(2));
    TDebug::LogInEditorF("n={0}", std::vector<engine::Value>{engine::Value(9)});
    TDebug::LogInEditorF("plain", std::vector<engine::Value>{});
    TDebug::TraceFormat("t{0}", 3);
    ASSERT_EQ(console_.size(), 6u);
    EXPECT_EQ(console_[0].text, "<color=#97CBFF>m</color>");
    EXPECT_EQ(console_[1].text, "<color=#97CBFF>v=5</color>");
    EXPECT_EQ(console_[2].text, "<color=#97CBFF>1/2</color>");
    EXPECT_EQ(console_[3].text, "<color=#97CBFF>n=9</color>");
    EXPECT_EQ(console_[4].text, "plain");
    EXPECT_EQ(console_[5].text, "t3");
}

TEST_F(TDebugTest, NullMessageIsAnErrorBeforeAnythingIsLogged) {
    TDebug::LogLevel = Level::TRACE;
    EXPECT_THROW(TDebug::Log(engine::Value()), std::invalid_argument);
    EXPECT_THROW(TDebug::Trace(engine::Value()), std::invalid_argument);
    EXPECT_THROW(TDebug::LogWarning(engine::Value()), std::invalid_argument);
    EXPECT_TRUE(console_.empty());
    TDebug::LogError(engine::Value());
    ASSERT_EQ(console_.size(), 1u);
}

TEST_F(TDebugTest, FailingWriteReportsOnceWithoutLooping) {
    fs::create_directories(LogPath());  // a folder where the file should be: every open fails
    TurnFileOn();
    TDebug::Log("set up");
    console_.clear();
    engine::EngineLog::Error("first");
    // The engine's own line, then the write failure; the failure does not come back as a write.
    ASSERT_EQ(console_.size(), 2u);
    EXPECT_EQ(console_[0].text, "first");
    EXPECT_EQ(console_[1].kind, engine::LogKind::Error);
    EXPECT_NE(console_[1].text.find("applog.txt"), std::string::npos);
}

// ---- Trimming of an over-size log at set-up.

std::string NumberedLines(int count, const char* eol, std::size_t padTo = 0) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        std::string line = "line" + std::to_string(i);
        if (line.size() < padTo) line.append(padTo - line.size(), '.');
        out += line + eol;
    }
    return out;
}

TEST_F(TDebugTest, FileAtTheLimitIsLeftAlone) {
    WriteLog(std::string(1048576, 'x'));
    TurnFileOn();
    TDebug::Log("go");
    EXPECT_EQ(fs::file_size(LogPath()), 1048576u);
}

TEST_F(TDebugTest, OverSizeFileOfFewLinesBecomesOneStamp) {
    WriteLog(std::string(1048577, 'x'));
    TurnFileOn();
    TDebug::Log("go");
    EXPECT_EQ(ReadLog(), kStamp);
}

TEST_F(TDebugTest, TrimKeepsLines6001To99998WhateverTheLineEnds) {
    for (const char* eol : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(eol[0] == '\r' ? (eol[1] ? "CRLF" : "CR") : "LF");
        TDebug::ResetForTest();
        engine::AppFacts::SetPersistentDataPath(dir_.string());
        // 100,005 lines of 11+ bytes: over the limit.
        WriteLog(NumberedLines(100005, eol, 11));
        TurnFileOn();
        TDebug::Log("go");
        const std::string log = ReadLog();
        std::string expected;
        for (int i = 6001; i <= 99998; ++i) {
            std::string line = "line" + std::to_string(i);
            if (line.size() < 11) line.append(11 - line.size(), '.');
            expected += line + "\n";
        }
        EXPECT_EQ(log, expected + kStamp);
    }
}

}  // namespace
