/*
 * Holds the catalog's reader, writer and label lookup to each other, on catalogs built in code or
 * given as raw text. The text is a header line, then tab-separated bundle and location records.
 * Parse gives back a catalog or throws CatalogError. Locations taken from a lookup share records
 * with their catalog, so one test grows and then destroys the catalog behind them, and another
 * bounds the time that a large one takes.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/assets/ContentCatalog.h"

using engine::CatalogError;
using engine::ContentCatalog;

namespace {

// Has the form that Parse accepts, 64 characters with no upper-case letter; no bundle is hashed
// here.
const std::string kHash(64, 'a');

TEST(ContentCatalogTest, TextRoundTripKeepsBundlesLocationsAndOrder) {
    ContentCatalog catalog;
    catalog.AddBundle({"ui.bundle", 10, kHash});
    catalog.AddBundle({"fx-1.bundle", 0, std::string(64, '0')});
    catalog.AddLocation("ui/atlas main", {"KROP", "ui"}, {"ui.bundle", "fx-1.bundle"});
    catalog.AddLocation("fx", {}, {});
    catalog.AddLocation("other", {"KROPX"}, {"fx-1.bundle"});

    // Equal text alone would miss a field that ToText drops both times, so single fields are read
    // back below.
    const ContentCatalog back = ContentCatalog::Parse(catalog.ToText());
    EXPECT_EQ(back.ToText(), catalog.ToText());
    ASSERT_EQ(back.Locations().size(), 3u);
    // An empty label field must come back as no labels, not as one empty label.
    EXPECT_EQ(back.Locations()[1].Labels().size(), 0u);

    // The location "other" carries KROPX, which a prefix match would return as a second hit.
    const auto krop = back.LocationsOf("KROP");
    ASSERT_EQ(krop.size(), 1u) << "labels match whole, not by prefix";
    EXPECT_EQ(krop[0].Key(), "ui/atlas main");
    ASSERT_EQ(krop[0].Dependencies().size(), 2u);
    EXPECT_EQ(krop[0].Dependencies()[1].name, "fx-1.bundle");
    EXPECT_EQ(krop[0].Dependencies()[0].size, 10u);
    EXPECT_TRUE(back.LocationsOf("none").empty());
}

TEST(ContentCatalogTest, RejectsMalformedAndUnsafeCatalogs) {
    const std::string head = "content-catalog 1\n";
    // Valid under the header, so a case that builds on it fails for its one added fault.
    const std::string ok = "bundle\ta\t1\t" + kHash + "\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"no header", ok},
        {"other version", "content-catalog 2\n" + ok},
        {"unknown record", head + "asset\tx\n"},
        {"short bundle", head + "bundle\ta\t1\n"},
        {"bad size", head + "bundle\ta\t-1\t" + kHash + "\n"},
        {"size with junk", head + "bundle\ta\t12x\t" + kHash + "\n"},
        {"upper-case hash", head + "bundle\ta\t1\t" + std::string(64, 'A') + "\n"},
        {"short hash", head + "bundle\ta\t1\tabc\n"},
        {"path in name", head + "bundle\t../a\t1\t" + kHash + "\n"},
        {"slash in name", head + "bundle\tx/a\t1\t" + kHash + "\n"},
        {"dot dot name", head + "bundle\t..\t1\t" + kHash + "\n"},
        {"duplicate bundle", head + ok + ok},
        {"unknown dependency", head + ok + "location\tk\tKROP\tb\n"},
        {"empty key", head + ok + "location\t\tKROP\ta\n"},
        {"empty label", head + ok + "location\tk\tKROP,\ta\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ContentCatalog::Parse(c.text), CatalogError);
    }
}

TEST(ContentCatalogTest, ErrorsNameTheLine) {
    try {
        ContentCatalog::Parse("content-catalog 1\nbundle\ta\t1\t" + kHash + "\nbundle\t/etc\t1\t" + kHash +
                              "\n");
        FAIL() << "no error";
    } catch (const CatalogError& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
}

TEST(ContentCatalogTest, ErrorsCarryNoControlCharactersOfTheCatalog) {
    try {
        ContentCatalog::Parse("content-catalog 1\n\x1B]0;owned\x07\tx\n");
        FAIL() << "no error";
    } catch (const CatalogError& e) {
        // ESC and BEL each become U+FFFD, which is EF BF BD in UTF-8, and the printable text
        // between them stays. A raw escape sequence could act on the terminal that shows the
        // message.
        EXPECT_EQ(std::string(e.what()),
                  "unknown record \"\xEF\xBF\xBD]0;owned\xEF\xBF\xBD\" or wrong field count (line 2)");
    }
}

TEST(ContentCatalogTest, ALargeCatalogIsReadWithoutAScanPerRecord) {
    // A server's catalog may list tens of thousands of bundles, each location naming some.
    constexpr int kBundles = 40000;
    std::string text = "content-catalog 1\n";
    for (int i = 0; i < kBundles; ++i) text += "bundle\tb" + std::to_string(i) + "\t1\t" + kHash + "\n";
    // Location i names bundles 39999 - i and i, which spreads the references over the whole list:
    // k5 starts with b39994. Odd locations carry the label odd twice around KROP, even ones KROP
    // alone.
    for (int i = 0; i < kBundles; ++i)
        text += "location\tk" + std::to_string(i) + "\t" + (i % 2 ? "odd,KROP,odd" : "KROP") + "\tb" +
                std::to_string(kBundles - 1 - i) + ",b" + std::to_string(i) + "\n";
    const auto start = std::chrono::steady_clock::now();
    const ContentCatalog catalog = ContentCatalog::Parse(text);
    const auto krop = catalog.LocationsOf("KROP");
    const auto odd = catalog.LocationsOf("odd");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(krop.size(), static_cast<std::size_t>(kBundles));
    ASSERT_EQ(odd.size(), static_cast<std::size_t>(kBundles / 2))
        << "a label listed twice finds its location once";
    EXPECT_EQ(krop[5].Key(), "k5") << "catalog order";
    EXPECT_EQ(odd[0].Key(), "k1");
    EXPECT_EQ(krop[5].Dependencies()[0].name, "b39994");
    // The repeated name lies far back among the records and must still be found.
    EXPECT_THROW(ContentCatalog::Parse(text + "bundle\tb123\t1\t" + kHash + "\n"), CatalogError);
    EXPECT_LT(seconds, 20.0) << "a scan per record takes minutes here";
}

TEST(ContentCatalogTest, LocationsStayWholeWhenTheirCatalogGrowsOrGoes) {
    std::vector<engine::ResourceLocation> taken;
    {
        ContentCatalog catalog;
        catalog.AddBundle({"a", 1, kHash});
        catalog.AddLocation("x", {"KROP", "ui", "KROP"}, {"a", "a"});
        taken = catalog.LocationsOf("KROP");
        // The catalog writes its own copy from here; what was taken keeps the records it shared.
        for (int i = 0; i < 100; ++i) catalog.AddBundle({"b" + std::to_string(i), 2, kHash});
        catalog.AddLocation("y", {"KROP"}, {"b99"});
        // Has to see y, so an index built by the first lookup may not be reused as it was.
        const auto now = catalog.LocationsOf("KROP");
        ASSERT_EQ(now.size(), 2u) << "a location added after a lookup is found by the next one";
        EXPECT_EQ(now[1].Dependencies()[0].name, "b99");
    }
    ASSERT_EQ(taken.size(), 1u) << "listed twice, found once";
    EXPECT_EQ(taken[0].Key(), "x");
    // Read after the catalog is gone. The lookup returned x once, but its label list keeps both
    // KROP entries in order.
    EXPECT_EQ(taken[0].Labels(), (std::vector<std::string_view>{"KROP", "ui", "KROP"}));
    const auto dependencies = taken[0].Dependencies();
    ASSERT_EQ(dependencies.size(), 2u);
    EXPECT_EQ(dependencies.PositionAt(0), dependencies.PositionAt(1)) << "the same bundle, not a copy";
    for (const auto& bundle : dependencies) EXPECT_EQ(bundle.name, "a");
}

TEST(ContentCatalogTest, SafeNames) {
    // Three dots pass: as a path part, only one dot or two have a special meaning.
    for (const char* good : {"a", "a.b", "A_b-1.bundle", "..."})
        EXPECT_TRUE(engine::IsSafeContentName(good)) << good;
    // In a URL, %2f stands for a slash, so the percent sign is refused like the slash itself.
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a b", "a?b", "a%2f"})
        EXPECT_FALSE(engine::IsSafeContentName(bad)) << bad;
}

}  // namespace
