// The page's costs, for one or more builds of it side by side in the same run (say the page
// of main and of a branch): load to first frame on a first and a repeat visit, the bytes sent
// (gzip) on each, and while the game idles at 1440 x 900 the storage syncs a minute and the
// main thread's busy share. Bytes are those of the bodies (a 304 has none). Each build gets a fresh browser profile and plays the first
// tutorial steps (terms, greeting, the free line) before it idles.
// A site may name the server that serves it, SITE_DIR=SERVER_JS (an older scripts/web/serve.js,
// say); by default it is this tree's.
// Usage: NODE_PATH=build/web-node/node_modules node bench/page_figures.js SITE_DIR[=SERVER_JS]... [--idle SECONDS]
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const server = path.join(__dirname, '..', 'scripts', 'web', 'serve.js');
const args = process.argv.slice(2);
const idleAt = args.indexOf('--idle');
const idleSeconds = idleAt >= 0 ? Number(args.splice(idleAt, 2)[1]) : 30;
const sites = args.map((s) => s.split('=')).map(([site, by]) => ({ site: path.resolve(site), by: by ? path.resolve(by) : server }));
if (!sites.length) {
  console.error('usage: node bench/page_figures.js SITE_DIR[=SERVER_JS]... [--idle SECONDS]');
  process.exit(2);
}
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function serve({ site, by }) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [by, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
    child.stdout.on('data', (d) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(d));
      if (m) resolve({ child, url: m[1] });
    });
    child.on('exit', (code) => reject(new Error(`serve.js ended (${code})`)));
  });
}

async function visit(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 450, height: 800 });
  let bytes = 0;
  page.on('response', (r) => {
    if (/^https?:/.test(r.url()) && !r.fromServiceWorker()) bytes += Number(r.headers()['content-length'] || 0);
  });
  await page.goto(url);
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.zorbelFirstFrameMs, { timeout: 30000 });
  const firstFrameMs = await page.evaluate(() => Module.zorbelFirstFrameMs);
  await page.waitForFunction(() => !document.querySelector('video.zorbel-video'), { timeout: 15000 }).catch(() => {});
  return { page, firstFrameMs, bytes: () => bytes };
}

async function tap(page, x, y) {
  const box = await (await page.$('#canvas')).boundingBox();
  await page.mouse.click(box.x + (x / 450) * box.width, box.y + (y / 800) * box.height);
}

async function figures(site) {
  const { child, url } = await serve(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorbel-figures-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--enable-unsafe-swiftshader'],
  });
  try {
    const first = await visit(browser, url);
    // The first steps of play: the terms, the greeting's two dialogs, the free line (its button
    // where older builds drew it, then where it is now: only the one the tutorial points at
    // takes the tap), its dialog.
    for (const [x, y, ms] of [[308, 662, 1200], [225, 620, 700], [225, 620, 900], [333, 333, 600], [333, 372, 2200], [225, 620, 1000]]) {
      await tap(first.page, x, y);
      await sleep(ms);
    }
    await sleep(3000);  // the service worker, where there is one, takes the page's files
    await first.page.setViewport({ width: 1440, height: 900 });
    await sleep(25000);  // past the syncs that follow the last touch
    const session = await first.page.createCDPSession();
    await session.send('Performance.enable');
    const metrics = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const syncs = () => first.page.evaluate(() => (Module.zorbelStorage ? Module.zorbelStorage.syncs : 0));
    const before = { m: await metrics(), syncs: await syncs() };
    await sleep(idleSeconds * 1000);
    const after = { m: await metrics(), syncs: await syncs() };
    const wall = after.m.Timestamp - before.m.Timestamp;
    const result = {
      firstVisitMs: first.firstFrameMs, firstVisitBytes: first.bytes(),
      idleSyncsPerMinute: (60 * (after.syncs - before.syncs)) / wall,
      idleTaskShare: (after.m.TaskDuration - before.m.TaskDuration) / wall,
      idleCpuShare: (after.m.ThreadTime - before.m.ThreadTime) / wall,
    };
    await first.page.close();
    const repeat = await visit(browser, url);
    result.repeatVisitMs = repeat.firstFrameMs;
    result.repeatVisitBytes = repeat.bytes();
    await repeat.page.close();
    return result;
  } finally {
    await browser.close();
    child.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

(async () => {
  const rows = [];
  for (const site of sites) rows.push([site, await figures(site)]);
  console.log(`idle measured over ${idleSeconds} s at 1440x900 (main thread: time in tasks / its processor time)`);
  for (const [{ site, by }, r] of rows) {
    console.log(`${site} (served by ${by}):\n  first frame: ${r.firstVisitMs.toFixed(0)} ms first visit, ${r.repeatVisitMs.toFixed(0)} ms repeat visit\n` +
                `  bytes sent: ${r.firstVisitBytes} first visit, ${r.repeatVisitBytes} repeat visit\n` +
                `  idle: ${r.idleSyncsPerMinute.toFixed(1)} storage syncs a minute, main thread ` +
                `${(100 * r.idleTaskShare).toFixed(1)} % / ${(100 * r.idleCpuShare).toFixed(1)} %`);
  }
})().catch((e) => {
  console.error(e.stack || e);
  process.exit(1);
});
