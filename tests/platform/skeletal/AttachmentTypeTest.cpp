/*
 * Checks that attachment type names parse in any letter case, survive a round trip through
 * ToString, and that other text is refused with an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/skeletal/AttachmentType.h"

namespace engine::skeletal {
namespace {

TEST(AttachmentTypeTest, ParsesNamesInAnyCase) {
    const struct {
        const char* text;
        AttachmentType type;
    } cases[] = {
        {"region", AttachmentType::Region},     {"BOUNDINGBOX", AttachmentType::Boundingbox},
        {"mEsH", AttachmentType::Mesh},         {"LinkedMesh", AttachmentType::Linkedmesh},
        {"path", AttachmentType::Path},         {"Point", AttachmentType::Point},
        {"clipping", AttachmentType::Clipping}, {"sequence", AttachmentType::Sequence},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseAttachmentType(c.text), c.type) << c.text;
        // Whatever spelling ToString uses, the parser has to accept it.
        EXPECT_EQ(ParseAttachmentType(std::string(ToString(c.type))), c.type);
    }
}

TEST(AttachmentTypeTest, RefusesAnythingButAName) {
    // Blanks are not trimmed, and neither numbers nor comma-separated lists are taken as a type.
    for (const char* text : {"", "foo", "2", " mesh", "mesh ", "regions", "Region,Mesh"}) {
        try {
            ParseAttachmentType(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const std::invalid_argument& e) {
            // The message must quote the rejected text, so that even an empty name shows up, as
            // ''.
            EXPECT_NE(std::string(e.what()).find(std::string("'") + text + "'"), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace engine::skeletal
