#pragma once
// Streaming writer of JSON text, with optional validation of the call order and pretty
// printing. Strings are escaped so that the text is pure ASCII: backspace, tab, line
// feed, form feed and carriage return as \b \t \n \f \r, the quote and the backslash
// behind a backslash, 32..126 as they are, every other UTF-16 unit as \uXXXX (upper-case
// hex; a character beyond U+FFFF as its surrogate pair).
//
// Pretty printing starts every item that is not a property's value on a new line (so the
// text starts with a line feed), indents by IndentValue spaces per level, puts closing
// brackets on their own line and pads property names to the longest name seen so far in
// their object: {"abc":1,"a":[2]} becomes
//   \n{\n    "abc" : 1,\n    "a"   : [\n        2\n    ]\n}

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// One open level of the text being written.
struct WriterContext {
    int Count = 0;  // items written at this level (a property's value does not count)
    bool InArray = false;
    bool InObject = false;
    bool ExpectingValue = false;  // a property name was written and its value is due
    int Padding = 0;              // longest property name so far, in UTF-16 units (pretty printing)
};

class JsonWriter {
  public:
    // Writes into an internal text (ToString()).
    JsonWriter();
    // Appends to the caller's string, which must outlive the writer; Reset() empties it.
    explicit JsonWriter(std::string& sb);
    // Writes to the caller's stream, which must outlive the writer; each call writes its
    // text to the stream before it returns.
    explicit JsonWriter(std::ostream& writer);

    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    int IndentValue = 4;
    bool PrettyPrint = false;
    // Check each call against the items written so far (JsonException with the reason).
    // Without it the writer writes what it is told, and a close at the top level keeps
    // the root context.
    bool Validate = true;

    // The caller's stream, or null when the writer writes into a string.
    std::ostream* TextWriter() const { return stream_; }
    // The text written so far (into the internal text or the caller's string); empty for
    // a stream.
    std::string ToString() const&;
    // The same from a writer that is done: the internal text is handed over, not copied,
    // and the writer is left empty.
    std::string ToString() &&;
    // Back to a fresh writer: no open levels, nothing written. The settings stay.
    void Reset();

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view property_name);
    void WritePropertyName(const char* property_name);  // null is written as ""

    void Write(bool boolean);
    // Finite values only (JSON has no other); the general form, with ".0" when it has
    // neither "." nor "E": 3 gives 3.0, 1e20 gives 1E+20.
    void Write(double number);
    void Write(int32_t number);
    void Write(int64_t number);
    void Write(uint64_t number);
    void Write(std::string_view str);
    void Write(const char* str);  // null is written as ""
    // A decimal number given in its own text form (digits, an optional "-" and an optional
    // fraction), written as it is.
    void WriteDecimal(std::string_view decimal_text);

  private:
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    void DoValidation(Condition cond) const {
        if (Validate) Check(cond);
    }
    void Check(Condition cond) const;
    void PutNewline();
    void PutLineBreak();
    void PutString(std::string_view str);
    void ValueWritten();
    template <class Int>
    void WriteInteger(Int number);
    void Open(bool array);
    void CloseLevel(char bracket);
    void Flush() {
        if (sb_ != nullptr || stream_ != nullptr) FlushToSink();
    }
    void FlushToSink();

    // Output goes into buf_ through raw pointers: bytes [0, len_) are written, buf_.size()
    // is the room. A caller's string or stream receives them at the end of each call.
    char* Room(size_t n) {
        if (buf_.size() - len_ < n) Grow(n);
        return buf_.data() + len_;
    }
    void Commit(const char* end) { len_ = static_cast<size_t>(end - buf_.data()); }
    void Put(char c) {
        *Room(1) = c;
        ++len_;
    }
    void Grow(size_t n);

    std::string buf_;
    size_t len_ = 0;
    std::string* sb_ = nullptr;       // the caller's string, if any
    std::ostream* stream_ = nullptr;  // the caller's stream, if any

    std::vector<WriterContext> ctx_stack;  // never empty: [0] is the root
    bool has_reached_end = false;
    int indent_level_ = 0;  // indentation in levels; spaces = levels * IndentValue
};
