#pragma once
// Runs a player action on a recording in-memory store and checks that it was saved
// whole: every state committed while it ran is the state before it or the one after
// it, so a kill between any two commits could not have left half of it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/MemoryStore.h"

namespace zorbel::testing {

inline std::string DescribeValues(const MemoryStore::Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key + "=";
        text += std::holds_alternative<int32_t>(value) ? std::to_string(std::get<int32_t>(value))
                                                       : std::get<std::string>(value);
        text += " ";
    }
    return text;
}

// Fails when the action changed nothing, left a batch open, or committed a state
// between before and after.
inline ::testing::AssertionResult SavedWhole(MemoryStore& store,
                                             const std::function<void()>& action) {
    const MemoryStore::Values before = store.All();
    store.RecordCommits();
    action();
    const MemoryStore::Values after = store.All();
    if (store.InBatch()) return ::testing::AssertionFailure() << "a batch is left open";
    if (after == before) return ::testing::AssertionFailure() << "the action saved nothing";
    for (size_t i = 0; i < store.Commits().size(); ++i) {
        const MemoryStore::Values& state = store.Commits()[i];
        if (state != before && state != after) {
            return ::testing::AssertionFailure()
                   << "commit " << i + 1 << " of " << store.Commits().size()
                   << " holds half the action:\n"
                   << DescribeValues(state) << "\nbefore: " << DescribeValues(before)
                   << "\nafter: " << DescribeValues(after);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zorbel::testing
