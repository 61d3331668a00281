#include "foundation/TDebug.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/core/Clock.h"
#include "platform/io/AppFacts.h"

bool TDebug::InEditor = false;
std::string TDebug::InEditorLogColor = "97CBFF";
engine::Handle<TDebug> TDebug::Instance;
TDebug::LogLevelType TDebug::LogLevel = TDebug::LogLevelType::ERROR;
TDebug::LogLevelType TDebug::OutLogLevel = TDebug::LogLevelType::ERROR;
bool TDebug::mInited = false;
bool TDebug::mNeedOutput = false;

namespace {

constexpr std::size_t kCacheCapacity = 10240;
constexpr std::uintmax_t kTrimThreshold = 1048576;
constexpr long kFirstKeptLine = 6001;
constexpr long kLastKeptLine = 99998;

std::optional<std::string> g_outpath;  // mOutpath
std::string g_logCached;               // mLogCached
std::optional<engine::EngineLog::ListenerToken> g_hook;
// Set while a write is under way: a failing write reports on the engine log, and the hook
// must not turn that report into another write (which would fail again, without end).
bool g_writing = false;

std::string NewCache() {
    std::string cache;
    cache.reserve(kCacheCapacity);
    return cache;
}

bool AtOrBelow(TDebug::LogLevelType threshold, TDebug::LogLevelType level) {
    return static_cast<int32_t>(threshold) <= static_cast<int32_t>(level);
}

}  // namespace

std::string_view ToString(TDebug::LogLevelType level) {
    switch (level) {
        case TDebug::LogLevelType::TRACE:
            return "TRACE";
        case TDebug::LogLevelType::DEBUG:
            return "DEBUG";
        case TDebug::LogLevelType::WARNING:
            return "WARNING";
        case TDebug::LogLevelType::ERROR:
            return "ERROR";
        case TDebug::LogLevelType::Exception:
            return "Exception";
    }
    return "UNKNOWN";
}

std::string TDebug::TextOf(const engine::Value& msg) {
    if (msg.IsNull()) throw std::invalid_argument("TDebug: the message is null");
    return msg.ToString();
}

std::string TDebug::ContextText(const engine::Value& msg, const engine::Object& context) {
    return FormatText("[{0} :{1}]", context.Name(), TextOf(msg));
}

// ---- Level calls --------------------------------------------------------------------------

void TDebug::Trace(const engine::Value& msg) {
    const std::string text = TextOf(msg);
    OutLog(LogLevelType::TRACE, text);
    if (AtOrBelow(LogLevel, LogLevelType::TRACE)) engine::EngineLog::Info(text);
}

void TDebug::Log(const engine::Value& msg) {
    const std::string text = TextOf(msg);
    OutLog(LogLevelType::DEBUG, text);
    if (AtOrBelow(LogLevel, LogLevelType::DEBUG)) engine::EngineLog::Info(text);
}

void TDebug::LogWarning(const engine::Value& msg) {
    const std::string text = TextOf(msg);
    OutLog(LogLevelType::WARNING, text);
    if (AtOrBelow(LogLevel, LogLevelType::WARNING)) engine::EngineLog::Warning(text);
}

void TDebug::LogError(const engine::Value& msg) {
    // Set up the file side here too, so errors logged before the first lower-level entry
    // still reach the file through the hook. Never while output is off: switching it on
    // later must still run the set-up.
    if (mNeedOutput && !mInited) Init();
    engine::EngineLog::Error(msg.IsNull() ? std::string("Null") : msg.ToString());
}

void TDebug::Log(const engine::Value& msg, const engine::Object& context) {
    Log(engine::Value(ContextText(msg, context)));
    if (AtOrBelow(LogLevel, LogLevelType::DEBUG)) engine::EngineLog::Info(TextOf(msg));
}

void TDebug::Trace(const engine::Value& msg, const engine::Object& context) {
    Trace(engine::Value(ContextText(msg, context)));
    if (AtOrBelow(LogLevel, LogLevelType::TRACE)) engine::EngineLog::Info(TextOf(msg));
}

void TDebug::LogWarning(const engine::Value& msg, const engine::Object& context) {
    LogWarning(engine::Value(ContextText(msg, context)));
}

void TDebug::LogError(const engine::Value& msg, const engine::Object& context) {
    LogError(engine::Value(ContextText(msg, context)));
}

void TDebug::Log(const engine::Value& msg, std::string_view key) {
    const std::string text = TextOf(msg);
    OutLog(LogLevelType::DEBUG, text);
    if (AtOrBelow(LogLevel, LogLevelType::DEBUG)) engine::EngineLog::Info(FormatText("{0}:{1}", key, text));
}

// ---- Formatting forms with an argument array ------------------------------------------------

void TDebug::TraceFormat(std::string_view str, const std::vector<engine::Value>& args) {
    if (InEditor) Trace(engine::Value(FormatComposite(str, args)));
}
void TDebug::LogFormat(std::string_view str, const std::vector<engine::Value>& args) {
    Log(engine::Value(FormatComposite(str, args)));
}
void TDebug::LogWarningFormat(std::string_view str, const std::vector<engine::Value>& args) {
    LogWarning(engine::Value(FormatComposite(str, args)));
}
void TDebug::LogErrorFormat(std::string_view str, const std::vector<engine::Value>& args) {
    LogError(engine::Value(FormatComposite(str, args)));
}

