#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/MappedFixtures.h"
#include "foundation/DeepCopy.h"
#include "foundation/TUtilityBase.h"
#include "platform/core/ClassBuilder.h"

using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using fixture::Inner;

namespace {

struct Holder {
    std::shared_ptr<Inner> inner;
    std::shared_ptr<Inner> again;  // may point to the same object as inner
    std::vector<std::shared_ptr<Inner>> list;
    std::map<std::string, std::shared_ptr<Inner>> byName;
    int32_t count = 0;
};

class Secretive {
  public:
    std::shared_ptr<Inner> shown;
    std::shared_ptr<Inner>& hidden() { return hidden_; }
    static void Register(engine::TypeRegistry& reg) {
        reg.Class<Secretive>("Secretive")
            .Field("shown", &Secretive::shown)
            .PrivateField("hidden_", &Secretive::hidden_);
    }

  private:
    std::shared_ptr<Inner> hidden_;
};

struct Link {
    int32_t v = 0;
    std::shared_ptr<Link> next;
};

// Not copyable: rebuilt from its registered fields.
struct Owner {
    std::unique_ptr<Inner> owned;
    std::vector<std::unique_ptr<Link>> links;
    std::string name;
};

struct PolyBase {
    virtual ~PolyBase() = default;
    int32_t a = 0;
};
struct PolyDerived : PolyBase {
    int32_t b = 0;
};
struct PolyHolder {
    int32_t x = 0;
    std::shared_ptr<PolyBase> item;
};

struct NotRegisteredOwner {
    std::unique_ptr<Inner> owned;
};

class DeepCopyTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        fixture::RegisterMappedFixtures();
        engine::TypeRegistry& reg = engine::TypeRegistry::Global();
        reg.Class<Holder>("Holder")
            .Field("inner", &Holder::inner)
            .Field("again", &Holder::again)
            .Field("list", &Holder::list)
            .Field("byName", &Holder::byName)
            .Field("count", &Holder::count);
        Secretive::Register(reg);
        reg.Class<Link>("Link").Field("v", &Link::v).Field("next", &Link::next);
        reg.Class<Owner>("Owner")
            .Field("owned", &Owner::owned)
            .Field("links", &Owner::links)
            .Field("name", &Owner::name);
        reg.Class<PolyBase>("PolyBase").Field("a", &PolyBase::a);
        reg.Class<PolyDerived>("PolyDerived").Field("a", &PolyDerived::a).Field("b", &PolyDerived::b);
        reg.Class<PolyHolder>("PolyHolder").Field("x", &PolyHolder::x).Field("item", &PolyHolder::item);
    }
};

TEST_F(DeepCopyTest, InnerObjectsAreCopiedToo) {
    Holder source;
    source.inner = std::make_shared<Inner>(Inner{1, "a"});
    source.list = {std::make_shared<Inner>(Inner{2, "b"})};
    source.byName["k"] = std::make_shared<Inner>(Inner{3, "c"});
    source.count = 4;

    Holder copy = TUtilityBase::DeepCopy(source);
    ASSERT_TRUE(copy.inner && copy.list.at(0) && copy.byName.at("k"));
    EXPECT_NE(copy.inner, source.inner);
    EXPECT_NE(copy.list[0], source.list[0]);
    EXPECT_NE(copy.byName["k"], source.byName["k"]);
    copy.inner->b = "changed";
    copy.list[0]->a = 20;
    copy.byName["k"]->a = 30;
    EXPECT_EQ(*source.inner, (Inner{1, "a"}));
    EXPECT_EQ(*source.list[0], (Inner{2, "b"}));
    EXPECT_EQ(*source.byName["k"], (Inner{3, "c"}));
    EXPECT_EQ(copy.count, 4);
    EXPECT_EQ(copy.again, nullptr);
}

TEST_F(DeepCopyTest, PlainValuesComeBackAsTheyAre) {
    EXPECT_EQ(TUtilityBase::DeepCopy(std::string("text")), "text");
    EXPECT_EQ(TUtilityBase::DeepCopy(7), 7);
    EXPECT_EQ(TUtilityBase::DeepCopy(fixture::ByteEnum::Three), fixture::ByteEnum::Three);
    EXPECT_EQ(static_cast<int32_t>(TUtilityBase::DeepCopy(Eint(5))), 5);
    const Value tree(ValueMap{{"l", Value(ValueList{Value(1), Value("x")})}});
    EXPECT_EQ(TUtilityBase::DeepCopy(tree), tree);
}

