#pragma once
// The engine log: info, warning, error, assert and exception lines. Each line goes to the
// console sink (stderr unless the host sets one) and, synchronously, to every listener (the
// logger's file hook listens here). A listener added while a line is being dispatched is
// not called for that line; one removed during dispatch is not called after its removal.
// A listener that logs causes a nested dispatch of its own line (guarding against endless
// recursion is the listener's business). Logging never throws: a listener or sink that
// throws is reported on stderr and the other listeners still run. Safe to call from any
// thread; listeners run on the calling thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Error, Assert, Warning, Log, Exception };

std::string_view ToString(LogKind kind);

class EngineLog {
public:
    using Listener = std::function<void(const std::string& logString, const std::string& stackTrace, LogKind kind)>;
    using ListenerToken = std::uint64_t;
    using ConsoleSink = std::function<void(LogKind kind, const std::string& text, const std::string& stackTrace)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Assert(std::string_view text);
    static void Exception(std::string_view text, std::string_view stackTrace);
    static void Write(LogKind kind, std::string_view text, std::string_view stackTrace = {});

    static ListenerToken AddListener(Listener listener);
    // Unknown tokens are ignored.
    static void RemoveListener(ListenerToken token);

    // Replaces the console sink; an empty function restores the default (stderr).
    static void SetConsoleSink(ConsoleSink sink);
    // Test only: no listeners, default sink.
    static void ResetForTest();
};

}  // namespace engine
