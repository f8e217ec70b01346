// The page in Debian's chromium, as a player meets it: first start, the privacy terms, the
// tutorial's greeting, the free first line, its first coins collected; then the page is
// reloaded and the progress is still there. A tab closed right after a tap keeps it; a second
// tab waits with a notice and takes the game over on request, and whichever tab is closed
// first, nothing is lost; the save goes out to a file and comes back; a tab hidden for an
// hour offers that hour once; with the server gone the page still starts, plays and saves, and
// a new version served later is taken at the next start. Screenshots go to OUT_DIR (look at
// them). Also measured and printed: load to first frame (cold and warm), the delay from a tap
// to the browser's storage, the storage syncs and the main thread's busy share while the game
// idles at 1440 x 900, the bytes sent (gzip) on a first and a repeat visit.
// With SERVICE (the local stand-in of the store's services), a last run checks that the
// game's update check goes through the browser's fetch and gets its answer.
// A saved state past the tutorial is made by the native program (ZORBEL, its --import) and put
// in the browser's storage as the page keeps it.
// Usage: node page-e2e.js SITE_DIR OUT_DIR [SERVICE [ZORBEL]]   (puppeteer-core on NODE_PATH)
'use strict';
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2]);
const out = path.resolve(process.argv[3]);
// The native builds' programs, by default those of build/release.
const nativeBuild = path.join(__dirname, '..', '..', 'build', 'release');
const service = process.argv[4] || path.join(nativeBuild, 'tests', 'sorvik_test_service');
const nativeProgram = process.argv[5] || path.join(nativeBuild, 'zorbel');
// Served by another static server (the archive's check), the page's hosting is what is tried:
// loading, offline starts, new versions; what does not hang on the server ran already.
const hostingOnly = !!process.env.ZORBEL_WEB_SERVER;
const server = path.join(__dirname, '..', '..', 'scripts', 'web', 'serve.js');
fs.rmSync(out, { recursive: true, force: true });
fs.mkdirSync(out, { recursive: true });

// Debian's chromium (or CHROMIUM). Its sandbox will not start as root, so only then is it off.
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
if (!fs.existsSync(chromium)) {
  console.log(`FAIL no browser at ${chromium} (package chromium, or set CHROMIUM)`);
  process.exit(1);
}
const browserArgs = (...more) => [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
                                   '--enable-unsafe-swiftshader', ...more];

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// Starts a program and resolves with it and the first output line matching `pattern`.
function startPrinting(program, args, pattern, env) {
  return new Promise((resolve, reject) => {
    const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'inherit'], env: { ...process.env, ...env } });
    let text = '';
    child.stdout.on('data', (d) => {
      text += String(d);
      const m = pattern.exec(text);
      if (m) resolve({ child, match: m });
    });
    child.on('exit', (code) => reject(new Error(`${program} ended (${code})`)));
  });
}

// ZORBEL_WEB_SERVER names another static server to serve the page with (a command taking the
// site and a port, printing the address), as the archive's check does; serve.js proxies too.
async function startServer(proxy, { root = site, port = 0 } = {}) {
  const other = !proxy && process.env.ZORBEL_WEB_SERVER;
  const command = other ? ['sh', ['-c', `exec ${other} "$0" "$1"`, root, String(port)]]
                        : [process.execPath, [server, root, String(port), ...(proxy ? [proxy] : [])]];
  const { child, match } = await startPrinting(command[0], command[1], /(http:\/\/127\.0\.0\.1:(\d+)\/)/);
  return { child, url: match[1], port: Number(match[2]) };
}

