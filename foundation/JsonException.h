#pragma once
// Errors of the JSON reader, writer and dynamic value. JsonException is the failure of
// reading or writing JSON text; JsonInvalidCast is a conversion of a JsonData to a kind
// it does not hold. Misuse of a JsonData container (wrong kind, uninitialised) is a
// std::logic_error and a position outside a container a std::out_of_range.

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

class JsonException : public std::runtime_error {
public:
    explicit JsonException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}

    // The failure this one wraps, or null.
    const std::exception_ptr& InnerException() const noexcept { return inner_; }

private:
    std::exception_ptr inner_;
};

class JsonInvalidCast : public std::bad_cast {
public:
    explicit JsonInvalidCast(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};
