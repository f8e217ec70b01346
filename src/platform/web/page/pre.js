// The page's side of the game: command line from the address, the saved state on the
// browser's storage (IDBFS at /data, loaded before the program starts), the loading bar.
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
  // The canvas: as large as the browser window allows, in the screen's own pixels (at most two
  // a CSS pixel). Its shape follows the window's between the game's portrait (9:16) and the
  // tallest shape the game lays out whole (9:19.5), so a tall phone is filled from top to
  // bottom; beyond those it is letterboxed (or keeps the window the address names). Its place
  // and size are whole device pixels, so neither the picture nor the intro's video laid over it
  // falls between pixels. The game's window follows it every frame (web/PageWindow), as a
  // resized desktop window.
  const named = /^(\d+)x(\d+)$/.exec(query.get('window') || '');
  const shape = named ? { width: Number(named[1]), height: Number(named[2]) } : null;
  const portrait = 16 / 9;
  const tallest = 19.5 / 9;
  const fit = () => {
    const device = window.devicePixelRatio || 1;
    const snap = (v) => Math.floor(v * device) / device;
    const iw = window.innerWidth;
    const ih = window.innerHeight;
    let width = iw;
    let height = ih;
    if (shape) {
      const scale = Math.min(iw / shape.width, ih / shape.height);
      width = shape.width * scale;
      height = shape.height * scale;
    } else if (ih > iw * tallest) {
      height = iw * tallest;
    } else if (ih < iw * portrait) {
      width = ih / portrait;
    }
    const css = { width: Math.max(1, snap(width)), height: Math.max(1, snap(height)) };
    css.left = snap((iw - css.width) / 2);
    css.top = snap((ih - css.height) / 2);
    const ratio = Math.min(device, 2);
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
    const place = [now.css.left, now.css.top, now.css.width, now.css.height].map((v) => v + 'px');
    if (style.left !== place[0] || style.top !== place[1] || style.width !== place[2] || style.height !== place[3]) {
      [style.left, style.top, style.width, style.height] = place;
    }
    if (!document.body.classList.contains('running')) document.body.classList.add('running');
    return named ? null : now;
  };
  // Sound: the browser lets the page's audio start only from a gesture that counts as the
  // user's activation (a touch's end, a click, a key; a touch's start does not). SDL asks for
  // it once, on the first touchstart or mousedown, which on a touch-only phone never starts
  // it: every such gesture asks again while it is not running.
  const resumeAudio = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume().catch(() => {});
  };
  for (const type of ['pointerup', 'touchend', 'click', 'keydown']) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  }
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);
  Module.setStatus = (text) => {
    const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    const bar = document.getElementById('progress');
    if (bar && m) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + '%';
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // Settings the program reads from its environment, given by the page's host (tests).
    if (window.zorbelEnvironment) Object.assign(ENV, window.zorbelEnvironment);
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('zorbel-storage');
    FS.syncfs(true, (err) => {
      if (err) console.error('zorbel: the saved state cannot be read from the browser storage: ' + err);
      removeRunDependency('zorbel-storage');
    });
  });
  // A tab hidden or closed: whatever is still in memory goes to the storage now.
  const flush = () => { if (Module.calledRun) FS.syncfs(false, () => {}); };
  document.addEventListener('visibilitychange', () => { if (document.hidden) flush(); });
  window.addEventListener('pagehide', flush);
}
