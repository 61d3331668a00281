#pragma once
// Parses, compares and rewrites version lists ("versionMd5.txt"): lines of name, md5 and
// size separated by commas. Offered to the gameplay module, which keeps the lists itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "launcher/VersionTable.h"

// One file of a comparison of an old version list with a new one.
class CompareItem {
  public:
    CompareItem(std::string name, std::string oldVal, std::string newVal)
        : ItemName(std::move(name)), OldValue(std::move(oldVal)), NewValue(std::move(newVal)) {}

    std::string ItemName;
    std::string OldValue;  // "" when the old list lacks the file
    std::string NewValue;
    bool IsUpdateOver = false;  // set by the caller once the new version has been fetched
    std::int32_t FileSize = 0;  // from the new list; 0 when it gives none

    bool NeedUpdate() const { return OldValue != NewValue; }
};

class MD5Compare {
  public:
    // name -> md5, in line order. Lines with fewer than two fields are ignored; nothing is
    // trimmed (a "\r" before the line feed stays in the last field).
    // Throws std::invalid_argument when a name occurs twice; no partial result.
    static VersionTable<std::string> ParseVersionFile(std::string_view md5Str);

    // name -> size, in line order; only lines with three or more fields count. A size that
    // is not a 32-bit decimal integer (white space and a sign allowed around it) counts as 0.
    // Throws std::invalid_argument when a name occurs twice.
    static VersionTable<std::int32_t> ParseVersionSize(std::string_view md5Str);

    // One item per entry of the new list, in its line order.
    static std::vector<CompareItem> CompareVersion(std::string_view oldStr, std::string_view newStr);

    // Names of the new list that the old one lacks or lists with another md5, in line order.
    // thisIsOld has no effect; it tells this overload apart from the one above.
    static std::vector<std::string> CompareVersion(std::string_view oldStr, std::string_view newStr,
                                                   bool thisIsOld);

    // One line "name,md5,size\n" per item, with the new md5 for items marked IsUpdateOver and
    // the old one otherwise, so that a later comparison reports unfinished files again.
    // Throws std::invalid_argument when a name or md5 holds a comma or a line feed: such a
    // line would not read back as written.
    static std::string GetNewMd5Str(const std::vector<CompareItem>& itemList);

    // The size rule of ParseVersionSize: a signed 32-bit decimal with optional white space
    // (tab to carriage return, space) around it; anything else gives 0.
    static std::int32_t ParseSize(std::string_view text);
};
