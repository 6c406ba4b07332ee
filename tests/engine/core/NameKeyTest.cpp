/*
 * Turns names into small keys and checks that equal names share a key and an id, different names
 * never do, and the text can be read back. Ids come from a table shared by the whole process, so
 * the last test makes the same names on several threads at once and compares the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/core/NameKey.h"

namespace engine {
namespace {

TEST(NameKey, TheSameNameGivesTheSameKeyAndTheNameComesBack) {
    // Joined at run time, so its characters lie elsewhere than the literal's and equality cannot
    // come from matching pointers.
    const std::string built = std::string("Zorlins/") + "ZEPH";
    const NameKey a("Zorlins/ZEPH");
    const NameKey b(built);
    // The braces matter: with parentheses this line would declare a function named c.
    const NameKey c{std::string_view(built)};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(a.id(), b.id());
    EXPECT_EQ(a.name(), "Zorlins/ZEPH");
    EXPECT_EQ(std::hash<NameKey>{}(a), std::hash<NameKey>{}(b));
    // The name is the key's own copy, not the caller's.
    EXPECT_NE(a.name().data(), built.data());
}

TEST(NameKey, DifferentNamesGiveDifferentKeys) {
    // Names that share a prefix, differ only in case or in length.
    const std::vector<std::string> names = {"SFX_HIT0",  "SFX_HIT1",     "sfx_hit0",     "SFX_HIT",
                                            "SFX_HIT00", "Zorlins/ZEPH", "Zorlins/ZEPHX"};
    std::unordered_set<NameKey> keys;
    std::unordered_set<uint32_t> ids;
    for (const std::string& n : names) {
        const NameKey key(n);
        EXPECT_EQ(key.name(), n);
        keys.insert(key);
        ids.insert(key.id());
    }
    // A set drops duplicates, so the sizes match only if all keys, and below all ids, differ.
    EXPECT_EQ(keys.size(), names.size());
    EXPECT_EQ(ids.size(), names.size());
    EXPECT_NE(NameKey("SFX_HIT0"), NameKey("SFX_HIT1"));
}

TEST(NameKey, TheEmptyNameIsTheDefaultKey) {
    const NameKey none;
    EXPECT_TRUE(none.empty());
    // Id 0 belongs to the empty name; the ids of other names start at 1.
    EXPECT_EQ(none.id(), 0u);
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(NameKey(""), none);
    EXPECT_EQ(NameKey(std::string()), none);
    EXPECT_FALSE(NameKey("x").empty());
    EXPECT_NE(NameKey("x"), none);
}

TEST(NameKey, IdsAreDenseAndKeysMadeOnManyThreadsAgree) {
    // Workers (picture rasterising) may make keys while the game does.
    std::vector<std::vector<NameKey>> made(4);
    std::vector<std::thread> threads;
    for (auto& out : made)
        threads.emplace_back([&out] {
            // Every thread makes the same 500 names, so they compete to add each one first. Each
            // fills only its own vector, which therefore needs no lock.
            for (int i = 0; i < 500; ++i)
                out.push_back(NameKey("threaded/" + std::to_string(i)));
        });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < 500; ++i) {
        const NameKey expected("threaded/" + std::to_string(i));
        for (const auto& out : made)
            ASSERT_EQ(out[static_cast<size_t>(i)], expected);
        EXPECT_GE(expected.id(), 1u);
        // Count also includes names made by other tests in the process, so the bound is not a
        // fixed 500.
        EXPECT_LE(expected.id(), NameKey::Count());
    }
}

}  // namespace
}  // namespace engine
