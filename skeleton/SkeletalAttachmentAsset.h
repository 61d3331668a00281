#pragma once
// A stored asset that builds one skeletal attachment from an AttachmentInfoAsset (with its
// texture regions from an optional atlas asset) and keeps it, plus the public readers of the
// typed and the loosely typed attachment maps.
//
// Sections: the asset / readers over typed maps / readers over loose maps / building.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/skeletal/AtlasAsset.h"
#include "platform/skeletal/Attachment.h"
#include "platform/skeletal/AttachmentLoader.h"
#include "platform/skeletal/Sequence.h"
#include "skeleton/AttachmentInfo.h"
#include "skeleton/AttachmentInfoAsset.h"

class SkeletalAttachmentAsset : public engine::Object {
  public:
    // ---- The asset
    std::string attPath;  // the attachment's name and also its texture path
    engine::Handle<engine::skeletal::AtlasAsset> atlasAsset;  // optional
    engine::Handle<AttachmentInfoAsset> attachmentInfoAsset;

    // The attachment, built on the first call that succeeds and returned unchanged by every
    // later call (whatever its scale). `scale` multiplies positions and sizes. None when the
    // data names no buildable kind ("sequence") or the loader gives none; the next call then
    // builds again. Bad data raises its error (see AttachmentErrors.h) and caches nothing;
    // so does a missing data asset (SkeletalNullError).
    std::shared_ptr<engine::skeletal::Attachment> GetAttachment(float scale);

    // ---- Readers over typed maps
    static std::string GetString(const std::map<std::string, std::string>& map, const std::string& name,
                                 const std::string& defaultValue);
    static float GetFloat(const std::map<std::string, float>& map, const std::string& name,
                          float defaultValue);
    // Truncated toward zero (NaN gives 0, values beyond the int range its nearest end).
    static int GetInt(const std::map<std::string, float>& map, const std::string& name, int defaultValue);
    // Missing: SkeletalArgumentError "Named value not found: " + name.
    static int GetInt(const std::map<std::string, float>& map, const std::string& name);
    static bool GetBoolean(const std::map<std::string, bool>& map, const std::string& name,
                           bool defaultValue);
    // The stored array itself; `scale` has no effect. Missing: SkeletalKeyNotFoundError; a
    // stored none: SkeletalNullError.
    static AttachmentInfo::FloatArray GetFloatArray(
        const std::map<std::string, AttachmentInfo::FloatArray>& map, const std::string& name, float scale);
    // A new array of the stored floats, each truncated. Missing or none as GetFloatArray.
    static std::vector<int> GetIntArray(const std::map<std::string, AttachmentInfo::FloatArray>& map,
                                        const std::string& name);

    // ---- Readers over loose maps. A present value must be of the exact kind asked for (Float,
    // Bool, Text, or a List of Floats), else SkeletalCastError (SkeletalNullError for null).
    static std::string GetString(const engine::ValueMap& map, const std::string& name,
                                 const std::string& defaultValue);
    static float GetFloat(const engine::ValueMap& map, const std::string& name, float defaultValue);
    static int GetInt(const engine::ValueMap& map, const std::string& name, int defaultValue);
    static int GetInt(const engine::ValueMap& map, const std::string& name);
    static bool GetBoolean(const engine::ValueMap& map, const std::string& name, bool defaultValue);
    // A new array; each item multiplied by `scale` unless it is 1. Missing: SkeletalKeyNotFoundError.
    static std::vector<float> GetFloatArray(const engine::ValueMap& map, const std::string& name,
                                            float scale);
    static std::vector<int> GetIntArray(const engine::ValueMap& map, const std::string& name);

    // ---- Building blocks
    // A new image sequence from a "sequence" map ("count" required and not negative, "start"
    // default 1, "digits" and "setup" default 0), or none for none.
    static std::shared_ptr<engine::skeletal::Sequence> ReadSequence(const std::map<std::string, float>* map);
    // The two hexadecimal digits (either case) at colorIndex * 2 of hexString, over 255.
    // Shorter than expectedLength: SkeletalArgumentError "Color hexadecimal length must be N,
    // received: TEXT" (parameter "hexString"); not two hexadecimal digits: SkeletalFormatError.
    static float ToColor(const std::string& hexString, int colorIndex, int expectedLength);

  private:
    std::shared_ptr<engine::skeletal::Attachment> CreateAttachment(const AttachmentInfo& attachmentInfo);
    // Plain positions when "vertices" holds exactly verticesLength floats, else bone-weighted
    // groups; positions are multiplied by _scale, weights are not.
    void ReadVertices(const std::map<std::string, AttachmentInfo::FloatArray>& map,
                      engine::skeletal::VertexAttachment& attachment, int verticesLength);
    // The array itself at scale 1, else a scaled copy: the stored data never changes.
    engine::skeletal::SharedFloats Scaled(const AttachmentInfo::FloatArray& values) const;

    std::shared_ptr<engine::skeletal::Attachment> _attachment;
    std::shared_ptr<engine::skeletal::AttachmentLoader> _attachmentLoader;
    float _scale = 0;
};
