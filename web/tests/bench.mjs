// The web edition's budgets, measured on a local server in headless Chromium with a cold
// cache (a new profile per visit), run by make bench:
//  - first-visit transfer: the bytes the server sent (compressed as a static host sends
//    them) for the page and for everything the service worker keeps, until it is ready;
//  - the start button answering: from navigation to the chooser open after a click on
//    开始练习 the moment the page is ready;
//  - key event to next paint: Event Timing entries of every keydown while a lesson is
//    typed (the API reports events of 16 ms and more; the others took less);
//  - the same on a slow phone: a phone's screen and touch (a portrait phone's descriptor,
//    3 device pixels per CSS pixel), the processor throttled four times, the letters
//    coming as a phone's keyboard sends them (a keydown with code 229, then the text):
//    Event Timing entries of their keydowns and input events, the worse of each pair.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { cpus, loadavg } from 'node:os';
import { KnownDevices } from 'puppeteer-core';
import { launch } from './browsers.mjs';
import { ROOT, SITE } from './env.mjs';
import { serve } from '../tools/serve.mjs';

const VISITS = 5;
const MIN_KEYS = 200;

function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// Counts the bytes of every response body the server sends.
async function countingServer() {
  const server = await serve(SITE, 0, { mounts: { '/test/': join(import.meta.dirname, 'bench') } });
  const counter = { bytes: 0, files: 0 };
  server.on('request', (req, res) => {
    const write = res.end.bind(res);
    res.end = (chunk, ...rest) => {
      if (chunk) { counter.bytes += chunk.length; counter.files += 1; }
      return write(chunk, ...rest);
    };
  });
  return { server, counter, url: `http://127.0.0.1:${server.address().port}/` };
}

async function visit(url, counter) {
  const browser = await launch('chromium');
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      new MutationObserver((_, observer) => {
        if (document.body?.dataset.ready !== '1') return;
        observer.disconnect();
        globalThis.readyAt = performance.now();
        const chooser = document.getElementById('chooser');
        new MutationObserver(() => { if (chooser.open) globalThis.answeredAt ??= performance.now(); })
          .observe(chooser, { attributes: true });
        document.getElementById('ImgStart').click();
      }).observe(document, { subtree: true, attributes: true, childList: true });
    });
    counter.bytes = 0;
    counter.files = 0;
    await page.goto(url);
    await page.waitForFunction(() => globalThis.answeredAt !== undefined, { timeout: 20000 });
    const [readyAt, answeredAt] = await page.evaluate(() => [globalThis.readyAt, globalThis.answeredAt]);
    const pageBytes = counter.bytes, pageFiles = counter.files;
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
    });
    await new Promise((r) => setTimeout(r, 500));
    return { readyAt, answeredAt, pageBytes, pageFiles, allBytes: counter.bytes, allFiles: counter.files };
  } finally {
    await browser.close();
  }
}

