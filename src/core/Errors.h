#pragma once

#include <exception>
#include <string>

// The error kinds a calculation can meet. Each carries the English message
// that the default error box shows; panels report their own Russian texts.
enum class ErrorKind { ConvertError, InvalidOp, ZeroDivide, Overflow };

class Exception : public std::exception {
public:
    // A literal message is kept where it is: an arithmetic error is then
    // built without allocating and cannot fail, so that the many places
    // that throw one need no clean-up of their own for the search for a
    // handler to step through.
    Exception(ErrorKind kind, const char *message) noexcept : kind_(kind), literal_(message) {}
    Exception(ErrorKind kind, std::string message) : kind_(kind), built_(std::move(message)) {}
    ErrorKind kind() const noexcept { return kind_; }
    std::string message() const { return literal_ ? std::string(literal_) : built_; }  // UTF-8
    const char *what() const noexcept override { return literal_ ? literal_ : built_.c_str(); }

private:
    ErrorKind kind_;
    const char *literal_ = nullptr;
    std::string built_;
};

// A text that is not a number; the message quotes the trimmed text.
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string &trimmedText)
        : Exception(ErrorKind::ConvertError, "'" + trimmedText + "' is not a valid floating point value") {}
};

class EInvalidOp : public Exception {
public:
    EInvalidOp() noexcept : Exception(ErrorKind::InvalidOp, "Invalid floating point operation") {}
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() noexcept : Exception(ErrorKind::ZeroDivide, "Floating point division by zero") {}
};

class EOverflow : public Exception {
public:
    EOverflow() noexcept : Exception(ErrorKind::Overflow, "Floating point overflow") {}
};

// The default error box's rule: a full stop follows the message unless it is
// empty or its last character's code is 46 (".") or less.
constexpr bool FullStopFollows(char32_t lastCharacter) { return lastCharacter > U'.'; }