// The update check against the local service, seen from the page's own origin.
async function serviceRun() {
  const keys = { ZORBEL_CHECK_UPDATE_KEY: 'Zr7k2Qp9Lm4Tx8Vb', ZORBEL_ACTIVITY_KEY_TAG: 'q7Z' };
  const svc = await startPrinting(service, ['--force', '2', '--latest', '1.0.101'],
                                  /ZORBEL_CHECK_UPDATE_URL=(http:\/\/127\.0\.0\.1:\d+\/)(\S+)/, keys);
  const web = await startServer('sorvik=' + svc.match[1]);
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true,
    userDataDir: path.join(out, 'profile-service'), args: browserArgs(),
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 450, height: 800 });
    await page.evaluateOnNewDocument((env) => { window.zorbelEnvironment = env; },
                                     { ...keys, ZORBEL_CHECK_UPDATE_URL: web.url + svc.match[2] });
    await page.goto(web.url);
    // The game's log (its file in the data folder) tells the answer.
    const log = () => page.evaluate(() => {
      try { return Module.FS.readFile('/data/zorbel.log', { encoding: 'utf8' }); } catch (e) { return ''; }
    });
    const until = Date.now() + 15000;
    let text = '';
    while (Date.now() < until && !/code: \d+/.test(text)) {
      await sleep(200);
      text = await log();
    }
    const code = (/code: \d+/.exec(text) || ['no answer'])[0];
    if (!/code: 200/.test(code)) console.log(text);
    check(/code: 200/.test(code), `the update check is answered through fetch (${code})`);
    await sleep(1000);
    await page.screenshot({ path: path.join(out, '6-update-notice.png') });
  } finally {
    await browser.close();
    web.child.kill();
    svc.child.kill();
  }
}

// Game coordinates: the canvas shows the game's 450 x 800 portrait picture.
async function tap(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + (x / 450) * box.width, box.y + (y / 800) * box.height);
}

const saved = (page, key) => page.evaluate((k) => Module.ccall('zorbel_saved_value', 'string', ['string'], [k]), key);

async function waitSaved(page, key, want, ms = 5000) {
  const until = Date.now() + ms;
  let got;
  while (Date.now() < until) {
    got = await saved(page, key);
    if (want(got)) return got;
    await sleep(50);
  }
  return got;
}

// A tab of the game at `url`. With `intro`, waits for the intro to play and go (taking
// `introShot` while it plays); without, only for the first frame.
async function open(browser, url, { introShot, intro = true, firstFrame = true } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 450, height: 800 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (/^\[(error|warning)\]/.test(m.text())) console.log('  game: ' + m.text());
  });
  const bytes = { total: 0, missing: [] };
  page.on('response', async (r) => {
    // Only what comes over the network (the intro's blob: address is the page's own copy,
    // and what the service worker hands out never leaves the browser).
    if (!/^https?:/.test(r.url()) || r.fromServiceWorker()) return;
    if (r.status() >= 400) bytes.missing.push(`${r.status()} ${r.url()}`);
    const length = Number(r.headers()['content-length'] || 0);
    bytes.total += length;
  });
  await page.goto(url);
  const run = { page, errors, bytes, firstFrameMs: null, intro: null, introGone: false };
  if (!firstFrame) return run;
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.zorbelFirstFrameMs, { timeout: 30000 });
  run.firstFrameMs = await page.evaluate(() => Module.zorbelFirstFrameMs);
  if (!intro) return run;
  // Every start plays the intro in the page's own video over the canvas; a player waits for
  // its end, after which the game goes on below.
  run.intro = await page.waitForFunction(() => {
    const v = document.querySelector('video.zorbel-video');
    return v && v.currentTime > 0.5 && !v.paused ? v.getBoundingClientRect().toJSON() : null;
  }, { timeout: 10000 }).then((h) => h.jsonValue(), () => null);
  if (introShot) await page.screenshot({ path: introShot });
  run.introGone = await page.waitForFunction(() => !document.querySelector('video.zorbel-video'),
                                             { timeout: 10000 }).then(() => true, () => false);
  return run;
}

// The notice of a tab whose game plays in another tab: its text, or null while none shows.
const notice = (page) => page.evaluate(() => {
  const box = document.getElementById('elsewhere');
  return box && !box.hidden ? document.getElementById('elsewhere-text').textContent : null;
});
// (Polled by time: a tab in the background draws no frames to poll on.)
const waitNotice = (page) => page.waitForFunction(() => !document.getElementById('elsewhere').hidden,
                                                  { timeout: 10000, polling: 100 }).then(() => true, () => false);
const waitStarted = (page) => page.waitForFunction(() => typeof Module !== 'undefined' && Module.zorbelFirstFrameMs,
                                                   { timeout: 20000, polling: 100 });
// The player brings a tab to the front and presses its "Play here".
async function takeOver(page) {
  await page.bringToFront();
  await page.click('#elsewhere-take');
}

// Taps collect and waits until the coins are in the saved state; the amount after.
async function collect(page) {
  await page.bringToFront();
  const before = await saved(page, 'money');
  await tap(page, 327, 238);
  return waitSaved(page, 'money', (v) => v !== before);
}

