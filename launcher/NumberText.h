#pragma once
// The outer rule of number texts as the system's settings and lists write them: white
// space (tab to carriage return, space) around the number and one leading sign.

#include <string_view>

struct SignedNumberText {
    bool negative = false;
    std::string_view body;  // what follows the sign, without the white space; may be empty
};

inline SignedNumberText SplitNumberText(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    SignedNumberText out;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        out.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    out.body = text;
    return out;
}
