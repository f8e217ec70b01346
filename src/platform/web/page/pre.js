// The page's side of the game: command line from the address, the saved state on the
// browser's storage (IDBFS at /data, loaded before the program starts) and when it is sent
// there, one tab playing at a time, the loading bar.
if (typeof window !== 'undefined' && typeof document !== 'undefined') {
  // "?window=450x800&no-intro" becomes "--window 450x800 --no-intro".
  const args = [];
  const query = new URLSearchParams(window.location.search);
  for (const [name, value] of query) {
    if (!/^[a-z][a-z-]*$/.test(name)) continue;
    args.push('--' + name);
    if (value !== '') args.push(value);
  }
  if (!query.has('data-dir')) args.push('--data-dir', '/data');
  // The canvas: the game's portrait shape (or the window the address names) as large as the
  // browser window allows, in the screen's own pixels (at most two a CSS pixel). The game's
  // window follows it every frame (web/PageWindow), as a resized desktop window.
  const named = /^(\d+)x(\d+)$/.exec(query.get('window') || '');
  const shape = named ? { width: Number(named[1]), height: Number(named[2]) } : { width: 9, height: 16 };
  const fit = () => {
    const scale = Math.min(window.innerWidth / shape.width, window.innerHeight / shape.height);
    const css = { width: Math.max(1, Math.floor(shape.width * scale)), height: Math.max(1, Math.floor(shape.height * scale)) };
    const ratio = Math.min(window.devicePixelRatio || 1, 2);
    return { css, width: Math.max(180, Math.round(css.width * ratio)), height: Math.max(320, Math.round(css.height * ratio)) };
  };
  if (!named) {
    const first = fit();
    args.push('--window', first.width + 'x' + first.height);
  }
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
  // Asked once a frame, after the game's window exists (the canvas has no size of the page's
  // before: the window takes the size it is given). Null: the address fixed the size.
  let fitted = null;  // worked out again after the browser window changes
  window.addEventListener('resize', () => { fitted = null; });
  Module.zorbelPageSize = () => {
    const now = fitted || (fitted = fit());
    const style = Module.canvas.style;
    if (style.width !== now.css.width + 'px' || style.height !== now.css.height + 'px') {
      style.width = now.css.width + 'px';
      style.height = now.css.height + 'px';
    }
    if (!document.body.classList.contains('running')) document.body.classList.add('running');
    return named ? null : now;
  };
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);
  Module.setStatus = (text) => {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    const bar = document.getElementById('progress');
    if (bar && m) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
  };

  // Sending the saved state to the browser's storage. A sync copies every changed file of
  // /data whole into IndexedDB, in one transaction, so it is done only after a change: a few
  // seconds after the player's last touch, and while only the farms' every-second ticks
  // write, at most every `idleMs`. Hidden, closed or handed over, the page saves at once
  // (web/FrameScheduler runs the game's last frame first). The storage layer (web/
  // BrowserStorage) reports every write with changed() and folds the store's log into its
  // file before each sync. Counts and times are kept for the end-to-end test.
  const storage = Module.zorbelStorage = { syncs: 0, writes: 0, copies: 0, lastSyncMs: 0, lastSyncAt: 0 };
  const touchMs = 2000;   // a change that follows a touch is sent this long after the last one
  const playMs = 5000;    // a change this soon after a touch is the player's
  const idleMs = 20000;
  let changedAt = 0;   // the first change not yet sent; 0: none
  let touchedAt = -1e9;
  let syncing = false;
  let timer = 0;
  let waiting = [];    // called once everything changed so far is stored
  let handedOver = false;  // the game went to another tab: this one stores nothing more
  for (const type of ['pointerdown', 'keydown', 'touchstart']) {
    window.addEventListener(type, () => {
      touchedAt = performance.now();
      if (changedAt) schedule();
    }, { capture: true, passive: true });
  }
  function schedule() {
    if (syncing || !changedAt) return;
    const now = performance.now();
    // Changes that follow the player's touches are sent soon after the last one; the ticks'
    // alone wait for the idle span.
    let due = changedAt + idleMs;
    if (changedAt - touchedAt < playMs) due = Math.min(due, Math.max(changedAt, touchedAt) + touchMs);
    clearTimeout(timer);
    timer = setTimeout(sync, Math.max(0, due - now));
  }
  function sync() {
    clearTimeout(timer);
    timer = 0;
    if (syncing) return;
    if (!changedAt || handedOver) {
      const done = waiting;
      waiting = [];
      done.forEach((f) => f());
      return;
    }
    changedAt = 0;
    syncing = true;
    const started = performance.now();
    const done = waiting;
    waiting = [];
    Module._zorbel_storage_before_sync();
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) {
        console.error('zorbel: saving to the browser storage failed (tried again shortly): ' + err);
        if (!changedAt) changedAt = performance.now() - idleMs + touchMs;
      } else {
        storage.syncs++;
        storage.lastSyncMs = performance.now() - started;
        storage.lastSyncAt = performance.now();
        if (copyAt >= 0 && started >= copyAt) dropCopy();
      }
      // Changes made during the sync wait for the next one, and so do those who asked for
      // them to be stored.
      if (changedAt) {
        waiting = done.concat(waiting);
        if (waiting.length) sync(); else schedule();
      } else {
        done.forEach((f) => f());
        if (waiting.length) sync();
      }
    });
  }
  storage.changed = () => {
    storage.writes++;
    if (changedAt) return;
    changedAt = performance.now();
    schedule();
  };
  // Sends what changed now; `done` (if given) once it is stored.
  storage.saveNow = (done) => {
    if (done) waiting.push(done);
    if (!syncing) sync();
  };
  // The copy of the state in localStorage (see web/BrowserStorage), kept when the page goes
  // away with changes that a sync has not stored yet, and dropped by the first sync after.
  const copyKey = 'zorbel-unsynced';
  let copyAt = -1;  // when the copy in localStorage was made (0: by an earlier page); -1: none
  storage.keepCopy = (text) => {
    try {
      localStorage.setItem(copyKey, text);
      copyAt = performance.now();
      storage.copies++;
    } catch (e) {
      console.warn('zorbel: no copy of the unsaved changes could be kept: ' + e);
    }
  };
  storage.takeCopy = () => {
    try {
      const text = localStorage.getItem(copyKey);
      if (text) copyAt = 0;
      return text;
    } catch (e) {
      return null;
    }
  };
  function dropCopy() {
    copyAt = -1;
    try { localStorage.removeItem(copyKey); } catch (e) {}
  }
  // Hidden or closed: the copy if anything is unsent, then the sync.
  storage.goingAway = () => {
    if (!Module.calledRun || handedOver) return;
    if (changedAt || syncing) Module._zorbel_storage_keep_copy();
    storage.saveNow();
  };
  window.addEventListener('pagehide', storage.goingAway);

  // One tab plays. The tab that holds the lock "zorbel-game" runs the game; another one shows
  // a notice and, on the player's word, asks for it: the playing tab stops its game, saves,
  // shows the same notice and lets the lock go, and only then does the new tab read the saved
  // state and start. A tab whose game was stopped is reloaded to play again (its copy of the
  // state is old). Closing any tab loses nothing: the one that plays saves as it goes.
  const lockName = 'zorbel-game';
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('zorbel-game') : null;
  const language = (navigator.language || 'en').toLowerCase();
  const words = /^zh-(tw|hk|mo|hant)/.test(language)
    ? { elsewhere: 'Zorbel 已在另一個分頁中開啟。', take: '在這裡玩' }
    : /^zh/.test(language)
      ? { elsewhere: 'Zorbel 已在另一个标签页中打开。', take: '在这里玩' }
      : { elsewhere: 'Zorbel is open in another tab.', take: 'Play here' };
  function showElsewhere(onTake) {
    const box = document.getElementById('elsewhere');
    document.getElementById('elsewhere-text').textContent = words.elsewhere;
    const button = document.getElementById('elsewhere-take');
    button.textContent = words.take;
    button.onclick = () => {
      button.disabled = true;
      onTake();
    };
    button.disabled = false;
    document.body.classList.add('elsewhere');
    box.hidden = false;
  }
  function hideElsewhere() {
    document.body.classList.remove('elsewhere');
    document.getElementById('elsewhere').hidden = true;
  }
  // Resolved when the tab gives the game up.
  let release = null;
  function hold(start) {
    return (lock) => {
      if (!lock) return false;
      hideElsewhere();
      start();
      return new Promise((resolve) => { release = resolve; });
    };
  }
  if (channel) {
    channel.onmessage = (event) => {
      if (event.data !== 'take' || !release) return;
      // Another tab takes the game: no frame runs here any more, whatever changed is saved,
      // then the lock goes to the tab that asked.
      Module.zorbelStopped = true;
      try { if (Module.SDL2 && Module.SDL2.audioContext) Module.SDL2.audioContext.suspend(); } catch (e) {}
      document.querySelectorAll('video').forEach((v) => v.pause());
      const done = release;
      release = null;
      const letGo = () => {
        handedOver = true;
        showElsewhere(() => {
          sessionStorage.setItem('zorbel-take', '1');
          location.reload();
        });
        done();
      };
      if (Module.calledRun) storage.saveNow(letGo); else letGo();
    };
  }
  // `start` once this tab holds the lock (at once when no other tab plays).
  function playHere(start) {
    if (!navigator.locks) {
      start();
      return;
    }
    const take = () => {
      if (channel) channel.postMessage('take');
      navigator.locks.request(lockName, hold(start));
    };
    if (sessionStorage.getItem('zorbel-take')) {
      sessionStorage.removeItem('zorbel-take');
      take();
      return;
    }
    navigator.locks.request(lockName, { ifAvailable: true }, hold(start)).then((held) => {
      if (held === false) showElsewhere(take);
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // Settings the program reads from its environment, given by the page's host (tests).
    if (window.zorbelEnvironment) Object.assign(ENV, window.zorbelEnvironment);
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('zorbel-storage');
    // The saved state is read only once this tab plays: what another tab saved is in it.
    playHere(() => {
      FS.syncfs(true, (err) => {
        if (err) console.error('zorbel: the saved state cannot be read from the browser storage: ' + err);
        // Handed to another tab while loading: this one never starts.
        if (!handedOver) removeRunDependency('zorbel-storage');
      });
    });
  });
}