// Types the words the page presents, from lesson 10 on, until `keys` keys went down; the
// keydowns' Event Timing durations (16 ms and more; the others count as below 16).
async function keystrokes(url, { keys = MIN_KEYS + 20, bare = false, extraArgs = [] } = {}) {
  const browser = await launch('chromium', { extraArgs });
  try {
    const page = await browser.newPage();
    await page.goto(bare ? `${url}test/bare.html` : url);
    await page.waitForSelector(bare ? '#txtInput' : 'body[data-ready="1"]');
    await page.evaluate(() => {
      globalThis.keyEntries = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) if (e.name === 'keydown') globalThis.keyEntries.push(e.duration);
      }).observe({ type: 'event', durationThreshold: 16, buffered: true });
      globalThis.keydowns = 0;
      document.getElementById('txtInput').addEventListener('keydown', () => { globalThis.keydowns += 1; });
    });
    let typed = 0, lesson = 10;
    while (typed < keys) {
      if (bare) {
        await page.focus('#txtInput');
        await page.keyboard.type('a', { delay: 25 });
        typed += 1;
        continue;
      }
      if (await page.$eval('#msgbox', (d) => d.open)) await page.keyboard.press('Enter');
      if (await page.$eval('#txtInput', (e) => e.disabled)) {
        await page.click('#ImgStart');
        await page.waitForSelector('#chooser[open]');
        await page.click(`#chooser .lessons li:nth-child(${lesson++}) button`);
        await page.waitForFunction(() => document.getElementById('lblianxi').textContent !== '');
      }
      const shown = await page.$eval('#lblianxi', (e) => e.textContent);
      await page.keyboard.type(shown, { delay: 25 });
      typed += shown.length;
      await new Promise((r) => setTimeout(r, 25));
    }
    await new Promise((r) => setTimeout(r, 300));
    const { slow, keydowns } = await page.evaluate(() => ({ slow: globalThis.keyEntries, keydowns: globalThis.keydowns }));
    const all = [...slow, ...Array(Math.max(0, keydowns - slow.length)).fill(0)].sort((a, b) => a - b);
    const p99 = all[Math.min(all.length - 1, Math.ceil(0.99 * all.length) - 1)];
    return { keydowns, slow: slow.length, worst: Math.max(0, ...slow), p99 };
  } finally {
    await browser.close();
  }
}

// Types lessons from 10 on as a phone's keyboard does, on a phone four times slower than
// this machine: for each letter a keydown with code 229 and the letter inserted.
async function phoneKeystrokes(url, { keys = MIN_KEYS + 20, throttle = 4, bare = false } = {}) {
  const browser = await launch('chromium');
  try {
    const page = await browser.newPage();
    const phone = KnownDevices['Galaxy S8'];
    await page.emulate({ ...phone, viewport: { ...phone.viewport, deviceScaleFactor: 3 } });
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await page.goto(bare ? `${url}test/bare.html` : url);
    await page.waitForSelector(bare ? '#txtInput' : 'body[data-ready="1"]', { timeout: 30000 });
    if (bare) await page.tap('#txtInput');
    await page.evaluate(() => {
      // Each keystroke's worst entry: its keydown's or its input event's.
      globalThis.keystrokes = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) {
          if (e.name !== 'keydown' && e.name !== 'input') continue;
          const k = globalThis.keystrokes.findLast((x) => e.startTime >= x.at - 1) ?? globalThis.keystrokes.at(-1);
          if (k) k.worst = Math.max(k.worst, e.duration);
        }
      }).observe({ type: 'event', durationThreshold: 16, buffered: true });
      document.getElementById('txtInput').addEventListener('keydown', (e) => {
        globalThis.keystrokes.push({ at: e.timeStamp, worst: 0 });
      });
    });
    let typed = 0, lesson = 10;
    const pause = (ms) => new Promise((r) => setTimeout(r, ms));
    while (typed < keys) {
      if (bare) {
        await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified' });
        await cdp.send('Input.insertText', { text: 'a' });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229, key: 'Unidentified' });
        await pause(40);
        typed += 1;
        continue;
      }
      if (await page.$eval('#msgbox', (d) => d.open)) await page.tap('#msgbox .ok');
      if (await page.$eval('#txtInput', (e) => e.disabled)) {
        await page.tap('#ImgStart');
        await page.waitForSelector('#chooser[open]');
        await page.tap(`#chooser .lessons li:nth-child(${lesson++}) button`);
        await page.waitForFunction(() => document.getElementById('lblianxi').textContent !== '');
      }
      const shown = await page.$eval('#lblianxi', (e) => e.textContent);
      for (const c of shown) {
        await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified' });
        await cdp.send('Input.insertText', { text: c });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229, key: 'Unidentified' });
        await pause(40);
      }
      typed += shown.length;
      await pause(40);
    }
    await pause(500);
    const strokes = await page.evaluate(() => globalThis.keystrokes.map((k) => k.worst));
    const all = strokes.sort((a, b) => a - b);
    const slow = all.filter((d) => d >= 16);
    const p99 = all[Math.min(all.length - 1, Math.ceil(0.99 * all.length) - 1)];
    return { keydowns: all.length, slow: slow.length, worst: Math.max(0, ...slow), p99, slowest: all.slice(-6) };
  } finally {
    await browser.close();
  }
}

