// The browser build played by touch in headless Chromium at a phone's size (scripts/web-test.sh runs it).
// Controls are found by their names through the page's rw_web_control and tapped with real touch events,
// so the taps go the way a finger's do: browser, SDL finger events, the game's event system.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {chromium} = require('playwright-core');

const args = Object.fromEntries(process.argv.slice(2).map((a) => a.replace(/^--/, '').split(/=(.*)/s).slice(0, 2)));
const url = args.url;
const out = args.out;
const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

const results = [];
function check(name, ok, detail) {
  results.push({name, ok});
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ' (' + detail + ')' : ''}`);
}

async function launch() {
  const flags = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', '--autoplay-policy=user-gesture-required', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
  // The driver's own default lets pages play sound unasked; a phone's browser does not.
  return chromium.launch({executablePath: process.env.CHROMIUM, headless: true, args: flags,
    ignoreDefaultArgs: ['--autoplay-policy=no-user-gesture-required']});
}

async function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The control's rectangle in page CSS pixels, or null when it is not shown.
async function control(page, name) {
  return page.evaluate((n) => {
    if (!window.Module || !Module.calledRun) return null;
    const text = Module.ccall('rw_web_control', 'string', ['string'], [n]);
    if (!text) return null;
    const [x, y, w, h] = text.split(' ').map(Number);
    const canvas = Module.canvas.getBoundingClientRect();
    return {x: canvas.left + x, y: canvas.top + y, w, h};
  }, name);
}

async function waitFor(page, what, predicate, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await predicate();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(100);
  }
}

async function waitForControl(page, name, timeoutMs) {
  return waitFor(page, name, () => control(page, name), timeoutMs);
}

async function tap(page, name) {
  const rect = await waitForControl(page, name);
  await page.touchscreen.tap(rect.x + rect.w / 2, rect.y + rect.h / 2);
}

// Taps `name` until `done` holds (a button may still be waiting for its screen to open).
async function tapUntil(page, name, what, done, tries = 20) {
  for (let i = 0; i < tries; i++) {
    await tap(page, name);
    for (let j = 0; j < 10; j++) {
      await sleep(100);
      if (await done()) return;
    }
  }
  throw new Error(`tapping ${name} never led to ${what}`);
}

async function shot(page, name) {
  const file = path.join(out, name);
  await page.screenshot({path: file});
  console.log('     screenshot ' + file);
}

// The tab hidden as when the player switches apps: the game saves, and the save is copied to IndexedDB.
async function hideAndPersist(page) {
  const before = await page.evaluate(() => Module.rwPersisted);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await waitFor(page, 'the save to reach IndexedDB',
      () => page.evaluate((b) => Module.rwPersisted > b && Module.rwPersistIdle(), before));
}

async function show(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', {value: 'visible', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

async function savedKey(page, key) {
  return page.evaluate((k) => {
    const text = Module.FS.readFile('/persist/SaveFile.json', {encoding: 'utf8'});
    const entry = JSON.parse(text)[k];
    return entry ? entry.value : null;
  }, key);
}

async function startGame(page) {
  await tapUntil(page, 'Start Button', 'the battle', () => control(page, 'UpgradesTab'), 60);
}

async function runTest() {
  const browser = await launch();
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const errors = [];
  const log = fs.createWriteStream(path.join(out, 'console.log'));
  page.on('pageerror', (e) => {
    errors.push(String(e));
    log.write('[pageerror] ' + e + '\n');
  });
  page.on('console', (m) => {
    log.write(`[${m.type()}] ${m.text()}\n`);
    if (m.type() === 'error') errors.push(m.text());
  });
  try {
    // A notched phone: 47 CSS pixels of status bar and notch above, 34 of gesture bar below.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 47, bottom: 34, left: 0, right: 0}});
    await page.goto(url);
    await waitFor(page, 'the first frame', () => page.evaluate(() => window.Module && Module.rwFrames > 0), 60000);
    const canvas = await page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return {top: r.top, bottom: r.bottom, w: r.width, h: r.height, pw: Module.canvas.width, ph: Module.canvas.height};
    });
    check('the game draws inside the safe area', canvas.top === 47 && canvas.bottom === 844 - 34,
        `${canvas.top}..${canvas.bottom}`);
    check('the canvas is drawn at device pixels', canvas.pw === canvas.w * 3 && canvas.ph === canvas.h * 3,
        `${canvas.pw}x${canvas.ph} for ${canvas.w}x${canvas.h} CSS px`);

    await waitForControl(page, 'Accept', 60000);
    await shot(page, '1-terms.png');
    await tapUntil(page, 'Accept', 'the terms closing', async () => !(await control(page, 'Accept')));
    const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check('sound runs after the first tap', sound === 'running', String(sound));
    await startGame(page);
    await shot(page, '2-battle.png');

    // Coins come from the battle; the first attack level is bought as soon as they suffice.
    await tapUntil(page, 'UpgradesTab', 'the upgrade panel', () => control(page, 'AttackBuyButton'));
    let level = 1;
    for (let i = 0; i < 30 && level < 2; i++) {
      await tap(page, 'AttackBuyButton');
      await hideAndPersist(page);
      level = await savedKey(page, 'upgradesData1');
      await show(page);
      if (level < 2) await sleep(1000);
    }
    await shot(page, '3-bought.png');
    check('an attack level was bought by touch and saved', level >= 2, `level ${level}`);

    // A finger dragged up the upgrade list scrolls it.
    const before = await control(page, 'AttackBuyButton');
    const x = 100;
    const from = before.y + before.h / 2;
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y: from}]});
    for (let i = 1; i <= 10; i++) {
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{x, y: from - 15 * i}]});
      await sleep(30);
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await sleep(300);
    const after = await control(page, 'AttackBuyButton');
    check('a drag scrolls the upgrade list', !after || after.y < before.y - 50,
        after ? `moved ${(before.y - after.y).toFixed(0)} px` : 'scrolled out of view');

    // The back gesture closes the open menu first, as the device back key does.
    await page.goBack();
    await waitFor(page, 'the menu to close on back', async () => !(await control(page, 'AttackBuyButton')), 5000)
        .then(() => check('the back gesture closes the open menu', true))
        .catch(() => check('the back gesture closes the open menu', false));
    check('the page stays on the game after back', page.url().startsWith(url));

    // The thumb moving over the page never scrolls it.
    await page.touchscreen.tap(195, 400);
    const scrolled = await page.evaluate(() => window.scrollY + document.documentElement.scrollTop);
    check('the page does not scroll', scrolled === 0);

    await page.reload();
    await waitForControl(page, 'Start Button', 60000);
    check('the terms are not asked again after a reload', !(await control(page, 'Accept')));
    await startGame(page);
    // Back after a few seconds away: the away reward is shown first, and claimed.
    const away = await waitFor(page, 'the away reward', () => control(page, 'Away Claim'), 10000).catch(() => null);
    check('coming back shows the away reward', Boolean(away));
    if (away) {
      await shot(page, '4-away-reward.png');
      await tapUntil(page, 'Away Claim', 'the away reward closing', async () => !(await control(page, 'Away Claim')));
    }
    await tapUntil(page, 'UpgradesTab', 'the upgrade panel', () => control(page, 'AttackBuyButton'));
    await shot(page, '5-after-reload.png');
    // Saving again writes what was loaded: a new game would have written level 1 back.
    await hideAndPersist(page);
    const kept = await savedKey(page, 'upgradesData1');
    check('the purchase is kept across a reload', kept >= level, `level ${kept}`);

    // Holding the buy button buys level after level while the coins last: the battle earns the coins for
    // two more first.
    await show(page);
    await sleep(12000);
    const buy = await control(page, 'AttackBuyButton');
    const hold = await context.newCDPSession(page);
    const point = {x: buy.x + buy.w / 2, y: buy.y + buy.h / 2};
    await hold.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
    await sleep(3000);
    await hold.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await shot(page, '6-held.png');
    await hideAndPersist(page);
    const held = await savedKey(page, 'upgradesData1');
    check('holding the buy button buys more than one level', held >= kept + 2, `level ${kept} to ${held}`);

    // Installed once, the game starts with no network at all.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    const offline = await waitForControl(page, 'Start Button', 60000).catch(() => null);
    check('the game starts offline after the first visit', Boolean(offline));
    await shot(page, '7-offline.png');
    await context.setOffline(false);
    check('the page logged no errors', errors.length === 0, errors.slice(0, 3).join(' | '));
  } catch (e) {
    check('the test ran to its end', false, e.message);
    await shot(page, 'failure.png').catch(() => {});
  } finally {
    await browser.close();
  }
}

function sizes(dir) {
  const rows = [];
  let total = 0;
  let totalGz = 0;
  for (const file of ['index.html', 'ringward.js', 'ringward.wasm', 'ringward.data']) {
    const bytes = fs.readFileSync(path.join(dir, file));
    const gz = zlib.gzipSync(bytes, {level: 9}).length;
    total += bytes.length;
    totalGz += gz;
    rows.push(`${file.padEnd(16)} ${String(bytes.length).padStart(10)} B  ${String(gz).padStart(10)} B gzip`);
  }
  rows.push(`${'all'.padEnd(16)} ${String(total).padStart(10)} B  ${String(totalGz).padStart(10)} B gzip`);
  return rows;
}

async function runBench() {
  for (const row of sizes(args.web)) console.log(row);
  const browser = await launch();
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  try {
    await page.goto(url);
    await waitFor(page, 'the first frame', () => page.evaluate(() => window.Module && Module.rwFrames > 0), 60000);
    const first = await page.evaluate(() => Module.rwFirstFrame);
    console.log(`first drawn frame  ${first.toFixed(0)} ms after navigation`);
    if (await control(page, 'Accept')) {
      await tapUntil(page, 'Accept', 'the terms closing', async () => !(await control(page, 'Accept')));
    }
    await startGame(page);
    // Full load: the battle running with its waves for a while before the count starts.
    await sleep(5000);
    const [frames0, t0] = await page.evaluate(() => [Module.rwFrames, performance.now()]);
    await sleep(10000);
    const [frames1, t1] = await page.evaluate(() => [Module.rwFrames, performance.now()]);
    console.log(`battle frame rate  ${((frames1 - frames0) * 1000 / (t1 - t0)).toFixed(1)} fps over 10 s`);
    await shot(page, 'bench-battle.png');
  } finally {
    await browser.close();
  }
}

(async () => {
  if (args.mode === 'bench') {
    await runBench();
    return;
  }
  await runTest();
  const failed = results.filter((r) => !r.ok).length;
  console.log(`web: ${results.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
