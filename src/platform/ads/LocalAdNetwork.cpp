/*
 * Runs the adverts against a time-ordered task queue that a single worker thread empties. Load,
 * Show and CloseFullScreen change state under the core's mutex and queue a task; the worker takes
 * each task when its time comes and calls the advert's listener with that mutex released. What is
 * on screen lives in the shared core, and the drawing side reads it as copies through FullScreen()
 * and Banner(). An advert goes from Idle through Loading and Loaded to Showing, and closing
 * returns it to Idle, so it has to be loaded again before each full-screen show.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Config.h"
#include "platform/Log.h"

namespace zorbel {

namespace {

// An advert of more than an hour is a typing error, and a countdown of 1e308 seconds
// cannot be shown or added to the loop's clock.
constexpr double kMostSeconds = 3600.0;

// The bounds are inclusive: 0 and 3600 pass, while -1 and 3601 are logged and replaced by the
// fallback. The isfinite test is needed because NaN compares false with both bounds and would slip
// through.
double ReadSeconds(const Config& config, std::string_view path, double fallback) {
    const double v = config.GetDouble(path, fallback);
    if (!std::isfinite(v) || v < 0 || v > kMostSeconds) {
        LogError("config: '" + std::string(path) + "' must be 0 to " +
                 std::to_string(static_cast<int>(kMostSeconds)) + " seconds; using " +
                 std::to_string(fallback));
        return fallback;
    }
    return v;
}

}  // namespace

// A default-constructed settings object supplies each fallback, so the defaults stay in the struct
// alone.
LocalAdSettings LocalAdSettings::FromConfig(const Config& config) {
    LocalAdSettings s;
    s.loadSeconds = ReadSeconds(config, "ads.local.loadSeconds", s.loadSeconds);
    s.watchSeconds = ReadSeconds(config, "ads.local.watchSeconds", s.watchSeconds);
    s.failLoad = config.GetBool("ads.local.failLoad", s.failLoad);
    return s;
}

// ----- shared state

struct LocalAdNetwork::AdState {
    enum class Phase { Idle, Loading, Loaded, Showing, Destroyed };

    AdState(AdFormat f, std::string unit, AdListener l, AdPosition p)
        : format(f), unitId(std::move(unit)), position(p), listener(std::move(l)) {}

    const AdFormat format;
    const std::string unitId;
    const AdPosition position;

    // Held while an event is delivered, so Destroy() waits for a delivery in progress.
    std::mutex listenerMutex;
    AdListener listener;

    // Guarded by the core's mutex.
    Phase phase = Phase::Idle;
    // Raised by each accepted Load and carried by that load's task, so a task can only complete
    // the load that queued it.
    uint64_t loadGeneration = 0;

    void Deliver(AdEvent event, const std::string& detail) {
        std::lock_guard lock(listenerMutex);
        if (listener) listener(event, detail);
    }
};

// The network owns the core and adverts hold it weakly, so an advert that outlives the network
// finds it gone instead of using freed state.
struct LocalAdNetwork::Core {
    struct Task {
        double due;
        uint64_t seq;
        std::function<void()> run;
    };
    // The standard heap keeps its greatest element in front, so ordering by "later" puts the
    // earliest task there. Equal times fall back to seq: two tasks due at 2.0 with seq 4 and 5 run
    // as 4, then 5.
    static bool Later(const Task& a, const Task& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }

    LocalAdSettings settings;
    TimeSource now;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<Task> tasks;  // a heap, earliest first
    uint64_t seq = 0;
    bool stop = false;
    // True while the worker runs a task outside the lock. That task has already left the heap, so
    // without this flag Idle() would report idle in the middle of a delivery.
    bool running = false;

    std::vector<HouseAdvert> houses;
    size_t nextHouse = 0;
    uint64_t nextShowId = 1;
    std::shared_ptr<AdState> fullScreen;
    Screen fullScreenInfo;
    std::shared_ptr<AdState> banner;
    Screen bannerInfo;

    // Caller holds `mutex`.
    void Schedule(double delay, std::function<void()> run) {
        tasks.push_back({now() + delay, seq++, std::move(run)});
        std::push_heap(tasks.begin(), tasks.end(), Later);
        // The worker may be sleeping towards a later task, so it has to look at the front of the
        // heap again.
        wake.notify_all();
    }
    // Banners and full-screen adverts draw from the same rotation. With three houses and nextHouse
    // at 4, the pick is index 1.
    HouseAdvert NextHouse() {
        if (houses.empty()) return {"Tarnix Games", "更多好玩的游戏", "", ""};
        HouseAdvert h = houses[nextHouse % houses.size()];
        ++nextHouse;
        return h;
    }
    // Tasks due in the future do not count: with a load due at 1.0 and the clock at 0.5, the queue
    // is idle.
    bool Idle() const { return stop || (!running && (tasks.empty() || tasks.front().due > now())); }
};

// ----- one advert object

class LocalAdNetwork::LocalAdvert final : public Advert {
public:
    LocalAdvert(std::weak_ptr<Core> core, std::shared_ptr<AdState> state)
        : core_(std::move(core)), state_(std::move(state)) {}

    AdFormat format() const override { return state_->format; }
    const std::string& unitId() const override { return state_->unitId; }

    void Load(const AdRequest&) override {
        auto core = core_.lock();
        if (!core) return Gone("load");
        std::lock_guard lock(core->mutex);
        using Phase = AdState::Phase;
        switch (state_->phase) {
            case Phase::Destroyed:
                LogError("local adverts: load of a destroyed advert '" + unitId() + "' ignored");
                return;
            case Phase::Loading:
            case Phase::Loaded:
            case Phase::Showing:
                LogInfo("local adverts: '" + unitId() + "' is already loading or loaded");
                return;
            case Phase::Idle:
                break;
        }
        state_->phase = Phase::Loading;
        const uint64_t generation = ++state_->loadGeneration;
        const bool fail = core->settings.failLoad;
        // A raw pointer is enough because the destructor joins the worker while the core still
        // exists; a shared_ptr here would make the core own itself through its own queue.
        Core* c = core.get();
        core->Schedule(core->settings.loadSeconds, [c, state = state_, generation, fail] {
            {
                std::lock_guard inner(c->mutex);
                if (state->phase != Phase::Loading || state->loadGeneration != generation) return;
                state->phase = fail ? Phase::Idle : Phase::Loaded;
            }
            // Delivered after the inner lock is gone, so the listener can call Load() or Show(),
            // which take the same mutex.
            if (fail) {
                state->Deliver(AdEvent::FailedToLoad, "no fill (the network is set to fail loads)");
            } else {
                state->Deliver(AdEvent::Loaded, "");
            }
        });
    }

    void Show() override {
        auto core = core_.lock();
        if (!core) return Gone("show");
        std::lock_guard lock(core->mutex);
        using Phase = AdState::Phase;
        // A banner stays Loaded while shown, so Hide() followed by Show() works without another
        // load. Showing the banner already on screen keeps its house and show id; a different
        // banner simply takes its place.
        if (state_->format == AdFormat::Banner) {
            if (state_->phase != Phase::Loaded) {
                LogInfo("local adverts: banner '" + unitId() + "' is not loaded; not shown");
                return;
            }
            if (core->banner != state_) {
                core->banner = state_;
                core->bannerInfo = {core->nextShowId++, AdFormat::Banner, core->NextHouse(), 0,
                                    state_->position};
            }
            return;
        }
        std::string refusal;
        if (state_->phase != Phase::Loaded) {
            refusal = "the advert is not loaded";
        } else if (core->fullScreen) {
            refusal = "another advert is on screen";
        }
        // A refusal leaves the phase alone, so an advert refused because another is up remains
        // Loaded and can be shown later. The listener hears of it from the worker, not from inside
        // Show().
        if (!refusal.empty()) {
            core->Schedule(
                0, [state = state_, refusal] { state->Deliver(AdEvent::FailedToShow, refusal); });
            return;
        }
        state_->phase = Phase::Showing;
        core->fullScreen = state_;
        core->fullScreenInfo = {core->nextShowId++, state_->format, core->NextHouse(),
                                core->settings.watchSeconds, AdPosition::Bottom};
        core->Schedule(0, [state = state_] { state->Deliver(AdEvent::Opening, ""); });
    }

    void Hide() override {
        auto core = core_.lock();
        if (!core) return;
        std::lock_guard lock(core->mutex);
        if (core->banner == state_) core->banner.reset();
    }

    // Takes the advert off the screen without a Closed event. Once it returns, tasks still queued
    // for this advert find no listener and deliver nothing.
    void Destroy() override {
        if (auto core = core_.lock()) {
            std::lock_guard lock(core->mutex);
            state_->phase = AdState::Phase::Destroyed;
            if (core->fullScreen == state_) core->fullScreen.reset();
            if (core->banner == state_) core->banner.reset();
        }
        // The core's mutex is released by now. Waiting here with it held would deadlock if the
        // delivery in progress were itself calling Load() or Show().
        std::lock_guard lock(state_->listenerMutex);
        state_->listener = nullptr;
    }

private:
    void Gone(const char* what) const {
        LogError(std::string("local adverts: ") + what + " after the network was shut down");
    }

    std::weak_ptr<Core> core_;
    std::shared_ptr<AdState> state_;
};

// ----- the network

LocalAdNetwork::LocalAdNetwork(LocalAdSettings settings, TimeSource now)
    : core_(std::make_shared<Core>()) {
    core_->settings = settings;
    // A clock passed in is read on the worker as well as on callers' threads, often with the
    // core's mutex held, so it must allow concurrent calls and must not call back into a method
    // that takes that mutex.
    if (now) {
        core_->now = std::move(now);
    } else {
        const auto start = std::chrono::steady_clock::now();
        core_->now = [start] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
    }
    // Started last, since Run() reads the clock and settings straight away.
    worker_ = std::thread([this] { Run(); });
}

// A task already running is allowed to finish. The lock has to be dropped before the join, because
// the worker needs it to see stop and leave its loop.
LocalAdNetwork::~LocalAdNetwork() {
    {
        std::lock_guard lock(core_->mutex);
        core_->stop = true;
        core_->tasks.clear();
        core_->wake.notify_all();
        core_->idle.notify_all();
    }
    worker_.join();
}

void LocalAdNetwork::Run() {
    Core& c = *core_;
    std::unique_lock lock(c.mutex);
    while (!c.stop) {
        if (c.tasks.empty()) {
            c.idle.notify_all();
            c.wake.wait(lock);
            continue;
        }
        const double wait = c.tasks.front().due - c.now();
        if (wait > 0) {
            c.idle.notify_all();
            // A clock of the caller's may jump; look again at least every 50 ms.
            c.wake.wait_for(lock, std::chrono::duration<double>(std::min(wait, 0.05)));
            continue;
        }
        // Moves the earliest task to the back of the vector, where it can be taken out cheaply.
        std::pop_heap(c.tasks.begin(), c.tasks.end(), Core::Later);
        Core::Task task = std::move(c.tasks.back());
        c.tasks.pop_back();
        c.running = true;
        // Tasks lock the core's mutex themselves and call listeners, so they must run without it.
        lock.unlock();
        task.run();
        lock.lock();
        c.running = false;
    }
    c.idle.notify_all();
}

// Not for use inside a listener: running stays true until that listener returns, so the wait could
// not end.
void LocalAdNetwork::WaitIdle() {
    std::unique_lock lock(core_->mutex);
    // Nothing due: the worker need not be woken (in the browser a wait on the main thread spins).
    if (core_->Idle()) return;
    // After a caller moves its own clock, this makes the worker read it now instead of at the end
    // of its current sleep.
    core_->wake.notify_all();
    core_->idle.wait(lock, [this] { return core_->Idle(); });
}

double LocalAdNetwork::Now() const {
    return core_->now();
}

// Returned without a lock because the settings are written only in the constructor, before the
// worker starts.
const LocalAdSettings& LocalAdNetwork::settings() const {
    return core_->settings;
}

void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
    if (!onComplete) return;
    std::lock_guard lock(core_->mutex);
    core_->Schedule(0, std::move(onComplete));
}

void LocalAdNetwork::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    LogInfo("local adverts: " + std::to_string(configuration.testDeviceIds.size()) +
            " test device id(s) set");
}

AdTestUnits LocalAdNetwork::PublicTestUnits() const {
    return {"local-test/banner", "local-test/interstitial", "local-test/rewarded",
            "local-test/native"};
}

// The state is shared with queued tasks and the screen slots, so dropping the returned advert
// without Destroy() neither stops its events nor takes it off the screen.
std::shared_ptr<Advert> LocalAdNetwork::Create(AdFormat format, std::string unitId,
                                               AdListener listener, AdPosition position) {
    auto state =
        std::make_shared<AdState>(format, std::move(unitId), std::move(listener), position);
    return std::make_shared<LocalAdvert>(core_, std::move(state));
}

std::shared_ptr<Advert> LocalAdNetwork::CreateRewarded(std::string unitId, AdListener listener) {
    return Create(AdFormat::Rewarded, std::move(unitId), std::move(listener), AdPosition::Bottom);
}

std::shared_ptr<Advert> LocalAdNetwork::CreateInterstitial(std::string unitId,
                                                           AdListener listener) {
    return Create(AdFormat::Interstitial, std::move(unitId), std::move(listener),
                  AdPosition::Bottom);
}

// The size is ignored; only the position reaches the Screen that Banner() returns.
std::shared_ptr<Advert> LocalAdNetwork::CreateBanner(std::string unitId, AdSize,
                                                     AdPosition position, AdListener listener) {
    return Create(AdFormat::Banner, std::move(unitId), std::move(listener), position);
}

void LocalAdNetwork::SetHouseAdverts(std::vector<HouseAdvert> adverts) {
    std::lock_guard lock(core_->mutex);
    core_->houses = std::move(adverts);
    core_->nextHouse = 0;
}

std::optional<LocalAdNetwork::Screen> LocalAdNetwork::FullScreen() const {
    std::lock_guard lock(core_->mutex);
    if (!core_->fullScreen) return std::nullopt;
    // The info is left in place after a show ends, so it means something only while fullScreen is
    // set.
    return core_->fullScreenInfo;
}

void LocalAdNetwork::ActOnFullScreen() {
    // Works on a copy, with no lock held when the handler runs, so the handler may call back into
    // the network.
    const std::optional<Screen> shown = FullScreen();
    if (!shown) return;
    if (!actionHandler_) {
        LogInfo("local adverts: call to action of '" + shown->house.name +
                "' with nothing to open");
        return;
    }
    actionHandler_(shown->house);
}

std::optional<LocalAdNetwork::Screen> LocalAdNetwork::Banner() const {
    std::lock_guard lock(core_->mutex);
    if (!core_->banner) return std::nullopt;
    return core_->bannerInfo;
}

void LocalAdNetwork::CloseFullScreen(bool watchedToEnd) {
    std::lock_guard lock(core_->mutex);
    std::shared_ptr<AdState> state = std::move(core_->fullScreen);
    core_->fullScreen.reset();
    if (!state) {
        LogInfo("local adverts: close asked with no advert on screen");
        return;
    }
    // Idle at once, so the advert can be loaded again even before Closed arrives.
    if (state->phase == AdState::Phase::Showing) state->phase = AdState::Phase::Idle;
    const bool earned = watchedToEnd && state->format == AdFormat::Rewarded;
    // One task delivers both events, which keeps the reward ahead of Closed. An interstitial
    // watched to the end gets Closed alone.
    core_->Schedule(0, [state, earned] {
        if (earned) state->Deliver(AdEvent::EarnedReward, "");
        state->Deliver(AdEvent::Closed, "");
    });
}

}  // namespace zorbel
