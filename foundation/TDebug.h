#pragma once
// The one logger of the shell and of the gameplay module: console lines gated by a level,
// and, when file output is on, a memory cache flushed to "applog.txt" in the persistent-data
// folder on every error, on focus loss and when the logger component is destroyed.
// The class-level calls work without any instance; a component instance only adds the
// lifecycle flushes. Main thread only. Never log secrets: the file is clear text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/StringFormat.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Value.h"
#include "platform/io/EngineLog.h"

class TDebug : public engine::Behaviour {
  public:
    // The member name is the tag written into the file (mind the case of the last one).
    enum class LogLevelType : int32_t { TRACE = 0, DEBUG = 1, WARNING = 2, ERROR = 3, Exception = 4 };

    // Class-level settings, set directly by the gameplay module or a scene.
    static bool InEditor;
    static std::string InEditorLogColor;
    static engine::Handle<TDebug> Instance;
    static LogLevelType LogLevel;     // console threshold
    static LogLevelType OutLogLevel;  // file threshold
    static bool mInited;
    static bool mNeedOutput;

    // ---- Level calls. A null message is an error (std::invalid_argument) before anything is logged.
    static void Trace(const engine::Value& msg);
    static void Log(const engine::Value& msg);
    static void LogWarning(const engine::Value& msg);
    // Console error line only; the line reaches the file through the engine log hook.
    static void LogError(const engine::Value& msg);

    // ---- Context and key forms.
    static void Log(const engine::Value& msg, const engine::Object& context);
    static void Trace(const engine::Value& msg, const engine::Object& context);
    static void LogWarning(const engine::Value& msg, const engine::Object& context);
    static void Log(const engine::Value& msg, std::string_view key);

    // ---- Formatting forms: "{0}" composite formats (FormatError on a bad format).
    template <class... A>
    static void TraceFormat(std::string_view str, const A&... args) {
        if (InEditor) Trace(engine::Value(FormatText(str, args...)));
    }
    static void TraceFormat(std::string_view str, const std::vector<engine::Value>& args);
    template <class A>
    static void TraceF(std::string_view str, const A& arg) {
        TraceFormat(str, arg);
    }

    template <class... A>
    static void LogFormat(std::string_view str, const A&... args) {
        Log(engine::Value(FormatText(str, args...)));
    }
    static void LogFormat(std::string_view str, const std::vector<engine::Value>& args);
    template <class A>
    static void LogF(std::string_view str, const A& arg) {
        LogFormat(str, arg);
    }

    template <class... A>
    static void LogWarningFormat(std::string_view str, const A&... args) {
        LogWarning(engine::Value(FormatText(str, args...)));
    }
    static void LogWarningFormat(std::string_view str, const std::vector<engine::Value>& args);
    template <class A>
    static void LogWarningF(std::string_view str, const A& arg) {
        LogWarningFormat(str, arg);
    }

    template <class... A>
    static void LogErrorFormat(std::string_view str, const A&... args) {
        LogError(engine::Value(FormatText(str, args...)));
    }
    static void LogErrorFormat(std::string_view str, const std::vector<engine::Value>& args);
    template <class... A>
    static void LogErrorF(std::string_view str, const A&... args) {
        LogErrorFormat(str, args...);
    }
    static void LogErrorF(std::string_view str, const std::vector<engine::Value>& args) {
        LogErrorFormat(str, args);
    }

    // ---- Editor-only coloured forms: nothing unless InEditor.
    static void LogInEditor(const engine::Value& msg);
    static void LogInEditorF(const engine::Value& msg, const engine::Value& args1);
    static void LogInEditorF(const engine::Value& msg, const engine::Value& args1,
                             const engine::Value& args2);
    // With no arguments this acts as Log(msg), through the DEBUG gate and the file side.
    static void LogInEditorF(const engine::Value& msg, const std::vector<engine::Value>& args);

    // Engine log hook, registered by the file set-up: errors and exceptions become file entries.
    static void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogKind type);

    // The exact time-stamp line "上述文本输出时间:MM-dd HH:mm:ss:ffff\r\n" for the current local time.
    static std::string TimeStampLine();

    // Test only: back to the process-start state (hook removed, cache emptied, defaults).
    static void ResetForTest();

  protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

  private:
    friend struct TDebugTestPeer;

    // Kept private as the gameplay module knows it: the console error line "[name :msg]".
    static void LogError(const engine::Value& msg, const engine::Object& context);

    static void OutLog(LogLevelType logLevel, const std::optional<std::string>& log);
    static void Init();
    static void WriteFile(const std::optional<std::string>& path, const std::optional<std::string>& str,
                          bool append = true);
    static void Flush();
    static std::string TextOf(const engine::Value& msg);
    static std::string ContextText(const engine::Value& msg, const engine::Object& context);
};

std::string_view ToString(TDebug::LogLevelType level);
