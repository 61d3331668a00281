#pragma once
// UTF-8 <-> UTF-16 conversion shared by every piece that counts or transforms UTF-16 units.
// Lone surrogates travel as generalized UTF-8 (WTF-8: a surrogate encoded like any other
// code point in three bytes), so a UTF-16 text survives a round trip unchanged.

#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// Decodes UTF-8 (generalized: encoded surrogates are accepted) into UTF-16 units.
// Bytes that do not form a valid sequence each become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);

// Encodes UTF-16 units as UTF-8; a lone surrogate is written as its three-byte form.
std::string Utf16ToUtf8(std::u16string_view utf16);

// Appends one code point (0..0x10FFFF, surrogates allowed) as (generalized) UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

// Number of UTF-16 units the UTF-8 text decodes to.
std::size_t Utf16Length(std::string_view utf8);

// True when the bytes are well-formed UTF-8 with no encoded surrogates.
bool IsStrictUtf8(std::string_view utf8);

// UTF-16 little-endian bytes of a text (what a .NET-style Unicode encoder produces).
std::string Utf16LeBytes(std::string_view utf8);

// The text safe to print: every C0 control (U+0000..U+001F), DEL and C1 control
// (U+0080..U+009F) becomes U+FFFD, and so does every byte that is not UTF-8, so that a
// text from outside (a server's status line, a file) cannot drive the terminal it is
// printed on. With keepLineBreaks, "\n" and "\t" stay.
std::string WithoutControlCharacters(std::string_view utf8, bool keepLineBreaks = false);

}  // namespace text
