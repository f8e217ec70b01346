// The page in Debian's chromium, as a player meets it: first start, the privacy terms, the
// tutorial's greeting, the free first line, its first coins collected; then the page is
// reloaded and the progress is still there. Screenshots go to OUT_DIR (look at them).
// Also measured and printed: load to first frame, the delay from a write to the browser's
// storage, the main thread's busy share while the game idles, the bytes sent (gzip).
// With SERVICE (the local stand-in of the store's services), a last run checks that the
// game's update check goes through the browser's fetch and gets its answer.
// Usage: node page-e2e.js SITE_DIR OUT_DIR [SERVICE]   (puppeteer-core on NODE_PATH)
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2]);
const out = path.resolve(process.argv[3]);
const service = process.argv[4];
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
async function startServer(proxy) {
  const other = !proxy && process.env.ZORBEL_WEB_SERVER;
  const command = other ? ['sh', ['-c', `exec ${other} "$0" 0`, site]]
                        : [process.execPath, [server, site, '0', ...(proxy ? [proxy] : [])]];
  const { child, match } = await startPrinting(command[0], command[1], /(http:\/\/127\.0\.0\.1:\d+\/)/);
  return { child, url: match[1] };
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

async function open(browser, url, introShot) {
  const page = await browser.newPage();
  await page.setViewport({ width: 450, height: 800 });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => {
    if (/^\[(error|warning)\]/.test(m.text())) console.log('  game: ' + m.text());
  });
  const bytes = { total: 0 };
  page.on('response', async (r) => {
    // Only what comes over the network (the intro's blob: address is the page's own copy).
    if (!/^https?:/.test(r.url())) return;
    const length = Number(r.headers()['content-length'] || 0);
    bytes.total += length;
  });
  await page.goto(url);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.zorbelFirstFrameMs, { timeout: 30000 });
  const firstFrameMs = await page.evaluate(() => Module.zorbelFirstFrameMs);
  // Every start plays the intro in the page's own video over the canvas; a player waits for
  // its end, after which the game goes on below.
  const intro = await page.waitForFunction(() => {
    const v = document.querySelector('video.zorbel-video');
    return v && v.currentTime > 0.5 && !v.paused ? v.getBoundingClientRect().toJSON() : null;
  }, { timeout: 10000 }).then((h) => h.jsonValue(), () => null);
  if (introShot) await page.screenshot({ path: introShot });
  const introGone = await page.waitForFunction(() => !document.querySelector('video.zorbel-video'),
                                               { timeout: 10000 }).then(() => true, () => false);
  return { page, errors, bytes, firstFrameMs, intro, introGone };
}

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

(async () => {
  const { child, url } = await startServer();
  const profile = path.join(out, 'profile');
  const launch = () => puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: browserArgs('--window-size=450,800'),
  });
  let browser = await launch();
  try {
    // First start: the privacy terms come first.
    let run = await open(browser, url, path.join(out, '0-intro.png'));
    const { page } = run;
    console.log(`load to first frame: ${run.firstFrameMs.toFixed(0)} ms`);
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
    await tap(page, 327, 238);
    const money = await waitSaved(page, 'money', (v) => v !== '' && v !== '0.00');
    check(money !== '' && money !== '0.00', `the coins are collected (${money})`);
    await page.waitForFunction((n) => Module.zorbelStorage.syncs > n, { timeout: 5000 }, syncsBefore);
    const stored = await page.evaluate(() => Module.zorbelStorage);
    console.log(`collect tapped to the browser's storage: ${(stored.lastSyncAt - tapped).toFixed(0)} ms ` +
                `(the sync itself ${stored.lastSyncMs.toFixed(1)} ms)`);
    await page.screenshot({ path: path.join(out, '4-collected.png') });

    // Idling: once the collected coins have landed, nothing is touched for ten seconds (a
    // shorter window swings with whatever else the machine runs).
    await sleep(3000);
    const idleSeconds = 10;
    const framesBefore = await page.evaluate(() => Module.zorbelFrames);
    const busy = await mainThreadBusy(page, idleSeconds * 1000);
    const rate = (await page.evaluate(() => Module.zorbelFrames) - framesBefore) / idleSeconds;
    console.log(`main thread busy while idling: ${(100 * busy.tasks).toFixed(1)} % in tasks, ` +
                `${(100 * busy.cpu).toFixed(1)} % of its processor time (over ${idleSeconds} s)`);
    check(rate >= 25 && rate <= 35, `the game runs 30 frames a second (${rate.toFixed(1)})`);
    console.log(`bytes sent for the page (gzip): ${run.bytes.total}`);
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

    // A reload: the progress is read back from the browser's storage.
    await page.close();
    run = await open(browser, url);
    await sleep(1500);
    await run.page.screenshot({ path: path.join(out, '5-after-reload.png') });
    check((await saved(run.page, 'showPrivacy')) === '1', 'after a reload the terms stay accepted');
    check((await saved(run.page, 'f0u0')) === '1', 'after a reload the first line is still bought');
    const moneyAfter = Number(await saved(run.page, 'money'));
    check(moneyAfter >= Number(money), `after a reload the coins are kept (${moneyAfter})`);

    // A browser restart, too.
    await browser.close();
    browser = await launch();
    run = await open(browser, url);
    check(run.intro && run.introGone, 'after a browser restart the intro plays again, then goes');
    check((await saved(run.page, 'f0u0')) === '1', 'after a browser restart the first line is still bought');
    check(run.errors.length === 0, `no script errors after the restart (${run.errors.join('; ')})`);
    if (service && fs.existsSync(service)) {
      await serviceRun();
    } else {
      console.log('skipped: the update check through fetch (no local service built)');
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
