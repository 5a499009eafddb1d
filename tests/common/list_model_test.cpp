/*
 * Tests ListModel: rows of text cells under fixed column headers, a check mark per row, number
 * columns declared by position, and the listener calls the model makes. Changes made while a Batch
 * is alive send no calls of their own; the listener gets one reset when the Batch ends.
 */
#include <gtest/gtest.h>

#include "common/list_model.h"

namespace kavrel {
namespace {

// Records each call as text, so the whole sequence can be compared in one assertion.
struct RecordingListener : ListModel::Listener {
    std::vector<std::string> events;
    void listReset() override { events.push_back("reset"); }
    void rowsAdded(std::size_t first, std::size_t count) override {
        events.push_back("added " + std::to_string(first) + "+" + std::to_string(count));
    }
    void rowAboutToBeRemoved(std::size_t row) override { events.push_back("removing " + std::to_string(row)); }
    void rowRemoved(std::size_t row) override { events.push_back("removed " + std::to_string(row)); }
    void rowChanged(std::size_t row) override { events.push_back("changed " + std::to_string(row)); }
    void checksChanged() override { events.push_back("checks"); }
};

TEST(ListModel, CellsByColumnNumber) {
    ListModel list({"A", "B", "C"});
    const auto row = list.addRow({"a0"});
    EXPECT_EQ(list.cell(row, 0), "a0");
    // A row given fewer values than there are columns reads empty in the rest.
    EXPECT_EQ(list.cell(row, 2), "");
    list.setCell(row, 2, "c0");
    EXPECT_EQ(list.cell(row, 2), "c0");
    EXPECT_EQ(list.columnCount(), 3u);
    EXPECT_THROW(list.cell(5, 0), std::out_of_range);
}

TEST(ListModel, RemovalByPositionKeepsOrderAndChecks) {
    ListModel list({"A"});
    for (const char* s : {"r0", "r1", "r2", "r3"}) list.addRow({s});
    list.setChecked(1, true);
    list.setChecked(3, true);
    EXPECT_EQ(list.checkedCount(), 2u);
    list.removeRow(1);
    ASSERT_EQ(list.rowCount(), 3u);
    EXPECT_EQ(list.cell(1, 0), "r2");
    EXPECT_FALSE(list.isChecked(1));
    // Check marks move with their rows: r3, checked at index 3, is still checked at index 2 after
    // the removal.
    EXPECT_TRUE(list.isChecked(2));
    list.setAllChecked(true);
    EXPECT_EQ(list.checkedCount(), 3u);
}

TEST(ListModel, ListenerFollowsChangesAndBatchesGiveOneReset) {
    ListModel list({"A"});
    RecordingListener listener;
    list.setListener(&listener);
    list.addRow({"x"});
    list.setCell(0, 0, "y");
    list.setChecked(0, true);
    {
        ListModel::Batch batch(list);
        list.addRow({"z"});
        list.removeRow(0);
    }
    list.removeRow(0);
    list.clear();
    // setCell and setChecked each report the row as changed. The batch's add and remove give only
    // one reset, and clear gives another.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"added 0+1", "changed 0", "changed 0", "reset", "removing 0",
                                                         "removed 0", "reset"}));
}

TEST(ListModel, TickingEveryRowKeepsTheRowsAndIsOneChange) {
    ListModel list({"A"});
    for (const char* s : {"r0", "r1", "r2"}) list.addRow({s});
    RecordingListener listener;
    list.setListener(&listener);
    list.setAllChecked(true);
    EXPECT_EQ(list.checkedCount(), 3u);
    {
        ListModel::Batch batch(list);
        list.setAllChecked(false);
        list.addRow({"r3"});
    }
    EXPECT_EQ(list.checkedCount(), 0u);
    // Ticking every row is one checks call, not one change per row, and inside a batch even that
    // folds into the single reset.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"checks", "reset"}));
}

TEST(ListModel, NumberColumnsAreDeclaredByPosition) {
    ListModel list({"SIRA", "AD", "TUTAR"});
    EXPECT_FALSE(list.isNumberColumn(0));
    list.setNumberColumns({0, 2});
    EXPECT_TRUE(list.isNumberColumn(0));
    EXPECT_FALSE(list.isNumberColumn(1));
    EXPECT_TRUE(list.isNumberColumn(2));
    // Asking about a column beyond the last answers false, while declaring one throws.
    EXPECT_FALSE(list.isNumberColumn(3));
    EXPECT_THROW(list.setNumberColumns({3}), std::out_of_range);
}

TEST(ListModel, RemovingRowsWhereInOnePass) {
    ListModel list({"A"});
    // The second argument is the initial check mark, which is set here on r1 and r3.
    for (const char* s : {"r0", "r1", "r2", "r3", "r4"}) list.addRow({s}, s[1] % 2 == 1);
    RecordingListener listener;
    list.setListener(&listener);
    EXPECT_EQ(list.removeRowsWhere([&](std::size_t row) { return list.isChecked(row); }), 2u);
    ASSERT_EQ(list.rowCount(), 3u);
    EXPECT_EQ(list.cell(0, 0), "r0");
    EXPECT_EQ(list.cell(1, 0), "r2");
    EXPECT_EQ(list.cell(2, 0), "r4");
    EXPECT_EQ(list.removeRowsWhere([](std::size_t) { return false; }), 0u);
    // Removing two rows gives one reset, and the pass that removed nothing sends no call at all.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"reset"}));
}

}  // namespace
}  // namespace kavrel
