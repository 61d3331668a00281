#pragma once
// Value-binding table of a UI template: plain strings listed by name, read back as int,
// float, string or bool. Built on the first lookup and kept, like UIViewBase; an unbound
// name is logged and gives 0, "" or false; a string that does not parse gives 0.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"

struct ViewValueItem {
    std::string Name;
    std::string Val;
};

class ValueViewBase : public engine::Behaviour {
public:
    ValueViewBase() = default;
    // A copy takes the list, not the built table.
    ValueViewBase(const ValueViewBase& other) : Behaviour(other), ObjList(other.ObjList), ObjCount(other.ObjCount) {}
    ENGINE_CLONEABLE(ValueViewBase)

    std::vector<ViewValueItem> ObjList;
    // Stored with the template; nothing reads it.
    int ObjCount = 0;

    // A decimal 32-bit integer with an optional sign; white space around it is allowed.
    int Getint(const std::string& nameKey);
    // A decimal number with an optional sign, fraction and exponent (a dot, whatever the
    // locale), or "NaN", "Infinity", "-Infinity"; white space around it is allowed; a value
    // beyond the float range becomes an infinity.
    float Getfloat(const std::string& nameKey);
    std::string Getstring(const std::string& nameKey);
    // True exactly for "true" and "1".
    bool Getbool(const std::string& nameKey);
    void InitObjDic();

private:
    // The bound string, or nullopt (logged) when the name is unbound.
    std::optional<std::string> Find(const std::string& nameKey);

    std::optional<std::unordered_map<std::string, std::string>> mObjDic;
};
