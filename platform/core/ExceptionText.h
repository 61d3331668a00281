#pragma once
// How the engine reports an exception that escaped a hook, callback or routine step: one
// Exception line on the engine log, "<exception type>: <what()>", with the place as the
// stack trace. Shared by the world, routines and async operations.

#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// Readable (demangled) name of a C++ type.
std::string TypeName(const std::type_info& type);

// "<demangled dynamic type>: <what()>" of the exception; "unknown exception" for types
// not derived from std::exception.
std::string DescribeException(const std::exception_ptr& error);

// Logs error as an Exception line with `where` as its stack trace.
void LogException(const std::exception_ptr& error, std::string_view where);

// Runs fn; an exception leaving it is logged (with `where`) and swallowed.
template <class F>
void RunLogged(F&& fn, std::string_view where) {
    try {
        fn();
    } catch (...) {
        LogException(std::current_exception(), where);
    }
}

}  // namespace engine
