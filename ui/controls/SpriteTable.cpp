/*
 * Turns the template's sprite list into a name lookup on the first query. Later edits of
 * SpriteList stay unseen until InitDict runs again, which rebuilds the table from nothing.
 */
#include "ui/controls/SpriteTable.h"

#include "foundation/TDebug.h"
#include "platform/io/EngineLog.h"

void SpriteTable::InitDict() {
    mSpriteDict.emplace();
    mFirstSprite.reset();
    for (const SpriteData& item : SpriteList) {
        if (mSpriteDict->contains(item.Name)) {
            engine::EngineLog::Error("SpriteTable中有重复的Name" + item.Name);
            continue;
        }
        // Tested before the insertion, so only the first entry sets it; a null sprite there stays
        // the main one.
        if (mSpriteDict->empty()) mFirstSprite = item.Sp;
        mSpriteDict->emplace(item.Name, item.Sp);
    }
}

std::shared_ptr<engine::Sprite> SpriteTable::GetSprite(const std::string& keyStr, bool isLogError) {
    if (!mSpriteDict) InitDict();
    const auto it = mSpriteDict->find(keyStr);
    if (it != mSpriteDict->end()) return it->second;
    if (isLogError) TDebug::LogError("没有此sprite" + keyStr);
    return nullptr;
}

std::shared_ptr<engine::Sprite> SpriteTable::GetMainSprite() {
    if (!mSpriteDict) InitDict();
    if (mSpriteDict->empty()) return nullptr;
    return mFirstSprite;
}
