/*
 * Hands each line first to the console sink, then to the listeners in the order they were added.
 * Write copies the sink and the listener list under the registry mutex and calls them after
 * releasing it, so a callback may log, add or remove listeners, or change the sink without
 * deadlock. The copies share ownership, which keeps a callback alive while another thread removes
 * or replaces it.
 */
#include "platform/io/EngineLog.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// Shared by the registry and the snapshots of running Write calls. Token and fn stay unchanged
// once added, so fn is called without the mutex.
struct ListenerEntry {
    EngineLog::ListenerToken token;
    EngineLog::Listener fn;
    bool removed = false;  // read and written under the registry mutex
};

struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<ListenerEntry>> listeners;
    EngineLog::ListenerToken nextToken = 1;
    std::shared_ptr<const EngineLog::ConsoleSink> sink;  // null: stderr
};

Registry& TheRegistry() {
    static Registry* registry = new Registry();  // lives past static destruction
    return *registry;
}

void DefaultSink(LogKind kind, const std::string& text, const std::string& stackTrace) {
    // Keeps a line and its stack trace together when several threads print at once.
    static std::mutex stderrMutex;
    std::lock_guard lock(stderrMutex);
    // A string_view need not end in a NUL, so the length is passed as the precision, which printf
    // takes as an int.
    std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(ToString(kind).size()), ToString(kind).data(), text.c_str());
    if (!stackTrace.empty()) std::fprintf(stderr, "%s\n", stackTrace.c_str());
}

}  // namespace

std::string_view ToString(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "Error";
        case LogKind::Assert: return "Assert";
        case LogKind::Warning: return "Warning";
        case LogKind::Log: return "Log";
        case LogKind::Exception: return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

void EngineLog::Info(std::string_view text) { Write(LogKind::Log, text); }
void EngineLog::Warning(std::string_view text) { Write(LogKind::Warning, text); }
void EngineLog::Error(std::string_view text) { Write(LogKind::Error, text); }
void EngineLog::Assert(std::string_view text) { Write(LogKind::Assert, text); }
void EngineLog::Exception(std::string_view text, std::string_view stackTrace) {
    Write(LogKind::Exception, text, stackTrace);
}

void EngineLog::Write(LogKind kind, std::string_view text, std::string_view stackTrace) {
    const std::string logString(text);
    const std::string trace(stackTrace);
    Registry& r = TheRegistry();
    std::vector<std::shared_ptr<ListenerEntry>> snapshot;
    std::shared_ptr<const ConsoleSink> sink;
    {
        std::lock_guard lock(r.mutex);
        snapshot = r.listeners;
        sink = r.sink;
    }
    // Logging never throws: callers log from inside their own error handling.
    try {
        if (sink) {
            (*sink)(kind, logString, trace);
        } else {
            DefaultSink(kind, logString, trace);
        }
    } catch (...) {
        // The failed line is not printed again here; the listeners below still receive it.
        DefaultSink(LogKind::Error, "engine log: the console sink failed", {});
    }
    for (const auto& entry : snapshot) {
        {
            // Checked anew for each entry, since an earlier listener may have removed a later one
            // that is still in the snapshot. The lock ends before fn runs, so a listener can
            // remove itself.
            std::lock_guard lock(r.mutex);
            if (entry->removed) continue;
        }
        try {
            entry->fn(logString, trace, kind);
        } catch (const std::exception& e) {
            // Straight to stderr: through the listeners it could fail again without end.
            DefaultSink(LogKind::Error, std::string("engine log: a listener failed: ") + e.what(), {});
        } catch (...) {
            DefaultSink(LogKind::Error, "engine log: a listener failed", {});
        }
    }
}

EngineLog::ListenerToken EngineLog::AddListener(Listener listener) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Tokens start at 1 and are not reused, even after ResetForTest, so an old token cannot remove
    // a newer listener.
    const ListenerToken token = r.nextToken++;
    r.listeners.push_back(std::make_shared<ListenerEntry>(ListenerEntry{token, std::move(listener)}));
    return token;
}

void EngineLog::RemoveListener(ListenerToken token) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    for (auto it = r.listeners.begin(); it != r.listeners.end(); ++it) {
        if ((*it)->token == token) {
            (*it)->removed = true;
            // Erasing invalidates the iterator, hence the flag is set before it and the loop is
            // left right after.
            r.listeners.erase(it);
            return;
        }
    }
}

void EngineLog::SetConsoleSink(ConsoleSink sink) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Makes a new object instead of assigning to the old one, which a Write in progress may still
    // be calling.
    r.sink = sink ? std::make_shared<const ConsoleSink>(std::move(sink)) : nullptr;
}

void EngineLog::ResetForTest() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Clearing the list alone would not stop a Write in progress, which works from its own
    // snapshot.
    for (auto& entry : r.listeners) entry->removed = true;
    r.listeners.clear();
    r.sink.reset();
}

}  // namespace engine