// Everything the game saved so far is in the browser's storage.
const stored = (page) => page.evaluate(() => new Promise((resolve) => Module.zorbelStorage.saveNow(resolve)));

// The share of the main thread spent in tasks over `ms` of idling (the browser's own figures):
// `tasks` counts their length in time, which grows when the machine's other work holds the
// thread up; `cpu` counts the processor time the thread itself used.
async function mainThreadBusy(page, ms) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const before = (await session.send('Performance.getMetrics')).metrics;
  await sleep(ms);
  const after = (await session.send('Performance.getMetrics')).metrics;
  const value = (list, name) => list.find((m) => m.name === name).value;
  const spent = (name) => value(after, name) - value(before, name);
  const wall = spent('Timestamp');
  return { tasks: spent('TaskDuration') / wall, cpu: spent('ThreadTime') / wall };
}


// Chromium's own check of what installing the page as an app needs (manifest, icons, worker).
async function installabilityErrors(page) {
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  await session.detach();
  return installabilityErrors.map((e) => e.errorId);
}

// The page's own buttons in settings: save to a file (downloaded into `folder`) and load one.
async function openSettings(page) {
  await tap(page, 412, 28);
  await sleep(700);
  await tap(page, 100, 135);  // "More"
  await sleep(700);
}
async function exportSave(page, folder) {
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  const before = await page.evaluate(() => (Module.zorbelDownloads || []).length);
  await tap(page, 143, 665);
  await page.waitForFunction((n) => (Module.zorbelDownloads || []).length > n, { timeout: 5000 }, before);
  const { name } = await page.evaluate(() => Module.zorbelDownloads[Module.zorbelDownloads.length - 1]);
  const file = path.join(folder, name);
  for (const until = Date.now() + 5000; Date.now() < until && !fs.existsSync(file); await sleep(50));
  await session.detach();
  return file;
}
async function importSave(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), tap(page, 307, 665)]);
  await chooser.accept([file]);
}

