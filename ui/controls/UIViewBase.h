#pragma once
// View-binding table of a UI template: the objects code needs from the template, listed by
// name, handed out typed through GetCommon. The name table is built from ObjList on the
// first lookup and kept (later edits of ObjList are unseen until InitObjDic); a duplicate
// name is logged and the first entry kept. Lookups never throw: a missing name or a
// binding of the wrong kind is logged and gives null.

#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/TDebug.h"
#include "platform/core/Component.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRect.h"

// One binding: a name and any engine object (a scene object, a component or an asset).
struct ViewBindItem {
    std::string Name;
    engine::ObjectRef Obj;

    ViewBindItem() = default;
    ViewBindItem(std::string name, engine::ObjectRef obj) : Name(std::move(name)), Obj(std::move(obj)) {}
};

class UIViewBase : public engine::Behaviour {
public:
    using ObjDict = std::unordered_map<std::string, engine::ObjectRef>;

    UIViewBase() = default;
    // A copy takes the list, not the built table (it is built again on its first lookup).
    UIViewBase(const UIViewBase& other) : Behaviour(other), ObjList(other.ObjList), ObjCount(other.ObjCount) {}
    ENGINE_CLONEABLE(UIViewBase)

    std::vector<ViewBindItem> ObjList;
    // Stored with the template; nothing reads it.
    int ObjCount = 0;

    // The object bound under nameKey in the form T asks for, first match wins:
    //   T is exactly the transform: the bound scene object's transform;
    //   T is exactly UiRect (the rectangle transform): the bound scene object's UiRect,
    //     null without a log when it has none;
    //   T is exactly the scene object, sprite or mesh type: the bound object itself;
    //   T is a component type: the bound scene object's first component of kind T (null
    //     without a log when it has none);
    //   any other T: the bound object itself.
    // A binding that is not a scene object where one is needed, or not of kind T, logs
    // the conversion error and gives null; an empty binding returned as itself gives null
    // without a log. The pointer is valid until the object is destroyed (keep a Handle).
    template <class T>
    T* GetCommon(const std::string& nameKey);

    // The name table, built first if needed.
    const ObjDict& GetObjDict();
    // Whether the name is bound (builds the table first if needed; no log).
    bool IsObjExsit(const std::string& nameKey);
    // (Re)builds the name table from ObjList.
    void InitObjDic();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct ConversionError {};
    static engine::SceneObject& RequireSceneObject(engine::Object* bound);
    template <class T>
    static T* CastBound(engine::Object* bound);
    static void LogNotBound(const std::string& nameKey);
    static void LogConversion(const std::string& nameKey, const std::string& typeName);

    std::optional<ObjDict> mObjDic;
};

template <class T>
T* UIViewBase::CastBound(engine::Object* bound) {
    if (!bound) return nullptr;
    if (T* t = dynamic_cast<T*>(bound)) return t;
    throw ConversionError{};
}

template <class T>
T* UIViewBase::GetCommon(const std::string& nameKey) {
    const ObjDict& dict = GetObjDict();
    const auto it = dict.find(nameKey);
    if (it == dict.end()) {
        LogNotBound(nameKey);
        return nullptr;
    }
    engine::Object* bound = it->second.Get();
    try {
        if constexpr (std::is_same_v<T, engine::Transform>) {
            return &RequireSceneObject(bound).Transform();
        } else if constexpr (std::is_same_v<T, engine::UiRect>) {
            return RequireSceneObject(bound).template GetComponent<engine::UiRect>();
        } else if constexpr (std::is_same_v<T, engine::SceneObject> || std::is_same_v<T, engine::Sprite> ||
                             std::is_same_v<T, engine::Mesh>) {
            return CastBound<T>(bound);
        } else if constexpr (std::is_base_of_v<engine::Component, T>) {
            return RequireSceneObject(bound).template GetComponent<T>();
        } else {
            return CastBound<T>(bound);
        }
    } catch (...) {
        LogConversion(nameKey, engine::TypeName(typeid(T)));
        return nullptr;
    }
}