// ---- Editor-only forms -------------------------------------------------------------------------

void TDebug::LogInEditor(const engine::Value& msg) {
    if (!InEditor) return;
    engine::EngineLog::Info(FormatText("<color=#{0}>{1}</color>", InEditorLogColor, TextOf(msg)));
}

void TDebug::LogInEditorF(const engine::Value& msg, const engine::Value& args1) {
    if (!InEditor) return;
    const std::string format = "<color=#" + InEditorLogColor + ">" + TextOf(msg) + "</color>";
    engine::EngineLog::Info(FormatText(format, args1));
}

void TDebug::LogInEditorF(const engine::Value& msg, const engine::Value& args1, const engine::Value& args2) {
    if (!InEditor) return;
    const std::string format = "<color=#" + InEditorLogColor + ">" + TextOf(msg) + "</color>";
    engine::EngineLog::Info(FormatText(format, args1, args2));
}

void TDebug::LogInEditorF(const engine::Value& msg, const std::vector<engine::Value>& args) {
    if (!InEditor) return;
    if (!args.empty()) {
        LogFormat(FormatText("<color=#{1}>{0}</color>", TextOf(msg), InEditorLogColor), args);
    } else {
        Log(msg);
    }
}

// ---- File side -------------------------------------------------------------------------------------

void TDebug::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogKind type) {
    if (g_writing) return;
    if (type == engine::LogKind::Error) {
        OutLog(LogLevelType::ERROR, logString + "-" + stackTrace);
    } else if (type == engine::LogKind::Exception) {
        OutLog(LogLevelType::Exception, logString + "-" + stackTrace);
    }
}

void TDebug::OutLog(LogLevelType logLevel, const std::optional<std::string>& log) {
    if (!log || !mNeedOutput) return;
    if (!mInited) Init();
    if (static_cast<int32_t>(logLevel) < static_cast<int32_t>(OutLogLevel)) return;
    g_logCached += FormatText("[{0}]{1}\n", ToString(logLevel), *log);
    if (logLevel == LogLevelType::ERROR || logLevel == LogLevelType::Exception) Flush();
}

void TDebug::Init() {
    if (!g_hook) g_hook = engine::EngineLog::AddListener(&TDebug::HandleLog);
    mInited = true;
    if (!mNeedOutput) return;
    g_outpath = engine::AppFacts::PersistentDataPath() + "/applog.txt";
    const std::filesystem::path path(*g_outpath);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        std::ofstream create(path, std::ios::binary);
        return;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size <= kTrimThreshold) return;

    // Keep lines 6001..99998 (counted from zero); line breaks are CR, LF or CR LF.
    std::string kept;
    {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        long index = 0;
        bool pendingCr = false;
        char c = 0;
        auto endLine = [&] {
            if (index >= kFirstKeptLine) kept += line + "\n";
            line.clear();
            ++index;
        };
        while (index <= kLastKeptLine && in.get(c)) {
            if (pendingCr) {
                pendingCr = false;
                if (c == '\n') continue;
            }
            if (c == '\r') {
                endLine();
                pendingCr = true;
            } else if (c == '\n') {
                endLine();
            } else {
                line.push_back(c);
            }
        }
        if (index <= kLastKeptLine && !line.empty()) endLine();
    }
    WriteFile(g_outpath, kept, false);
}

void TDebug::WriteFile(const std::optional<std::string>& path, const std::optional<std::string>& str,
                       bool append) {
    if (!path || !str) return;
    const std::string content = *str + TimeStampLine();
    g_writing = true;
    try {
        std::ofstream out(*path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
        if (!out) throw std::runtime_error("cannot open " + *path + " for writing");
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + *path);
    } catch (const std::exception& e) {
        engine::EngineLog::Error(e.what());
    }
    g_writing = false;
}

void TDebug::Flush() {
    const std::string cache = std::move(g_logCached);
    g_logCached = NewCache();
    WriteFile(g_outpath, cache, true);
}

std::string TDebug::TimeStampLine() {
    const engine::LocalTime t = engine::Clock::LocalNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%02d-%02d %02d:%02d:%02d:%04d", t.month, t.day, t.hour, t.minute,
                  t.second, t.tenThousandths);
    return std::string("上述文本输出时间:") + stamp + "\r\n";
}

void TDebug::ResetForTest() {
    if (g_hook) engine::EngineLog::RemoveListener(*g_hook);
    g_hook.reset();
    g_outpath.reset();
    g_logCached = NewCache();
    g_writing = false;
    InEditor = false;
    InEditorLogColor = "97CBFF";
    Instance = {};
    LogLevel = LogLevelType::ERROR;
    OutLogLevel = LogLevelType::ERROR;
    mInited = false;
    mNeedOutput = false;
}

// ---- Component -------------------------------------------------------------------------------------

void TDebug::OnCreate() { Instance = engine::MakeHandle(this); }

void TDebug::OnDestroy() {
    Flush();
    if (Instance.Get() == this) Instance = {};
}

void TDebug::OnApplicationFocus(bool focus) {
    if (!focus) Flush();
}