// A tab hidden and shown again, as the browser tells the page (headless tabs are never hidden
// by themselves), with the device's clock moved by `seconds` while it is away.
async function hideFor(page, seconds) {
  await page.evaluate(() => {
    window.zorbelHidden = true;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await sleep(300);
  await page.evaluate((s) => {
    window.zorbelClockShift += s * 1000;
    window.zorbelHidden = false;
    document.dispatchEvent(new Event('visibilitychange'));
  }, seconds);
  await sleep(800);
}

// Puts a saved state with `values` in the browser's storage, as the page keeps its data
// folder there (one IndexedDB record a file), from a same-origin address that is not the game.
// Every tab of the game must be closed.
async function seedSavedState(browser, url, values) {
  const folder = fs.mkdtempSync(path.join(out, 'seed-'));
  const file = path.join(folder, 'seed.json');
  fs.writeFileSync(file, JSON.stringify({ format: 'zorbel-saved-state', version: 1, values }));
  const made = spawnSync(nativeProgram, ['--data-dir', folder, '--import', file], { encoding: 'utf8' });
  if (made.status !== 0) throw new Error(`the native program made no saved state: ${made.stderr}`);
  const bytes = fs.readFileSync(path.join(folder, 'zorbel.db')).toString('base64');
  const page = await browser.newPage();
  await page.goto(url + 'zorbel.webmanifest');
  await page.evaluate((b64) => new Promise((resolve, reject) => {
    const open = indexedDB.open('/data', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      const files = tx.objectStore('FILE_DATA');
      files.put({ timestamp: new Date(), mode: 0o40777 }, '/data');
      files.put({ timestamp: new Date(), mode: 0o100644, contents: Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)) },
                '/data/zorbel.db');
      files.delete('/data/zorbel.db-wal');
      // The page's own copy of changes it had not stored when it last closed is older.
      localStorage.removeItem('zorbel-unsynced');
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), bytes);
  await page.close();
}

(async () => {
  let { child, url, port } = await startServer();
  const profile = path.join(out, 'profile');
  const launch = () => puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: browserArgs('--window-size=450,800'),
  });
  let browser = await launch();
  // The device's clock as the page reads it, movable by the test; and a visibility the test sets.
  const clockAndVisibility = () => {
    window.zorbelClockShift = 0;
    const now = Date.now.bind(Date);
    Date.now = () => now() + window.zorbelClockShift;
    window.zorbelHidden = false;
    const real = (name) => Object.getOwnPropertyDescriptor(Document.prototype, name).get;
    const hidden = real('hidden');
    const state = real('visibilityState');
    Object.defineProperty(document, 'hidden', { get: () => window.zorbelHidden || hidden.call(document) });
    Object.defineProperty(document, 'visibilityState', {
      get: () => (window.zorbelHidden ? 'hidden' : state.call(document)),
    });
  };
  browser.on('targetcreated', async (target) => {
    const page = await target.page().catch(() => null);
    if (page) await page.evaluateOnNewDocument(clockAndVisibility).catch(() => {});
  });
  try {
    // First start: the privacy terms come first.
    let run = await open(browser, url, { introShot: path.join(out, '0-intro.png') });
    const { page } = run;
    const coldMs = run.firstFrameMs;
    const firstBytes = run.bytes;
    const box = await (await page.$('#canvas')).boundingBox();
    check(run.intro && Math.round(run.intro.width) === Math.round(box.width) &&
          Math.round(run.intro.height) === Math.round(box.height),
          `the intro plays in the page's video over the canvas (${JSON.stringify(run.intro)})`);
    check(run.introGone, 'the intro ends by itself and its video goes');
    check(await page.evaluate(() => crossOriginIsolated), 'the page is cross-origin isolated (threads work)');
    await sleep(1500);
    await page.screenshot({ path: path.join(out, '1-first-start.png') });
    check((await saved(page, 'showPrivacy')) === '', 'the terms are not yet accepted');

    await tap(page, 308, 662);  // "agree"
    check((await waitSaved(page, 'showPrivacy', (v) => v === '1')) === '1', 'the terms are accepted');
    await sleep(800);
    await page.screenshot({ path: path.join(out, '2-tutorial-greeting.png') });

    // The tutorial's greeting, two dialogs: a tap anywhere goes on.
    await tap(page, 225, 620);
    await sleep(600);
    await tap(page, 225, 620);
    check((await waitSaved(page, 'guideIndex', (v) => Number(v) >= 2)) === '2', 'the greeting is read');

    // The first line is free: its buy button.
    await sleep(600);
    await tap(page, 333, 372);  // below the bulk-buy toggle
    check((await waitSaved(page, 'f0u0', (v) => v === '1')) === '1', 'the first line is bought');
    await sleep(2000);
    await page.screenshot({ path: path.join(out, '3-first-line.png') });
    await tap(page, 225, 620);  // the dialog at the first coins
    check((await waitSaved(page, 'guideIndex', (v) => Number(v) >= 4)) === '4', 'the first coins are shown');

    // Coins pile up; collect them.
    await sleep(5000);
    const syncsBefore = await page.evaluate(() => Module.zorbelStorage.syncs);
    const tapped = await page.evaluate(() => performance.now());
    const coins = Number(await collect(page));
    check(coins > 0, `the coins are collected (${coins})`);
    await page.waitForFunction((n) => Module.zorbelStorage.syncs > n, { timeout: 5000 }, syncsBefore);
    const storage = await page.evaluate(() => Module.zorbelStorage);
    console.log(`collect tapped to the browser's storage: ${(storage.lastSyncAt - tapped).toFixed(0)} ms ` +
                `(the sync itself ${storage.lastSyncMs.toFixed(1)} ms)`);
    await page.screenshot({ path: path.join(out, '4-collected.png') });

    // The page as a web app: a worker keeps its files, and chromium finds it installable.
    check(await page.evaluate(() => navigator.serviceWorker.ready.then((r) => !!r.active)),
          'the service worker is active after the first visit');
    const installErrors = await installabilityErrors(page);
    check(installErrors.length === 0, `chromium finds the page installable (${installErrors.join(', ') || 'no errors'})`);
    check(firstBytes.missing.length === 0, `every file the page asks for is there (${firstBytes.missing.join(', ')})`);

    // Idling in a large window: once the collected coins have landed, nothing is touched for
    // ten seconds (a shorter window swings with whatever else the machine runs; longer runs
    // are bench/page_figures.js's).
    await page.setViewport({ width: 1440, height: 900 });
    await sleep(3000);
    const idleSeconds = 10;
    const idleBefore = await page.evaluate(() => ({ frames: Module.zorbelFrames, ...Module.zorbelStorage }));
    const busy = await mainThreadBusy(page, idleSeconds * 1000);
    const idleAfter = await page.evaluate(() => ({ frames: Module.zorbelFrames, ...Module.zorbelStorage }));
    const rate = (idleAfter.frames - idleBefore.frames) / idleSeconds;
    const perMinute = (n) => (60 * n / idleSeconds).toFixed(1);
    console.log(`main thread busy while idling at 1440x900: ${(100 * busy.tasks).toFixed(1)} % in tasks, ` +
                `${(100 * busy.cpu).toFixed(1)} % of its processor time (over ${idleSeconds} s)`);
    console.log(`storage while idling: ${perMinute(idleAfter.syncs - idleBefore.syncs)} syncs a minute ` +
                `for ${perMinute(idleAfter.writes - idleBefore.writes)} saved values a minute`);
    check(rate >= 25 && rate <= 35, `the game runs 30 frames a second (${rate.toFixed(1)})`);
    check(idleAfter.syncs - idleBefore.syncs <= 1, `idling sends the storage little (${idleAfter.syncs - idleBefore.syncs} syncs in ${idleSeconds} s)`);
    console.log(`bytes sent for the page on a first visit (gzip): ${firstBytes.total}`);
    check(run.errors.length === 0, `no script errors (${run.errors.join('; ')})`);

    // The browser window changes: the canvas keeps the game's shape, as large as it fits,
    // and its pixels, the game's window and the picture the game draws follow.
    for (const [vw, vh, w, h] of [[700, 900, 506, 900], [1000, 600, 337, 600], [450, 800, 450, 800]]) {
      await page.setViewport({ width: vw, height: vh });
      const sizes = () => page.evaluate(() => {
        const c = Module.canvas;
        const r = c.getBoundingClientRect();
        return `${c.width}x${c.height} shown ${Math.round(r.width)}x${Math.round(r.height)} drawn ` +
               `${Module.zorbelCanvas.image.width}x${Module.zorbelCanvas.image.height}`;
      });
      const want = `${w}x${h} shown ${w}x${h} drawn ${w}x${h}`;
      let got = '';
      for (const until = Date.now() + 3000; Date.now() < until && got !== want; await sleep(100)) got = await sizes();
      check(got === want, `a ${vw}x${vh} browser window: canvas ${got} (want ${want})`);
      await sleep(300);
      await page.screenshot({ path: path.join(out, `4-window-${vw}x${vh}.png`) });
    }
    const log = await page.evaluate(() => Module.FS.readFile('/data/zorbel.log', { encoding: 'utf8' }));
    check(/window resized to 337x600/.test(log), 'the game is told of the new window size');

    // A reload: the progress is read back from the browser's storage, and the page's files
    // come from the worker (nothing but a look for a new version goes over the network).
    await page.close();
    run = await open(browser, url);
    await sleep(1500);
    await run.page.screenshot({ path: path.join(out, '5-after-reload.png') });
    console.log(`load to first frame: ${coldMs.toFixed(0)} ms on a first visit, ${run.firstFrameMs.toFixed(0)} ms on a repeat visit`);
    console.log(`bytes sent for the page on a repeat visit (gzip): ${run.bytes.total}`);
    check(run.bytes.total < 50 * 1024, `a repeat visit transfers almost nothing (${run.bytes.total} bytes)`);
    check((await saved(run.page, 'showPrivacy')) === '1', 'after a reload the terms stay accepted');
    check((await saved(run.page, 'f0u0')) === '1', 'after a reload the first line is still bought');
    check(Number(await saved(run.page, 'money')) >= coins, `after a reload the coins are kept (${await saved(run.page, 'money')})`);

    // From here on a state past the tutorial (the menu is open): a desktop's save, as if
    // brought over, with a line that earns.
    await run.page.close();
    await seedSavedState(browser, url, { showPrivacy: 1, guideIndex: 21, money: '1.00K', f0u0: 3, systemLanguage: 'English' });
    let a = await open(browser, url + '?no-intro', { intro: false });
    check((await saved(a.page, 'guideIndex')) === '21', 'a saved state past the tutorial is in the browser storage');

    if (!hostingOnly) {
      // A tab closed right after a tap: the tap's coins are kept (the page saves as it goes away).
      await sleep(2500);
      const justCollected = await collect(a.page);
      await a.page.close();
      a = await open(browser, url + '?no-intro', { intro: false });
      check((await saved(a.page, 'money')) === justCollected,
            `a tab closed right after collecting keeps the coins (${justCollected}, after: ${await saved(a.page, 'money')})`);

      // Two tabs: the second waits with a notice and does not start its game.
      let b = await open(browser, url + '?no-intro', { firstFrame: false });
      check(await waitNotice(b.page), `a second tab says the game is open elsewhere ("${await notice(b.page)}")`);
      check(!(await b.page.evaluate(() => Module.calledRun)), 'the second tab has not started its game');
      await b.page.screenshot({ path: path.join(out, '7-open-elsewhere.png') });
      // Progress in the first tab, then the second takes over: the first stops and says so, the
      // second plays on what the first saved.
      await sleep(1500);
      const inA = await collect(a.page);
      await takeOver(b.page);
      check(await waitNotice(a.page), 'the first tab stops and shows the notice when the second takes over');
      await waitStarted(b.page);
      await sleep(500);
      check((await saved(b.page, 'money')) === inA, `the tab that took over plays on the progress of the first (${inA})`);
      const framesStopped = await a.page.evaluate(() => Module.zorbelFrames);
      // Progress in the second tab; then the playing tab is closed first.
      await sleep(2000);
      const inB = await collect(b.page);
      check(inB !== inA, `the second tab plays (${inA} -> ${inB})`);
      check((await a.page.evaluate(() => Module.zorbelFrames)) === framesStopped, 'the stopped tab runs no frame');
      await b.page.close();
      // The first tab takes the game back (it starts again, on the second one's progress).
      await takeOver(a.page);
      await waitStarted(a.page);
      await sleep(500);
      check((await saved(a.page, 'money')) === inB,
            `progress made in the second tab survives it being closed first (${inB}, got ${await saved(a.page, 'money')})`);
      // The other order: a third tab takes over, the stopped one is closed first.
      let c = await open(browser, url + '?no-intro', { firstFrame: false });
      check(await waitNotice(c.page), 'a third tab shows the notice');
      await takeOver(c.page);
      await waitStarted(c.page);
      check(await waitNotice(a.page), 'the playing tab hands over again');
      await a.page.close();
      await sleep(2000);
      const inC = await collect(c.page);
      await c.page.close();
      a = await open(browser, url + '?no-intro', { intro: false });
      check((await saved(a.page, 'money')) === inC, `progress made after the other tab was closed survives (${inC})`);
      check(!(await notice(a.page)), 'with every other tab closed the game starts at once');

      // The save to a file and back: exported, played on, imported: as exported.
      await sleep(1000);
      await openSettings(a.page);
      await a.page.screenshot({ path: path.join(out, '8-settings-save-buttons.png') });
      const downloads = path.join(out, 'downloads');
      fs.mkdirSync(downloads, { recursive: true });
      const exported = await exportSave(a.page, downloads);
      const exportedJson = JSON.parse(fs.readFileSync(exported, 'utf8'));
      check(exportedJson.format === 'zorbel-saved-state' && exportedJson.values.money === await saved(a.page, 'money'),
            `"Save to file" downloads the saved state (${path.basename(exported)}, money ${exportedJson.values.money})`);
      await sleep(600);
      await tap(a.page, 398, 100);  // "More settings" closed, then the settings
      await sleep(600);
      await tap(a.page, 398, 100);
      await sleep(600);
      await sleep(1500);
      check((await collect(a.page)) !== exportedJson.values.money, 'played on after the export');
      // A damaged file first: refused, said so, nothing changed.
      const damaged = path.join(downloads, 'damaged.json');
      fs.writeFileSync(damaged, fs.readFileSync(exported, 'utf8').slice(0, 60));
      const beforeDamaged = await saved(a.page, 'money');
      await openSettings(a.page);
      await importSave(a.page, damaged);
      await sleep(500);
      await a.page.screenshot({ path: path.join(out, '9-damaged-file-refused.png') });
      const refusedLog = await a.page.evaluate(() => Module.FS.readFile('/data/zorbel.log', { encoding: 'utf8' }));
      check(/the picked file was refused/.test(refusedLog) && (await saved(a.page, 'money')) === beforeDamaged,
            'a damaged file is refused with a message and changes nothing');
      // The good file: the page starts again on the exported state, the replaced one kept.
      const navigated = a.page.waitForNavigation({ timeout: 15000 });
      await importSave(a.page, exported);
      await navigated;
      await waitStarted(a.page);
      await sleep(500);
      check((await saved(a.page, 'money')) === exportedJson.values.money,
            `after loading the file the state is back as exported (money ${await saved(a.page, 'money')})`);
      const kept = await a.page.evaluate(() => Module.FS.readdir('/data').filter((f) => f.startsWith('zorbel.db.before-import-')));
      check(kept.length === 1, `the state it replaced is kept beside the store (${kept.join(', ')})`);

      // A tab hidden for an hour: the hour comes back as offline earnings, once.
      await hideFor(a.page, 3600);
      await a.page.screenshot({ path: path.join(out, '10-back-after-an-hour.png') });
      const offered = await saved(a.page, 'offlineRewardTime');
      check(Number(offered) >= 3000 && Number(offered) <= 3002,
            `an hour hidden is offered as offline time (${offered} s past the first ten minutes)`);
      await hideFor(a.page, 5);
      check((await saved(a.page, 'offlineRewardTime')) === offered, `and offered once (${await saved(a.page, 'offlineRewardTime')})`);
      check(a.errors.length === 0, `no script errors in the tabs (${a.errors.join('; ')})`);
      await a.page.close();
    } else {
      await a.page.close();
    }

    // Offline: the server is gone, the page still starts, plays and saves.
    child.kill();
    await sleep(300);
    run = await open(browser, url + '?no-intro', { intro: false });
    await sleep(1000);
    check(run.firstFrameMs > 0, 'with the server gone the page still starts');
    check((await saved(run.page, 'showPrivacy')) === '1', 'with the server gone the saved state is there');
    await run.page.screenshot({ path: path.join(out, '11-offline.png') });
    if (!hostingOnly) {
      // The hour's earnings are still on offer: taken, stored, and there at the next start.
      const beforeOffline = await saved(run.page, 'money');
      await tap(run.page, 102, 537);
      const offlinePlayed = await waitSaved(run.page, 'money', (v) => v !== beforeOffline);
      await stored(run.page);
      await run.page.close();
      run = await open(browser, url + '?no-intro', { intro: false });
      check(offlinePlayed !== beforeOffline && (await saved(run.page, 'money')) === offlinePlayed,
            `with the server gone the game plays and saves (${beforeOffline} -> ${offlinePlayed})`);
    }
    await run.page.close();

    // A new version served later: taken at the next start after the one that found it.
    const next = path.join(out, 'site-next');
    fs.cpSync(site, next, { recursive: true });
    fs.writeFileSync(path.join(next, 'index.html'),
                     fs.readFileSync(path.join(next, 'index.html'), 'utf8').replace('<title>', '<meta name="zorbel-e2e" content="next">\n<title>'));
    fs.writeFileSync(path.join(next, 'sw.js'),
                     fs.readFileSync(path.join(next, 'sw.js'), 'utf8').replace(/const version = '([^']*)'/, "const version = '$1-next'"));
    ({ child } = await startServer(null, { root: next, port }));
    run = await open(browser, url + '?no-intro', { intro: false });
    const isNext = (p) => p.evaluate(() => !!document.querySelector('meta[name="zorbel-e2e"]'));
    check(!(await isNext(run.page)), 'the start that finds a new version still runs the one it has');
    const fetched = await run.page.waitForFunction(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.waiting);
    }, { timeout: 20000, polling: 200 }).then(() => true, () => false);
    check(fetched, 'the new version is fetched in the background');
    await run.page.close();
    run = await open(browser, url + '?no-intro', { intro: false });
    check(await isNext(run.page), 'the next start runs the new version');
    check((await saved(run.page, 'showPrivacy')) === '1', 'and the saved state is still there');

    // A browser restart, too.
    await browser.close();
    browser = await launch();
    run = await open(browser, url);
    check(run.intro && run.introGone, 'after a browser restart the intro plays again, then goes');
    check((await saved(run.page, 'f0u0')) === '3', 'after a browser restart the line is still at its level');
    check(run.errors.length === 0, `no script errors after the restart (${run.errors.join('; ')})`);
    if (hostingOnly) {
      console.log('skipped: the update check through fetch (served by another server)');
    } else if (fs.existsSync(service)) {
      await serviceRun();
    } else {
      console.log(`FAIL no local service at ${service} (make web-test builds it)`);
      failures++;
    }
  } catch (e) {
    console.log('FAIL ' + (e.stack || e));
    failures++;
  } finally {
    await browser.close();
    child.kill();
  }
  console.log(failures ? `${failures} check(s) failed` : 'all checks passed');
  process.exit(failures ? 1 : 0);
})();
