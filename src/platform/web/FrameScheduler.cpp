#include "platform/web/FrameScheduler.h"

#include <emscripten.h>

namespace zorbel::web {
namespace {

// Module.zorbelFrames counts the frames run (the end-to-end test reads the rate);
// Module.zorbelStopped (the game handed to another tab) ends them.
// (The formatter would split the script's operators.)
// clang-format off
EM_JS(void, zorbel_run_frames, (double period, FrameFunction frame, void* arg), {
    let refresh = 1000 / 60;  // the display's, once read
    let grid = -1;            // the time of one of its refreshes
    let gridRead = -1e9;
    let next = 0;
    let timer = 0;
    let running = true;
    Module.zorbelFrames = 0;
    function run() {
        Module.zorbelFrames++;
        running = running && !!getWasmTableEntry(frame)(arg);
    }
    function readGrid() {
        requestAnimationFrame((first) => requestAnimationFrame((second) => {
            const length = second - first;
            if (length > 4 && length < 50) refresh = length;
            grid = second;
        }));
    }
    // Hidden: one frame at once, in which the game hears of it (its pause stamps the time),
    // then the page saves; no more frames until the page shows again.
    document.addEventListener('visibilitychange', () => {
        if (!running || Module.zorbelStopped) return;
        clearTimeout(timer);
        timer = 0;
        if (document.hidden) {
            run();
            Module.zorbelStorage.goingAway();
        } else {
            next = 0;
            tick();
        }
    });
    function tick() {
        timer = 0;
        if (document.hidden || !running || Module.zorbelStopped) return;
        const now = performance.now();
        run();
        if (!running) return;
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
        timer = setTimeout(tick, due - performance.now());
    }
    timer = setTimeout(tick, 0);
});
// clang-format on

}  // namespace

void RunFrames(int framesPerSecond, FrameFunction frame, void* arg) {
    zorbel_run_frames(1000.0 / framesPerSecond, frame, arg);
}

}  // namespace zorbel::web
