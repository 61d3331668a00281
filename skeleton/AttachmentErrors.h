#pragma once
// The errors that the attachment data and the attachment builder raise to their callers,
// one type per kind of fault so that gameplay code can tell bad data apart.

#include <stdexcept>
#include <string>

// An argument that cannot be used (an unknown name, a colour text too short, a count below 0).
class SkeletalArgumentError : public std::invalid_argument {
  public:
    explicit SkeletalArgumentError(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    // The parameter at fault; empty when the message says it all.
    const std::string& ParamName() const { return paramName_; }

  private:
    std::string paramName_;
};

// A required key is not in its map.
class SkeletalKeyNotFoundError : public std::out_of_range {
  public:
    explicit SkeletalKeyNotFoundError(const std::string& key)
        : std::out_of_range("The given key '" + key + "' was not present in the dictionary.") {}
};

// A value is there but of another kind than the one asked for.
class SkeletalCastError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A value is none where one is needed.
class SkeletalNullError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// A text is not in the form asked for (a colour pair that is not two hexadecimal digits).
class SkeletalFormatError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// Data ends before a group it announced (a weighted vertex list cut short).
class SkeletalIndexError : public std::out_of_range {
  public:
    using std::out_of_range::out_of_range;
};
