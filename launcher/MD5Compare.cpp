#include "launcher/MD5Compare.h"

#include <charconv>
#include <stdexcept>

#include "launcher/NumberText.h"

namespace {

// Splits at every occurrence of sep; n separators give n + 1 pieces (empty ones included).
std::vector<std::string_view> Split(std::string_view text, char sep) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Calls add(fields) for every line with at least minFields comma-separated fields.
template <class Add>
void ForEachLine(std::string_view text, std::size_t minFields, Add add) {
    if (text.empty()) {
        return;
    }
    for (const std::string_view line : Split(text, '\n')) {
        const auto fields = Split(line, ',');
        if (fields.size() >= minFields) {
            add(fields);
        }
    }
}

void CheckField(const std::string& field, const std::string& itemName) {
    if (field.find_first_of(",\n") != std::string::npos) {
        throw std::invalid_argument("version list field of \"" + itemName +
                                    "\" holds a comma or a line feed");
    }
}

}  // namespace

std::int32_t MD5Compare::ParseSize(std::string_view number) {
    const auto [negative, text] = SplitNumberText(number);
    if (text.empty()) {
        return 0;
    }
    // Accumulate the magnitude in 64 bits so that -2147483648 parses and anything beyond
    // the 32-bit range gives 0.
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
        if (magnitude > 2147483648ULL) {
            return 0;
        }
    }
    if (!negative && magnitude > 2147483647ULL) {
        return 0;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -value : value);
}

VersionTable<std::string> MD5Compare::ParseVersionFile(std::string_view md5Str) {
    VersionTable<std::string> table;
    ForEachLine(md5Str, 2, [&](const std::vector<std::string_view>& f) {
        table.Add(std::string(f[0]), std::string(f[1]));
    });
    return table;
}

VersionTable<std::int32_t> MD5Compare::ParseVersionSize(std::string_view md5Str) {
    VersionTable<std::int32_t> table;
    ForEachLine(md5Str, 3, [&](const std::vector<std::string_view>& f) {
        table.Add(std::string(f[0]), ParseSize(f[2]));
    });
    return table;
}

std::vector<CompareItem> MD5Compare::CompareVersion(std::string_view oldStr, std::string_view newStr) {
    const auto oldMap = ParseVersionFile(oldStr);
    const auto newMap = ParseVersionFile(newStr);
    const auto sizes = ParseVersionSize(newStr);
    std::vector<CompareItem> items;
    items.reserve(newMap.size());
    for (const auto& [name, md5] : newMap) {
        const std::string* oldMd5 = oldMap.Find(name);
        CompareItem& item = items.emplace_back(name, oldMd5 ? *oldMd5 : std::string(), md5);
        if (const std::int32_t* size = sizes.Find(name)) {
            item.FileSize = *size;
        }
    }
    return items;
}

std::vector<std::string> MD5Compare::CompareVersion(std::string_view oldStr, std::string_view newStr,
                                                    bool /*thisIsOld*/) {
    const auto oldMap = ParseVersionFile(oldStr);
    const auto newMap = ParseVersionFile(newStr);
    std::vector<std::string> names;
    for (const auto& [name, md5] : newMap) {
        const std::string* oldMd5 = oldMap.Find(name);
        if (oldMd5 == nullptr || *oldMd5 != md5) {
            names.push_back(name);
        }
    }
    return names;
}

std::string MD5Compare::GetNewMd5Str(const std::vector<CompareItem>& itemList) {
    std::string text;
    for (const CompareItem& item : itemList) {
        const std::string& md5 = item.IsUpdateOver ? item.NewValue : item.OldValue;
        CheckField(item.ItemName, item.ItemName);
        CheckField(md5, item.ItemName);
        char size[16];
        const auto end = std::to_chars(size, size + sizeof size, item.FileSize).ptr;
        text.append(item.ItemName)
            .append(1, ',')
            .append(md5)
            .append(1, ',')
            .append(size, end)
            .append(1, '\n');
    }
    return text;
}