TEST_F(DeepCopyTest, SharingAndCyclesKeepTheirShape) {
    Holder source;
    source.inner = std::make_shared<Inner>(Inner{1, "a"});
    source.again = source.inner;
    const Holder copy = TUtilityBase::DeepCopy(source);
    EXPECT_EQ(copy.inner, copy.again);
    EXPECT_NE(copy.inner, source.inner);

    auto a = std::make_shared<Link>();
    auto b = std::make_shared<Link>();
    a->v = 1;
    a->next = b;
    b->v = 2;
    b->next = a;
    const std::shared_ptr<Link> ca = TUtilityBase::DeepCopy(a);
    ASSERT_TRUE(ca && ca->next);
    EXPECT_NE(ca, a);
    EXPECT_EQ(ca->next->v, 2);
    EXPECT_EQ(ca->next->next, ca);  // the cycle closes on the copy
    b->next = nullptr;              // let the source go
    ca->next->next = nullptr;
}

TEST_F(DeepCopyTest, NonPublicFieldsAreCopiedDeeplyToo) {
    Secretive source;
    source.shown = std::make_shared<Inner>(Inner{1, "s"});
    source.hidden() = std::make_shared<Inner>(Inner{2, "h"});
    Secretive copy = TUtilityBase::DeepCopy(source);
    EXPECT_NE(copy.hidden(), source.hidden());
    EXPECT_EQ(*copy.hidden(), (Inner{2, "h"}));
}

TEST_F(DeepCopyTest, TypesThatCantBeCopiedAreRebuiltFromTheirFields) {
    Owner source;
    source.owned = std::make_unique<Inner>(Inner{5, "o"});
    source.links.push_back(std::make_unique<Link>());
    source.links[0]->v = 9;
    source.links.push_back(nullptr);
    source.name = "n";
    const Owner copy = TUtilityBase::DeepCopy(source);
    ASSERT_TRUE(copy.owned);
    EXPECT_EQ(*copy.owned, (Inner{5, "o"}));
    ASSERT_EQ(copy.links.size(), 2u);
    EXPECT_EQ(copy.links[0]->v, 9);
    EXPECT_EQ(copy.links[1], nullptr);
    EXPECT_EQ(copy.name, "n");
}

TEST_F(DeepCopyTest, AFieldThatCantBeCopiedFailsTheWholeCopy) {
    PolyHolder source;
    source.x = 1;
    source.item = std::make_shared<PolyDerived>();
    PolyHolder target;
    target.x = 7;
    EXPECT_THROW(target = TUtilityBase::DeepCopy(source), std::logic_error);
    EXPECT_EQ(target.x, 7);  // nothing partial came back

    NotRegisteredOwner unknown;
    unknown.owned = std::make_unique<Inner>();
    EXPECT_THROW(TUtilityBase::DeepCopy(unknown), std::logic_error);
}

TEST_F(DeepCopyTest, DeepChainsFailClearlyInsteadOfOverflowingTheStack) {
    const auto chain = [](int length) {
        auto head = std::make_shared<Link>();
        for (int i = 1; i < length; ++i) {
            auto n = std::make_shared<Link>();
            n->next = head;
            head = n;
        }
        return head;
    };
    // Unlinks iteratively: a long chain's own destructor would recurse as deep as it is long.
    const auto unlink = [](std::shared_ptr<Link> head) {
        while (head) head = std::exchange(head->next, nullptr);
    };
    std::shared_ptr<Link> head = chain(1000);  // the last link's fields at depth 1000
    std::shared_ptr<Link> copy = TUtilityBase::DeepCopy(head);
    EXPECT_EQ(copy->next->next->v, 0);
    unlink(copy);
    unlink(head);
    head = chain(5000);
    EXPECT_THROW(TUtilityBase::DeepCopy(head), std::length_error);
    unlink(head);
}

}  // namespace
