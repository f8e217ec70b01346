#include "platform/web/FrameScheduler.h"

#include <emscripten.h>

namespace zorbel::web {
namespace {

// Module.zorbelFrames counts the frames run (the end-to-end test reads the rate).
// (The formatter would split the script's operators.)
// clang-format off
EM_JS(void, zorbel_run_frames, (double period, FrameFunction frame, void* arg), {
    let refresh = 1000 / 60;  // the display's, once read
    let grid = -1;            // the time of one of its refreshes
    let gridRead = -1e9;
    let next = 0;
    Module.zorbelFrames = 0;
    function readGrid() {
        requestAnimationFrame((first) => requestAnimationFrame((second) => {
            const length = second - first;
            if (length > 4 && length < 50) refresh = length;
            grid = second;
        }));
    }
    function resume() {
        if (document.hidden) return;
        document.removeEventListener('visibilitychange', resume);
        next = 0;
        tick();
    }
    function tick() {
        if (document.hidden) {
            document.addEventListener('visibilitychange', resume);
            return;
        }
        const now = performance.now();
        Module.zorbelFrames++;
        if (!getWasmTableEntry(frame)(arg)) return;
        if (now - gridRead > 1000) {
            gridRead = now;
            readGrid();
        }
        const step = Math.max(1, Math.round(period / refresh));
        let due = next + step * refresh;
        // Late by more than a frame (or the first one): the schedule starts again from now.
        if (due < now + 1 || due > now + 2 * period) due = now + step * refresh;
        if (grid >= 0) {
            const phase = (((due - grid) % refresh) + refresh) % refresh;
            due += refresh / 2 - phase;
            if (due < now + 1) due += refresh;
        }
        next = due;
        setTimeout(tick, due - performance.now());
    }
    setTimeout(tick, 0);
});
// clang-format on

}  // namespace

void RunFrames(int framesPerSecond, FrameFunction frame, void* arg) {
    zorbel_run_frames(1000.0 / framesPerSecond, frame, arg);
}

}  // namespace zorbel::web
