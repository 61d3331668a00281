/*
 * Builds the name table that every lookup goes through, on first use, and points the bindings of a
 * cloned template at the clone's own objects.
 */
#include "ui/controls/UIViewBase.h"

const UIViewBase::ObjDict& UIViewBase::GetObjDict() {
    if (!mObjDic) InitObjDic();
    return *mObjDic;
}

bool UIViewBase::IsObjExsit(const std::string& nameKey) { return GetObjDict().contains(nameKey); }

void UIViewBase::InitObjDic() {
    // Replaces a table built earlier, so a rebuild starts empty and references from GetObjDict
    // become invalid.
    mObjDic.emplace();
    for (const ViewBindItem& item : ObjList) {
        if (mObjDic->contains(item.Name)) {
            TDebug::LogErrorFormat("ViewObj有重复的Name:{0}", item.Name);
            continue;
        }
        mObjDic->emplace(item.Name, item.Obj);
    }
}

void UIViewBase::OnCloned(const engine::CloneMap& map) {
    for (ViewBindItem& item : ObjList) item.Obj = item.Obj.Remapped(map);
}

engine::SceneObject& UIViewBase::RequireSceneObject(engine::Object* bound) {
    auto* object = dynamic_cast<engine::SceneObject*>(bound);
    // The cast of an empty binding is null too, so it throws like a wrong kind; GetCommon catches
    // and logs it.
    if (!object) throw ConversionError{};
    return *object;
}

void UIViewBase::LogNotBound(const std::string& nameKey) { TDebug::LogErrorFormat("没有绑定此物体:[{0}]", nameKey); }

void UIViewBase::LogConversion(const std::string& nameKey, const std::string& typeName) {
    TDebug::LogErrorFormat("强制转换错误,name:{0}| type:{1}", nameKey, typeName);
}
