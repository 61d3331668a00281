/*
 * Reads named strings from a template and converts them on each call. Every getter goes through
 * Find, which builds the table on first use and logs an unbound name; the numeric getters then
 * parse the whole text strictly. A failed parse is not logged, so its 0 looks the same as a stored
 * "0".
 */
#include "ui/controls/ValueViewBase.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "foundation/TDebug.h"

namespace {

bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsNumberSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsNumberSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Accepts the text only if it is consumed whole: "+7" gives 7, while "12a", "1.5" and a number
// beyond the int range fail.
bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    if (!s.empty() && s.front() == '+') {
        // from_chars takes a minus but no plus, so the plus is dropped here; a second sign must
        // then be refused, or "+-5" would read as -5.
        s.remove_prefix(1);
        if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
    }
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    if (s == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (s == "Infinity" || s == "+Infinity" || s == "-Infinity") {
        out = s.front() == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    // The sign is taken off first and applied at the end, so "-.5" is parsed as .5 and negated,
    // while "+-5" fails the digit check below.
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Only digits, one dot and an exponent: from_chars alone would also take "inf" and "nan".
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return false;
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // Tested before the range error because from_chars also reports the end of an out-of-range
    // number, so "1e400x" is refused rather than read as infinity.
    if (end != s.data() + s.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: an infinity or zero, by the exponent's sign.
        const auto e = s.find_first_of("eE");
        // For "1e-400" the character after the e is a minus, giving 0; "1e400" has none and gives
        // infinity.
        const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        return false;
    }
    out = static_cast<float>(negative ? -value : value);
    return true;
}

}  // namespace

void ValueViewBase::InitObjDic() {
    // Starts from an empty table; of two items with the same name the first one wins.
    mObjDic.emplace();
    for (const ViewValueItem& item : ObjList) {
        if (mObjDic->contains(item.Name)) {
            TDebug::LogError("ViewObj有重复的Name:" + item.Name);
            continue;
        }
        mObjDic->emplace(item.Name, item.Val);
    }
}

std::optional<std::string> ValueViewBase::Find(const std::string& nameKey) {
    if (!mObjDic) InitObjDic();
    const auto it = mObjDic->find(nameKey);
    if (it == mObjDic->end()) {
        TDebug::LogErrorFormat("没有绑定此物体:[{0}]", nameKey);
        return std::nullopt;
    }
    return it->second;
}

int ValueViewBase::Getint(const std::string& nameKey) {
    const auto s = Find(nameKey);
    int value = 0;
    if (!s || !ParseInt(*s, value)) return 0;
    return value;
}

float ValueViewBase::Getfloat(const std::string& nameKey) {
    const auto s = Find(nameKey);
    float value = 0;
    if (!s || !ParseFloat(*s, value)) return 0;
    return value;
}

std::string ValueViewBase::Getstring(const std::string& nameKey) { return Find(nameKey).value_or(std::string()); }

bool ValueViewBase::Getbool(const std::string& nameKey) {
    // Compared without trimming or case folding: "True" and " 1" are false.
    const auto s = Find(nameKey);
    return s && (*s == "true" || *s == "1");
}
