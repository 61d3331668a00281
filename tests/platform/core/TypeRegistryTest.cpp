/*
 * Checks run-time type descriptions: TypeOf gives a TypeInfo with a kind, a name and type-erased
 * operations, and TypeRegistry finds it by C++ type or by name. The tests work through untyped
 * pointers, as code without the static type would, and then look at the real objects. Types
 * described through TypeOf live in TypeRegistry::Global(), so what one test registers there stays
 * for later tests in the same process; one test uses a local registry instead.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/ClassBuilder.h"
#include "platform/core/Decimal.h"
#include "platform/core/TypeOf.h"
#include "platform/core/TypeRegistry.h"

using engine::PrimitiveKind;
using engine::TypeInfo;
using engine::TypeKind;
using engine::TypeOf;
using engine::TypeRegistry;

namespace {

namespace game {
// Blue is above 127, so it would come out negative if the byte were read as signed.
enum class Color : uint8_t { Red = 1, Blue = 200 };
// A negative value, to check that the sign survives when the enum is read as a plain integer.
enum class Wide : int64_t { Low = -5 };
}  // namespace game

// Never registered by name, so its full name stays the C++ one, "(anonymous namespace).Point", as
// the list type of Shape's points shows.
struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

struct Shape {
    std::string name;
    std::vector<Point> points;
    int32_t Area() const { return area_; }
    void SetArea(int32_t v) { area_ = v; }

  private:
    // Lets RegisterShape form &Shape::area_, which is private.
    friend void RegisterShape(TypeRegistry&);
    int32_t area_ = 0;
};

// The order of these calls fixes the indexes the test uses: name 0, Area 1, points 2, area_ 3.
// Make is a method and is kept apart from the members.
void RegisterShape(TypeRegistry& reg) {
    reg.Class<Shape>("Game.Shape")
        .Field("name", &Shape::name)
        .Property("Area", &Shape::Area, &Shape::SetArea)
        .Field("points", &Shape::points)
        .PrivateField("area_", &Shape::area_)
        .Method("Make", [](std::vector<engine::Value>&) { return engine::Value(1); });
}

TEST(TypeRegistryTest, BuiltInTypesDescribeThemselves) {
    struct Case {
        // A reference, so that its address can be compared with the registry's entry.
        const TypeInfo& type;
        TypeKind kind;
        PrimitiveKind primitive;
        const char* name;
    };
    // Rows worth noting: const is dropped, an enum reports its underlying type as primitive, and a
    // smart pointer carries the name of what it points to. An ordered map is a SortedDictionary
    // and an unordered one a Dictionary; the number after the backtick counts the type arguments.
    const Case cases[] = {
        {TypeOf<int32_t>(), TypeKind::Primitive, PrimitiveKind::Int32, "System.Int32"},
        {TypeOf<uint8_t>(), TypeKind::Primitive, PrimitiveKind::Byte, "System.Byte"},
        {TypeOf<long long>(), TypeKind::Primitive, PrimitiveKind::Int64, "System.Int64"},
        {TypeOf<char16_t>(), TypeKind::Primitive, PrimitiveKind::Char, "System.Char"},
        {TypeOf<float>(), TypeKind::Primitive, PrimitiveKind::Float, "System.Single"},
        {TypeOf<engine::Decimal>(), TypeKind::Primitive, PrimitiveKind::Decimal, "System.Decimal"},
        {TypeOf<engine::DateTime>(), TypeKind::Primitive, PrimitiveKind::DateTime, "System.DateTime"},
        {TypeOf<const std::string>(), TypeKind::String, PrimitiveKind::None, "System.String"},
        {TypeOf<engine::Value>(), TypeKind::Boxed, PrimitiveKind::None, "System.Object"},
        {TypeOf<game::Color>(), TypeKind::Enum, PrimitiveKind::Byte, "(anonymous namespace).game.Color"},
        {TypeOf<game::Wide>(), TypeKind::Enum, PrimitiveKind::Int64, "(anonymous namespace).game.Wide"},
        {TypeOf<std::vector<double>>(), TypeKind::List, PrimitiveKind::None,
         "System.Collections.Generic.List`1[System.Double]"},
        {TypeOf<engine::ValueList>(), TypeKind::List, PrimitiveKind::None,
         "System.Collections.Generic.List`1[System.Object]"},
        {TypeOf<std::map<int32_t, std::string>>(), TypeKind::Dictionary, PrimitiveKind::None,
         "System.Collections.Generic.SortedDictionary`2[System.Int32,System.String]"},
        {TypeOf<std::unordered_map<std::string, bool>>(), TypeKind::Dictionary, PrimitiveKind::None,
         "System.Collections.Generic.Dictionary`2[System.String,System.Boolean]"},
        {TypeOf<engine::ValueMap>(), TypeKind::Dictionary, PrimitiveKind::None,
         "System.Collections.Generic.Dictionary`2[System.String,System.Object]"},
        {TypeOf<std::shared_ptr<int32_t>>(), TypeKind::Pointer, PrimitiveKind::None, "System.Int32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.type.kind, c.kind);
        EXPECT_EQ(c.type.primitive, c.primitive);
        EXPECT_EQ(c.type.fullName, c.name);
        EXPECT_TRUE(c.type.described);
        // Looking up by C++ type has to give this very object, not an equal copy, since types are
        // compared by address.
        EXPECT_EQ(TypeRegistry::Global().Find(c.type.cppType), &c.type);
    }
    using IntToText = std::map<int32_t, std::string>;
    EXPECT_EQ(TypeOf<IntToText>().key, &TypeOf<int32_t>());
    EXPECT_EQ(TypeOf<IntToText>().element, &TypeOf<std::string>());
    EXPECT_EQ(&TypeOf<const int32_t>(), &TypeOf<int32_t>());
}

TEST(TypeRegistryTest, ContainerOperationsWorkOnTheValues) {
    const TypeInfo& list = TypeOf<std::vector<std::string>>();
    std::vector<std::string> v{"a"};
    *static_cast<std::string*>(list.list.append(&v)) = "b";
    // append added an element and returned its address, through which "b" was assigned; so there
    // are two elements, with "b" at index 1.
    EXPECT_EQ(list.list.size(&v), 2u);
    EXPECT_EQ(*static_cast<const std::string*>(list.list.at(&v, 1)), "b");

    const TypeInfo& dict = TypeOf<std::map<int32_t, int32_t>>();
    std::map<int32_t, int32_t> m;
    const int32_t key = 3;
    *static_cast<int32_t*>(dict.dictionary.add(&m, &key)) = 30;
    // Null tells the caller that the key exists; the stored 30 is left as it was.
    EXPECT_EQ(dict.dictionary.add(&m, &key), nullptr);  // present already
    EXPECT_EQ(m.at(3), 30);

    const TypeInfo& color = TypeOf<game::Color>();
    game::Color c = game::Color::Red;
    EXPECT_EQ(color.enumeration.get(&c), 1u);
    color.enumeration.set(&c, 200);
    EXPECT_EQ(c, game::Color::Blue);
    const TypeInfo& wide = TypeOf<game::Wide>();
    game::Wide w = game::Wide::Low;
    EXPECT_EQ(static_cast<int64_t>(wide.enumeration.get(&w)), -5);  // sign-extended

    const TypeInfo& ptr = TypeOf<std::unique_ptr<Point>>();
    std::unique_ptr<Point> p;
    const TypeInfo* dynamic = nullptr;
    EXPECT_EQ(ptr.pointer.get(&p, &dynamic), nullptr);
    // make creates the Point, stores it in p and returns its address, so writing through the
    // result changes *p.
    static_cast<Point*>(ptr.pointer.make(&p))->x = 4;
    EXPECT_EQ(p->x, 4);
    ptr.value.reset(&p);
    EXPECT_EQ(p, nullptr);
    // A null function marks an operation the type does not have, so callers have to test copy
    // before they use it.
    EXPECT_EQ(ptr.value.copy, nullptr);  // an owning pointer can't be copied
}

TEST(TypeRegistryTest, ClassesListTheirMembersInRegistrationOrder) {
    TypeRegistry& reg = TypeRegistry::Global();
    RegisterShape(reg);
    RegisterShape(reg);  // again: members are replaced in place, not added twice
    const TypeInfo& shape = TypeOf<Shape>();
    EXPECT_EQ(&shape, reg.Find("Game.Shape"));
    EXPECT_TRUE(shape.described);
    // Four and not eight after registering twice. The indexing below relies on this count, so the
    // test ends here if it is wrong.
    ASSERT_EQ(shape.members.size(), 4u);
    EXPECT_EQ(shape.members[0].name, "name");
    EXPECT_EQ(shape.members[1].name, "Area");
    EXPECT_EQ(shape.members[1].flavor, engine::MemberInfo::Flavor::Property);
    EXPECT_EQ(shape.members[2].memberType, &TypeOf<std::vector<Point>>());
    EXPECT_EQ(shape.members[2].typeName, "System.Collections.Generic.List`1[(anonymous namespace).Point]");
    // A private field is listed like the others and only flagged; get still reads it further down.
    EXPECT_FALSE(shape.members[3].isPublic);
    ASSERT_NE(shape.FindMethod("Make"), nullptr);

    Shape s;
    int32_t area = 12;
    // The value is passed as an untyped address, so it has to point to exactly the member's type,
    // here int32_t. For a property the call ends up in SetArea.
    shape.FindMember("Area")->set(&s, &area);
    EXPECT_EQ(s.Area(), 12);
    std::string name = "tri";
    shape.FindMember("name")->set(&s, &name);
    // For a field, address gives the place inside s itself, so the text set above can be read
    // there directly.
    EXPECT_EQ(*static_cast<std::string*>(shape.FindMember("name")->address(&s)), "tri");
    int32_t out = 0;
    // The property and the private field share the same storage, so the 12 set through Area is
    // read back here.
    shape.FindMember("area_")->get(&s, &out);
    EXPECT_EQ(out, 12);

    // The factory makes a new Shape with default values: its area is 0, not the 12 stored in s.
    const std::shared_ptr<void> made = shape.factory();
    EXPECT_EQ(static_cast<Shape*>(made.get())->Area(), 0);
}

TEST(TypeRegistryTest, RegistriesByNameStillServeTheModuleRuntime) {
    TypeRegistry local;
    local.Register("Game.GameLauncher").AddStaticMethod("Launch", [](std::vector<engine::Value>& args) {
        return engine::Value(static_cast<int32_t>(args.size()));
    });
    // The lookups come after the move, to show that entries and their methods go along with the
    // registry.
    TypeRegistry moved = std::move(local);
    const TypeInfo* t = moved.Find("Game.GameLauncher");
    ASSERT_NE(t, nullptr);
    std::vector<engine::Value> args{engine::Value(1), engine::Value(2)};
    // Launch returns the number of its arguments, so two arguments give 2, whatever their values.
    EXPECT_EQ(t->FindMethod("Launch")->invoke(args), engine::Value(2));
    EXPECT_EQ(moved.Size(), 1u);
    EXPECT_EQ(moved.Find(std::type_index(typeid(int))), nullptr);  // mapped types live in Global()
}

TEST(TypeRegistryTest, EnumsCanBeNamed) {
    // The name replaces the default one in the shared registry for the rest of the process, so the
    // test that expects "(anonymous namespace).game.Color" has to run before this one.
    TypeRegistry::Global().Enum<game::Color>("Game.Color");
    EXPECT_EQ(TypeOf<game::Color>().fullName, "Game.Color");
    EXPECT_EQ(TypeRegistry::Global().Find("Game.Color"), &TypeOf<game::Color>());
}

}  // namespace
