/*
 * Checks a collection that owns its items, finds them by id and walks them in the order they were
 * added. A miss yields a null pointer, and a repeated id is refused and logged, leaving the first
 * item in place.
 */
#include "engine/log/Log.h"
#include "framework/Collections/ItemCollection.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Item {
    std::string Name;
};

// Builds the item and hands it over as a unique_ptr, so the collection owns it and the caller gets
// a plain pointer back, or null when the id is taken.
class Items final : public Vorn::ItemCollection<Item> {
public:
    Item* Put(int id, std::string name) { return AddItem(id, std::make_unique<Item>(Item{std::move(name)})); }
};

TEST(ItemCollectionTest, EnumeratesInInsertionOrderAndLooksUpById) {
    Items items;
    // The ids are added out of numeric order, so a walk sorted by id would give a, b, c and fail.
    items.Put(30, "c");
    items.Put(10, "a");
    items.Put(20, "b");
    std::vector<std::string> names;
    for (Item& item : items) {
        names.push_back(item.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(items.Count(), 3);
    ASSERT_NE(items.GetItem(10), nullptr);
    EXPECT_EQ(items.GetItem(10)->Name, "a");

    // Starting from a non-null pointer proves that a miss writes null instead of leaving the
    // argument as it was.
    Item* found = reinterpret_cast<Item*>(&names); // must be overwritten
    EXPECT_FALSE(items.TryGetItem(99, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(items.GetItem(99), nullptr);
    EXPECT_TRUE(items.TryGetItem(20, found));
    EXPECT_EQ(found->Name, "b");
}

TEST(ItemCollectionTest, RepeatedIdKeepsTheFirstItemAndLogs) {
    Engine::Log::Capture log;
    Items items;
    items.Put(1, "first");
    EXPECT_EQ(items.Put(1, "second"), nullptr);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_EQ(items.GetItem(1)->Name, "first");
    EXPECT_TRUE(log.Contains("id 1 is used twice"));
}

} // namespace
