#pragma once
// What a drawer keeps from one frame to the next for each component it draws, in the slot
// the component holds for it (Component::drawSlot, 1-based), so that finding it costs no
// lookup. A slot whose component has not been drawn for a while is handed out again; a
// component whose slot went to another gets a fresh one. A world is drawn by one drawer: a
// second one drawing the same components takes their slots over, which only costs the memos.
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"

namespace zorbel {

template <typename Memo>
class ComponentMemos {
public:
    // Slots not used for this many frames are handed out again.
    static constexpr int64_t kUnusedFrames = 300;

    // Once a frame, before the frame's memos are asked for.
    void NextFrame() {
        if (++frame_ % kUnusedFrames != 0) return;
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (!e.owner || frame_ - e.lastFrame < kUnusedFrames) continue;
            e = Entry{};
            free_.push_back(static_cast<uint32_t>(i + 1));
        }
    }
    // The slot of `owner`'s memo (a fresh memo the first time), used in this frame.
    uint32_t SlotOf(const engine::Component& owner) {
        uint32_t slot = owner.drawSlot;
        if (slot == 0 || slot > entries_.size() || entries_[slot - 1].owner != &owner) {
            if (!free_.empty()) {
                slot = free_.back();
                free_.pop_back();
            } else {
                entries_.emplace_back();
                slot = static_cast<uint32_t>(entries_.size());
            }
            entries_[slot - 1] = Entry{};
            entries_[slot - 1].owner = &owner;
            owner.drawSlot = slot;
        }
        entries_[slot - 1].lastFrame = frame_;
        return slot;
    }
    Memo& operator[](uint32_t slot) { return entries_[slot - 1].memo; }

private:
    struct Entry {
        const void* owner = nullptr;
        int64_t lastFrame = 0;
        Memo memo;
    };
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    int64_t frame_ = 0;
};

}  // namespace zorbel
