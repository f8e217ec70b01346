// One headless frame of a UI tree of 2,000 objects with 200 running tweens and 100
// pending delayed calls.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/GridLayoutGroup.h"
#include "platform/engine/Image.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Text.h"
#include "platform/engine/Tween.h"
#include "platform/engine/World.h"

namespace {

using namespace zorbel::engine;

// Counts the object itself plus its whole subtree, depth first; an object without children gives
// 1.
size_t CountObjects(const GameObject& o) {
    size_t n = 1;
    for (size_t i = 0; i < o.childCount(); ++i) n += CountObjects(*o.child(i));
    return n;
}

struct Ticker : Component {
    int ticks = 0;
    void Update(float) override { ++ticks; }
};

// Leaves receives only the row items, 19 x 10 x 9 = 1710 pointers in creation order. They are
// plain pointers to objects in the world, so they must not be used after it is gone.
void BuildTree(World& world, std::vector<GameObject*>& leaves) {
    GameObject* root = world.CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
    int count = 1;
    // 19 panels x (1 list + 10 rows x (1 + 9 items)) + the canvas: 2,000 objects.
    for (int p = 0; p < 19 && count < 2000; ++p) {
        GameObject* panel = root->CreateUIChild("Panel" + std::to_string(p));
        panel->AddComponent<Image>();
        panel->AddComponent<Ticker>();
        ++count;
        GameObject* list = panel->CreateUIChild("List");
        auto* grid = list->AddComponent<GridLayoutGroup>();
        grid->constraint = GridConstraint::FixedColumnCount;
        grid->constraintCount = 1;
        grid->cellSize = {500, 100};
        ++count;
        for (int r = 0; r < 10 && count < 2000; ++r) {
            GameObject* row = list->CreateUIChild("Row" + std::to_string(r));
            row->AddComponent<Image>();
            ++count;
            for (int i = 0; i < 9 && count < 2000; ++i) {
                GameObject* item = row->CreateUIChild("Item" + std::to_string(i));
                // Even positions 0 to 8 get pictures and odd ones texts: five images and four
                // texts in each row.
                if (i % 2 == 0) {
                    item->AddComponent<Image>();
                } else {
                    item->AddComponent<Text>()->SetText("1.鸡 <size=25>L3</size>");
                }
                leaves.push_back(item);
                ++count;
            }
        }
    }
    // The loops above make 1 + 19 x 102 = 1939 objects, so this adds 61 bare ones under the canvas
    // to reach 2,000.
    while (count < 2000) {
        root->CreateUIChild("Extra" + std::to_string(count));
        ++count;
    }
}

void BM_EngineFrame(benchmark::State& state) {
    zorbel::SetLogToStderr(false);
    World world;
    std::vector<GameObject*> leaves;
    BuildTree(world, leaves);
    // Long-running tweens of several kinds, and delayed calls far in the future.
    for (int i = 0; i < 200; ++i) {
        // The largest index is 199 x 7 = 1393, below the 1710 leaves, so nothing wraps and each
        // tween gets a leaf of its own. The switch deals the four kinds out evenly, 50 of each.
        GameObject* target = leaves[static_cast<size_t>(i * 7) % leaves.size()];
        switch (i % 4) {
            case 0:
                world.tweens().Move(target, {100, 200, 0}, 1e6f);
                break;
            case 1:
                world.tweens().LocalMoveY(target, 300, 1e6f);
                break;
            case 2:
                world.tweens().Scale(target, 2.0f, 1e6f);
                break;
            case 3:
                world.tweens().LocalRotate(target, {0, 0, 720}, 1e6f, RotateMode::FastBeyond360);
                break;
        }
    }
    auto* caller = leaves.front()->AddComponent<Ticker>();
    int fired = 0;
    // The callbacks hold fired by reference, so it must stay alive for as long as the world is
    // stepped. Delays run from 1000000 to 1000099, about 30 million steps of 1/30, so the calls
    // stay pending during measurement.
    for (int i = 0; i < 100; ++i)
        caller->Invoke("call" + std::to_string(i), 1e6f + i, [&] { ++fired; });
    // Done before the timed loop, so the cost of the first step stays out of the result.
    world.Step(1.0f / 30);  // starts everything

    for (auto _ : state) {
        world.Step(1.0f / 30);
    }
    benchmark::DoNotOptimize(fired);
    // Counted from the live world after timing, so the report shows whether the load really was
    // 2,000 objects, 200 tweens and 100 calls.
    size_t objects = 0;
    world.ForEachRoot([&](GameObject& root) { objects += CountObjects(root); });
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["tweens"] = static_cast<double>(world.tweens().ActiveCount());
    state.counters["calls"] = static_cast<double>(world.delayedCalls().PendingCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