const describeKeys = (k) => `p99 ${k.p99 < 16 ? '< 16' : k.p99} ms over ${k.keydowns} keydowns; ${k.slow} of 16 ms or more, the slowest ${k.worst} ms`;

const { server, counter, url } = await countingServer();
const load = () => loadavg().map((x) => x.toFixed(1)).join(' ');
console.log(`load average at the start: ${load()} (${cpus().length} cores)`);
try {
  const visits = [];
  for (let i = 0; i < VISITS; ++i) visits.push(await visit(url, counter));
  const kb = (b) => (b / 1024).toFixed(1);
  const v = visits[0];
  console.log(`web first visit (cold cache): page ${kb(v.pageBytes)} KB in ${v.pageFiles} files; with all the service worker keeps ${kb(v.allBytes)} KB in ${v.allFiles} files (budget 300 KB compressed)`);
  const answered = visits.map((x) => x.answeredAt);
  // The floor on this machine: a bare page's load event, cold, in a new profile.
  const floor = [];
  for (let i = 0; i < VISITS; ++i) {
    const browser = await launch('chromium');
    const page = await browser.newPage();
    await page.goto(`${url}test/bare.html`, { waitUntil: 'load' });
    floor.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
    await browser.close();
  }
  console.log(`web start button answers (chooser open after navigation), ${VISITS} cold visits: median ${median(answered).toFixed(0)} ms, worst ${Math.max(...answered).toFixed(0)} ms (page ready: median ${median(visits.map((x) => x.readyAt)).toFixed(0)} ms; a bare page's load: median ${median(floor).toFixed(0)} ms) (budget 500 ms)`);
  // Headless frames are not tied to a display: unthrottled, a keydown's duration is the
  // page's own work up to its paint. At 60 frames a second it also holds the wait for
  // the next frame, shown beside the same for a bare input box on the same machine.
  const unthrottled = ['--disable-gpu-vsync', '--disable-frame-rate-limit'];
  const k = await keystrokes(url, { extraArgs: unthrottled });
  const bare = await keystrokes(url, { bare: true, extraArgs: unthrottled });
  console.log(`web key event to next paint (Event Timing, lessons 10 on, frames unthrottled): ${describeKeys(k)} (budget p99 16.7 ms); a bare input box: ${describeKeys(bare)}`);
  const k60 = await keystrokes(url);
  const bare60 = await keystrokes(url, { bare: true });
  console.log(`web key event to next paint at 60 frames a second: ${describeKeys(k60)}; a bare input box: ${describeKeys(bare60)}`);
  const phone = await phoneKeystrokes(url);
  const barePhone = await phoneKeystrokes(url, { bare: true });
  const slowest = (k) => `the six slowest ${k.slowest.join(', ')} ms`;
  console.log(`web key event to next paint on a phone (portrait phone emulated, touch, 3 device pixels per CSS pixel, CPU throttled 4x, a phone keyboard's 229 keys and text, 60 frames a second): ${describeKeys(phone)}, ${slowest(phone)} (budget p99 33 ms); a bare input box the same way: ${describeKeys(barePhone)}, ${slowest(barePhone)}`);
  const missed = [v.allBytes > 300 * 1024 && 'transfer', median(answered) > 500 && 'start button (median)',
    k.p99 > 16.7 && 'key to paint', k.keydowns < MIN_KEYS && `fewer than ${MIN_KEYS} keys`,
    phone.p99 > 33 && 'key to paint on a slow phone', phone.keydowns < MIN_KEYS && `fewer than ${MIN_KEYS} phone keys`].filter(Boolean);
  console.log(`web budgets: ${missed.length ? `missed: ${missed.join(', ')}` : 'all met'}`);
} finally {
  server.close();
  console.log(`load average at the end: ${load()}`);
}
