// The page at the shapes phones and desktops give, played with a real pointer where things are
// drawn (the game tells where: zorbel_drawn_rect): a touch phone held upright (390 x 844, three
// device pixels a CSS pixel) and turned sideways (844 x 390), and a mouse in a 1440 x 900
// window. The phone's first start is played with the browser's rule that sound starts only from
// the user's activation; the played runs start from a saved state made by the native program
// (`--import`), put in the browser's storage before the page opens (seedSavedState).
'use strict';
const path = require('path');
const puppeteer = require('puppeteer-core');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(fn, ms = 5000) {
  const end = Date.now() + ms;
  let value;
  while (Date.now() < end) {
    value = await fn();
    if (value) return value;
    await sleep(50);
  }
  return value;
}

// Runs `fn(...args)` in the page without counting as the user's activation (puppeteer's own
// evaluate does count, and would let the sound start without a touch).
async function quietly(page, fn, ...args) {
  const session = page.zorbelSession || (page.zorbelSession = await page.createCDPSession());
  const { result, exceptionDetails } = await session.send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`, awaitPromise: true, returnByValue: true, userGesture: false,
  });
  if (exceptionDetails) throw new Error(exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text);
  return result.value;
}

const saved = (page, key) => quietly(page, (k) => Module.ccall('zorbel_saved_value', 'string', ['string'], [k]), key);
const waitSaved = (page, key, want) => until(async () => (await saved(page, key)) === want);

// Where the object is drawn, in CSS pixels of the page; null when it is not drawn.
async function drawn(page, object) {
  return quietly(page, (p) => {
    const text = Module.ccall('zorbel_drawn_rect', 'string', ['string'], [p]);
    if (!text) return null;
    const [x, y, w, h, active] = text.split(' ').map(Number);
    const c = Module.canvas;
    const box = c.getBoundingClientRect();
    const sx = box.width / c.width;
    const sy = box.height / c.height;
    return { x: box.x + x * sx, y: box.y + y * sy, w: w * sx, h: h * sy, active: active === 1 };
  }, object);
}
const shown = async (page, object) => !!(await drawn(page, object) || {}).active;

async function centre(page, object) {
  const r = await until(async () => {
    const d = await drawn(page, object);
    return d && d.active ? d : null;
  });
  if (!r) throw new Error(`${object} is not on screen`);
  return { x: r.x + r.w / 2, y: r.y + r.h / 2 };
}

async function tapOn(page, object, touch) {
  const c = await centre(page, object);
  if (touch) await page.touchscreen.tap(c.x, c.y);
  else await page.mouse.click(c.x, c.y);
}

// A finger (or the mouse) pressed where `from` is drawn, slid to where `to` is, released.
async function dragBetween(page, from, to, touch) {
  const a = await centre(page, from);
  const b = await centre(page, to);
  const steps = Math.max(1, Math.ceil(Math.hypot(b.x - a.x, b.y - a.y) / 8));
  if (touch) await page.touchscreen.touchStart(a.x, a.y);
  else {
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
  }
  for (let i = 1; i <= steps; i++) {
    const x = a.x + ((b.x - a.x) * i) / steps;
    const y = a.y + ((b.y - a.y) * i) / steps;
    if (touch) await page.touchscreen.touchMove(x, y);
    else await page.mouse.move(x, y);
    await sleep(16);
  }
  if (touch) await page.touchscreen.touchEnd();
  else await page.mouse.up();
}

const started = (page) => until(() => quietly(page, () => typeof Module !== 'undefined' && !!Module.zorbelFirstFrameMs), 30000);

const farmRow = (n) => `UIRootCanvas/FactoryPanel/Root/List/Viewport/Content/Unit${n}`;

module.exports = async function shapesRun({ url, out, chromium, browserArgs, seedSavedState, check }) {
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: path.join(out, 'profile-shapes'),
    // As on phones: a page's sound starts only from the user's activation.
    args: browserArgs('--autoplay-policy=document-user-activation-required'),
  });
  const open = async (viewport, address, values) => {
    if (values) await seedSavedState(browser, url, values);
    const page = await browser.newPage();
    await page.setViewport(viewport);
    await page.goto(address);
    await started(page);
    return page;
  };
  const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const sideways = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
  const desktop = { width: 1440, height: 900 };
  try {
    // A first start on a phone held upright, by touch only.
    let page = await open(phone, url);
    const video = await until(() => quietly(page, () => {
      const v = document.querySelector('video.zorbel-video');
      return v && v.currentTime > 0.3 ? v.getBoundingClientRect().toJSON() : null;
    }), 10000);
    const box = await quietly(page, () => Module.canvas.getBoundingClientRect().toJSON());
    const onPixels = (r) => r && [r.left, r.top, r.right, r.bottom].every((v) => Math.abs(v * 3 - Math.round(v * 3)) < 1e-3);
    check(box.height === 844 && box.width === 390, `a 390x844 phone: the canvas fills it (${box.width}x${box.height})`);
    check(onPixels(video) && onPixels(box) && video.top <= box.top && video.bottom >= box.bottom,
          `the intro's video lies on whole device pixels over the canvas (${JSON.stringify(video)})`);
    await page.screenshot({ path: path.join(out, 'shapes-phone-intro.png') });
    const audio = () => quietly(page, () => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    const before = await audio();
    check(!(await quietly(page, () => navigator.userActivation.hasBeenActive)), 'before the first touch the page has no user activation');
    await tapOn(page, 'SorvikManager/UIRoot', true);  // a touch ends the intro
    const after = await until(async () => ((await audio()) === 'running' ? 'running' : ''), 3000) || await audio();
    check(before !== 'running' && after === 'running', `one touch tap starts the sound (${before}, then ${after})`);
    await until(() => quietly(page, () => !document.querySelector('video.zorbel-video')), 5000);
    await sleep(1500);  // the terms' dialog comes in
    await tapOn(page, 'AppCanvas/PrivacyUI/Root/Bg/OkBtn', true);
    check(await waitSaved(page, 'showPrivacy', '1'), 'on the phone the terms are accepted by a touch');
    await tapOn(page, 'UIRootCanvas/GuidePanel/DialogRoot/DialogBtn', true);
    await waitSaved(page, 'guideIndex', '1');
    await tapOn(page, 'UIRootCanvas/GuidePanel/DialogRoot/DialogBtn', true);
    await waitSaved(page, 'guideIndex', '2');
    await sleep(500);  // the hand moves to its button
    await page.screenshot({ path: path.join(out, 'shapes-phone-hand.png') });
    await tapOn(page, 'UIRootCanvas/GuidePanel/HandRoot/BtnRoot/GuideBtn', true);
    check(await waitSaved(page, 'f0u0', '1'), "on the phone the tutorial's hand is pressed by a touch");
    await page.close();

    // A reload at the step of the first upgrade, with the coins for it: the button's copy lies
    // exactly over its row's button, before and after.
    const step6 = { showPrivacy: 1, guideIndex: 6, systemLanguage: 'English', f0u0: 1, money: '134.40' };
    page = await open(phone, url + '?no-intro', step6);
    for (const when of ['at the start', 'after a reload']) {
      const copy = 'UIRootCanvas/GuidePanel/HandRoot/BtnRoot/GuideBtn';
      await until(() => shown(page, copy));
      await sleep(500);
      const a = await drawn(page, copy);
      const b = await drawn(page, `${farmRow(0)}/Open/UpgradeBtn`);
      const same = a && b && ['x', 'y', 'w', 'h'].every((k) => Math.abs(a[k] - b[k]) <= 1);
      check(same, `${when} at step 6 the button's copy lies over its row (${JSON.stringify(a)} ${JSON.stringify(b)})`);
      if (when === 'at the start') {
        await page.screenshot({ path: path.join(out, 'shapes-phone-step6.png') });
        await page.reload();
        await started(page);
      }
    }
    await page.close();

    // Played on: ten chicken lines, the tutorial over. A phone turned sideways by touch, then a
    // desktop window with the mouse: the menu's screens from their icons, the list dragged.
    const played = { showPrivacy: 1, guideIndex: 21, systemLanguage: 'English', f0umax: 10, maxFactoryIndex: 1,
                     factory1index: 1, money: '100.00T' };
    for (let n = 0; n < 10; n++) played['f0u' + n] = 1;
    const seed = played;
    for (const [name, viewport, touch] of [['sideways', sideways, true], ['desktop', desktop, false]]) {
      page = await open(viewport, url + '?no-intro', seed);
      const where = `${viewport.width}x${viewport.height} ${touch ? 'by touch' : 'with the mouse'}`;
      await until(() => shown(page, 'UIRootCanvas/FactoryPanel/Root/Tabs/ChickenTab'), 10000);
      await sleep(300);
      await tapOn(page, 'UIRootCanvas/FactoryPanel/Root/Tabs/ChickenTab', touch);
      for (const [icon, screen] of [['TopBar/SettingBtn', 'SettingPanel'], ['TopBar/Menu/ShopBtn', 'ShopPanel'],
                                    ['TopBar/Menu/ScienceBtn', 'SciencePanel']]) {
        await sleep(300);
        await tapOn(page, `UIRootCanvas/MainPanel/Root/${icon}`, touch);
        const opened = await until(() => shown(page, `UIRootCanvas/${screen}/Root`));
        if (opened && screen === 'ShopPanel') await page.screenshot({ path: path.join(out, `shapes-${name}-shop.png`) });
        await sleep(300);
        if (opened) await tapOn(page, `UIRootCanvas/${screen}/Root/Bg/CloseBtn`, touch);
        const closed = await until(async () => !(await shown(page, `UIRootCanvas/${screen}/Root`)));
        check(opened && closed, `${where}: the ${screen} opens from its icon and closes`);
      }
      for (const [from, to] of [[3, 0], [6, 3], [9, 6]]) {
        await dragBetween(page, farmRow(from), farmRow(to), touch);
        await sleep(200);
      }
      await page.screenshot({ path: path.join(out, `shapes-${name}-list.png`) });
      const untouched = (await saved(page, 'f0u3')) === '1' && (await saved(page, 'f0u9')) === '1';
      await tapOn(page, `${farmRow(9)}/Open/UpgradeBtn`, touch);
      check(untouched && await waitSaved(page, 'f0u9', '2'), `${where}: the list is dragged to its tenth row, which is upgraded`);
      await page.close();
    }
  } catch (e) {
    check(false, e.stack || String(e));
  } finally {
    await browser.close();
  }
};
