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
