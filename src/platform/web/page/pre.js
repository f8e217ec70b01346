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
  if (!query.has('window')) {
    // The game's portrait shape at the screen's sharpness, as tall as the window allows.
    const ratio = Math.min(window.devicePixelRatio || 1, 2);
    const height = Math.max(320, Math.round(window.innerHeight * ratio));
    args.push('--window', Math.round(height * 9 / 16) + 'x' + height);
  }
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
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
  Module.onRuntimeInitialized = () => {
    document.body.classList.add('running');
  };
  // A tab hidden or closed: whatever is still in memory goes to the storage now.
  const flush = () => { if (Module.calledRun) FS.syncfs(false, () => {}); };
  document.addEventListener('visibilitychange', () => { if (document.hidden) flush(); });
  window.addEventListener('pagehide', flush);
}
