// The web edition on phones and tablets, in Chromium's phone emulation (puppeteer's device
// descriptors, touch on, 3 device pixels per CSS pixel): a portrait phone, a landscape
// phone and a tablet, one browser for all of them.
//
// - The course's first lesson typed to its end through the input paths of a phone's
//   keyboard (CDP Input.insertText letter by letter and a word at once,
//   Input.imeSetComposition, keydowns with key code 229 and their beforeinput), Backspace as deleteContentBackward, a word replaced by the
//   keyboard's suggestion (insertReplacementText), 提示 and 跳过 tapped on the
//   touchscreen: after every step the same blocks, marks, panes, hint and score as the
//   desktop page shows for the same run with real keys, and the same clock.
// - The layout: every finger target at least 44 x 44 CSS pixels (the window's buttons,
//   the chooser's lessons, the dialogs' buttons), the page as wide as the screen; with the
//   on-screen keyboard open (the viewport made shorter, which is what visualViewport then
//   reports) the input box, both panes, the hint and the figures inside the visible area
//   and no control over another; the panes' canvases one to one on the device's pixels.
//   A picture of each (build-web/touch/).
// - Every scripted run of core/tests/runs replayed through the touch paths (replay.js
//   with ?via=touch), with the same results as everywhere else.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KnownDevices } from 'puppeteer-core';
import { launch } from './browsers.mjs';
import { SITE, runFiles, startServer } from './env.mjs';

const DEVICES = [
  { name: 'Galaxy S8', what: 'a portrait phone' },
  { name: 'Galaxy S8 landscape', what: 'a landscape phone' },
  { name: 'Galaxy Tab S4', what: 'a tablet' },
];
const DPR = 3;
// The share of the screen's height an on-screen keyboard takes (Android's, measured on
// phones: about 45 % upright, 55 % on its side; about 40 % on a tablet).
const KEYBOARD = { 'Galaxy S8': 0.45, 'Galaxy S8 landscape': 0.55, 'Galaxy Tab S4': 0.4 };
const SHOTS = join(SITE, '..', 'touch');
const FINGER = 44;

const LESSON = '01 元音 a e i o u 与 n.txt';
// The run, as steps a learner takes; the desktop page gets them as keys.
const STEPS = [
  ['hint'], ['hint'],                                   // the hint shown and hidden again
  ['type', 'i'],
  ['type', 'i'], ['type', 'x'], ['back'], ['type', 'nu'],   // inu: a wrong letter taken back
  ['skip'],                                             // na skipped
  ['type', 'nx'], ['enter'],                            // ni: wrong, left with Enter
  ['type', 'ini'],
  ['type', 'nax'], ['replace', 'nan'],                  // the keyboard's suggestion puts it right
  ...['u', 'a', 'an', 'e', 'on', 'enen', 'ai', 'nei', 'non', 'ainu', 'un', 'ana', 'ina', 'nainai', 'nionio', 'onon']
    .map((w) => ['type', w]),
];

// What the window shows, but the clock and the speed (which the time decides).
const snapshot = (page) => page.evaluate(() => {
  const $ = (id) => document.getElementById(id);
  const box = $('msgbox');
  return {
    input: $('txtInput').value, word: $('lblianxi').textContent,
    hint: $('Label1').hidden ? null : $('Label1').textContent,
    check: !$('Image1').hidden, cross: !$('Image2').hidden,
    blocks: Array.from({ length: 12 }, (_, i) => $(`lb${i + 1}`).dataset.bgr ?? ''),
    picture1: $('Picture1').dataset.glyphs, picture2: $('Picture2').dataset.glyphs,
    score: $('lbZql').textContent, message: box.open ? box.querySelector('.text').textContent : null,
  };
});

const center = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return [r.left + r.width / 2, r.top + r.height / 2];
});
const tap = async (page, selector) => page.touchscreen.tap(...await center(page, selector));

// Rectangles of what a test of the layout looks at, in the layout viewport's pixels.
const geometry = (page) => page.evaluate(() => {
  const rect = (el) => {
    const r = el.getBoundingClientRect();
    return { id: el.id, l: r.left, t: r.top, r: r.right, b: r.bottom };
  };
  const shows = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
  const ids = ['Picture1', 'Picture2', 'txtInput', 'Label1', 'Image1', 'Image2', 'ImgStart', 'ImgAbout',
    'cmdHint', 'cmdSkip', 'lbtime', 'lbshudu', 'lbZql'];
  const controls = ids.map((id) => document.getElementById(id)).filter(shows).map(rect);
  // The blocks as far as they show: Picture1 covers the rest of each, as on the desktop.
  const p1 = document.getElementById('Picture1').getBoundingClientRect();
  for (const block of document.querySelectorAll('#blocks .block')) {
    const r = rect(block);
    r.r = Math.min(r.r, p1.left);
    controls.push(r);
  }
  const vv = visualViewport;
  const panes = ['Picture1', 'Picture2'].map((id) => {
    const c = document.getElementById(id), r = c.getBoundingClientRect();
    return { id, device: [r.left, r.top, r.width, r.height].map((v) => v * devicePixelRatio), canvas: [c.width, c.height] };
  });
  return {
    view: { l: vv.offsetLeft, t: vv.offsetTop, r: vv.offsetLeft + vv.width, b: vv.offsetTop + vv.height },
    controls, panes, scrollWidth: document.documentElement.scrollWidth, width: innerWidth,
  };
});

const bigEnough = (r) => r.r - r.l >= FINGER - 0.01 && r.b - r.t >= FINGER - 0.01;
const overlap = (a, b) => Math.min(a.r, b.r) - Math.max(a.l, b.l) > 0.01 && Math.min(a.b, b.b) - Math.max(a.t, b.t) > 0.01;
const inside = (r, v) => r.l >= v.l - 0.01 && r.t >= v.t - 0.01 && r.r <= v.r + 0.01 && r.b <= v.b + 0.01;

function checkLayout(g, { keyboard }) {
  const byId = Object.fromEntries(g.controls.filter((c) => c.id).map((c) => [c.id, c]));
  assert.ok(g.scrollWidth <= g.width, `the page is ${g.scrollWidth} px wide on a screen of ${g.width}`);
  const needed = ['Picture1', 'Picture2', 'txtInput', 'lbtime', 'lbshudu', 'lbZql', 'cmdHint', 'cmdSkip'];
  needed.push(...(keyboard ? ['Label1'] : ['ImgStart', 'ImgAbout']));
  for (const id of needed) {
    assert.ok(byId[id], `${id} is not shown`);
    assert.ok(inside(byId[id], g.view), `${id} ${JSON.stringify(byId[id])} is outside the visible area ${JSON.stringify(g.view)}`);
  }
  for (const id of ['ImgStart', 'ImgAbout', 'cmdHint', 'cmdSkip', 'txtInput']) {
    if (byId[id]) assert.ok(bigEnough(byId[id]), `${id} is smaller than a finger: ${JSON.stringify(byId[id])}`);
  }
  for (let i = 0; i < g.controls.length; ++i) {
    for (let j = i + 1; j < g.controls.length; ++j) {
      const [a, b] = [g.controls[i], g.controls[j]];
      assert.ok(!overlap(a, b), `${a.id || 'a block'} and ${b.id || 'a block'} overlap: ${JSON.stringify([a, b])}`);
    }
  }
  // Each canvas pixel is one device pixel: whole device pixels, as many as the canvas has.
  for (const p of g.panes) {
    for (const v of p.device) assert.ok(Math.abs(v - Math.round(v)) < 0.01, `${p.id} lies at ${p.device}`);
    assert.deepEqual(p.canvas, p.device.slice(2).map(Math.round), `${p.id}'s canvas`);
  }
}

let server, url, browser;
before(async () => {
  ({ server, url } = await startServer());
  browser = await launch('chromium');
  mkdirSync(SHOTS, { recursive: true });
});
after(async () => {
  await browser?.close();
  server.close();
});

async function openLesson(page, how) {
  await how('#ImgStart');
  await page.waitForSelector('#chooser[open]');
  await how(`#chooser .lessons button[data-file="${LESSON}"]`);
  await page.waitForFunction(() => document.getElementById('lblianxi').textContent === 'i');
}

// The desktop page's run with real keys: what every step shows.
let desktop;
test('the desktop page: the lesson with real keys', async () => {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('body[data-ready="1"]');
  assert.equal(await page.$eval('#Form1', (f) => f.classList.contains('touch')), false);
  assert.equal(await page.$eval('#cmdHint', (b) => getComputedStyle(b).display), 'none');
  await openLesson(page, (s) => page.click(s));
  desktop = [];
  for (const [step, arg] of STEPS) {
    if (step === 'type') await page.keyboard.type(arg);
    else if (step === 'hint') await page.keyboard.press('F1');
    else if (step === 'skip') await page.keyboard.press('PageDown');
    else if (step === 'enter') await page.keyboard.press('Enter');
    else if (step === 'back') await page.keyboard.press('Backspace');
    else if (step === 'replace') {
      const typed = await page.$eval('#txtInput', (e) => e.value);
      let same = 0;
      while (typed[same] === arg[same]) ++same;
      for (let n = typed.length; n > same; --n) await page.keyboard.press('Backspace');
      await page.keyboard.type(arg.slice(same));
    }
    desktop.push(await snapshot(page));
  }
  assert.equal(desktop.at(-1).message, '练习文件共有 22个单词，\n你打对了 20个,太棒了！');
  assert.equal(desktop.at(-1).score, ' 90');
  await page.close();
});

for (const [d, { name, what }] of DEVICES.entries()) {
  describe(`${what} (${name})`, () => {
    let page, cdp;
    const descriptor = KnownDevices[name];
    const viewport = { ...descriptor.viewport, deviceScaleFactor: DPR };
    before(async () => {
      page = await browser.newPage();
      await page.emulate({ ...descriptor, viewport });
      cdp = await page.createCDPSession();
      await page.goto(url);
      await page.waitForSelector('body[data-ready="1"]');
    });
    after(async () => page?.close());

    // A phone's keyboard: each letter inserted, the whole word inserted at once (a word
    // the keyboard commits), composed, or a 229 key with its text.
    const PATHS = {
      async insert(text) {
        for (const c of text) await cdp.send('Input.insertText', { text: c });
      },
      async word(text) {
        await cdp.send('Input.insertText', { text });
      },
      async compose(text) {
        const before = await page.$eval('#txtInput', (e) => e.value);
        for (let n = 1; n <= text.length; ++n) {
          await cdp.send('Input.imeSetComposition', { text: text.slice(0, n), selectionStart: n, selectionEnd: n });
        }
        // A touch keyboard composes every word: no notice asks to switch the input method.
        assert.equal(await page.$eval('#imeNotice', (e) => e.hidden), true);
        // Committed, unless the run took the word (and the box) before the commit.
        if (await page.$eval('#txtInput', (e) => e.value) === before + text) await cdp.send('Input.insertText', { text });
      },
      async keys229(text) {
        for (const c of text) {
          await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified' });
          await cdp.send('Input.insertText', { text: c });
          await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229, key: 'Unidentified' });
        }
      },
    };
    const order = Object.keys(PATHS);

    test('the layout at full height: the page as wide as the screen, finger-sized controls', async () => {
      assert.equal(await page.$eval('#Form1', (f) => f.classList.contains('touch')), true);
      assert.equal(await page.$eval('#txtInput', (e) => [e.inputMode, e.getAttribute('autocapitalize'),
        e.getAttribute('autocorrect'), e.spellcheck, e.enterKeyHint].join()), 'text,off,off,false,next');
      checkLayout(await geometry(page), { keyboard: false });
      await page.screenshot({ path: join(SHOTS, `${name}.png`) });
    });

    test('the lesson typed on the phone\'s keyboard: the desktop\'s blocks, marks, clock and score', async () => {
      await openLesson(page, (s) => tap(page, s));
      await page.evaluate(() => {
        const log = (globalThis.clockLog = []);
        document.getElementById('txtInput').addEventListener('input', () => { globalThis.firstLetter ??= performance.now(); });
        new MutationObserver(() => log.push([performance.now(), document.getElementById('lbtime').textContent]))
          .observe(document.getElementById('lbtime'), { childList: true, characterData: true, subtree: true });
      });
      let typed = 0;
      for (const [i, [step, arg]] of STEPS.entries()) {
        if (step === 'type') await PATHS[order[(typed++ + d) % order.length]](arg);
        else if (step === 'hint') await tap(page, '#cmdHint');
        else if (step === 'skip') await tap(page, '#cmdSkip');
        else if (step === 'enter') await page.keyboard.press('Enter');
        else if (step === 'back') {
          await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', windowsVirtualKeyCode: 229, key: 'Unidentified', commands: ['deleteBackward'] });
          await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', windowsVirtualKeyCode: 229, key: 'Unidentified' });
        } else if (step === 'replace') {
          await page.evaluate((text) => {
            const input = document.getElementById('txtInput');
            input.dispatchEvent(new InputEvent('beforeinput', { inputType: 'insertReplacementText', data: text, bubbles: true, cancelable: true }));
            input.value = text;
            input.dispatchEvent(new InputEvent('input', { inputType: 'insertReplacementText', data: text, bubbles: true }));
          }, arg);
        }
        assert.deepEqual(await snapshot(page), desktop[i], `after step ${i} (${step} ${arg ?? ''})`);
        // The clock from the first letter, once: one second at 1.5 s, two at 2.5 s.
        if (d === 0 && i === 2) await new Promise((r) => setTimeout(r, 2700));
      }
      if (d === 0) {
        const clock = await page.evaluate(() => globalThis.clockLog.map(([t, s]) => [t - globalThis.firstLetter, s]));
        const at = (ms) => clock.filter(([t]) => t <= ms).at(-1)?.[1];
        assert.equal(at(1500), ' 0:00:01', JSON.stringify(clock));
        assert.equal(at(2500), ' 0:00:02', JSON.stringify(clock));
        assert.match(await page.$eval('#lbshudu', (e) => e.textContent), /^ \d+ CPM$/);
      }
      // The score's box: its button finger-sized; a tap closes it.
      const ok = await page.$eval('#msgbox .ok', (b) => { const r = b.getBoundingClientRect(); return { l: r.left, t: r.top, r: r.right, b: r.bottom }; });
      assert.ok(bigEnough(ok), JSON.stringify(ok));
      await tap(page, '#msgbox .ok');
      await page.waitForFunction(() => !document.getElementById('msgbox').open);
    });

    test('the chooser and the About window: finger-sized, inside the screen', async () => {
      const rects = async (selector) => page.$$eval(selector, (es) => es.map((e) => {
        const r = e.getBoundingClientRect();
        return { l: r.left, t: r.top, r: r.right, b: r.bottom };
      }));
      const screen = { l: 0, t: 0, r: viewport.width, b: viewport.height };
      await tap(page, '#ImgStart');
      await page.waitForSelector('#chooser[open]');
      for (const r of await rects('#chooser .lessons button, #chooser .buttons button')) assert.ok(bigEnough(r), JSON.stringify(r));
      for (const r of await rects('#chooser')) assert.ok(inside(r, screen), JSON.stringify(r));
      await tap(page, '#chooser .cancel');
      await page.waitForFunction(() => !document.getElementById('chooser').open);
      await tap(page, '#ImgAbout');
      await page.waitForSelector('#frmAbout[open]');
      const [ok] = await rects('#cmdOK');
      assert.ok(bigEnough(ok), JSON.stringify(ok));
      for (const r of await rects('#frmAbout')) assert.ok(inside(r, screen), JSON.stringify(r));
      await tap(page, '#cmdOK');
      await page.waitForFunction(() => !document.getElementById('frmAbout').open);
    });

    test('with the on-screen keyboard open: the input box, the panes, the hint and the figures in view', async () => {
      await openLesson(page, (s) => tap(page, s));
      await page.focus('#txtInput');
      await PATHS.insert('ix');
      await tap(page, '#cmdHint');
      const shown = await snapshot(page);
      assert.deepEqual([shown.word, shown.input, shown.hint, shown.cross], ['inu', 'x', 'inu', true]);
      // The keyboard takes the lower part of the screen: the visual viewport shrinks.
      await page.setViewport({ ...viewport, height: Math.round(viewport.height * (1 - KEYBOARD[name])) });
      await page.waitForFunction((h) => visualViewport.height === h && document.getElementById('Form1').offsetHeight === h,
        { timeout: 5000 }, Math.round(viewport.height * (1 - KEYBOARD[name])));
      assert.equal(await page.evaluate(() => document.activeElement.id), 'txtInput');
      checkLayout(await geometry(page), { keyboard: true });
      await page.evaluate(() => document.fonts.ready);
      await page.screenshot({ path: join(SHOTS, `${name} keyboard.png`) });
    });
  });
}

describe('the scripted runs through a phone\'s keyboard and taps', () => {
  let page;
  before(async () => {
    page = await browser.newPage();
    await page.emulate({ ...KnownDevices['Galaxy S8'], viewport: { ...KnownDevices['Galaxy S8'].viewport, deviceScaleFactor: DPR } });
  });
  after(async () => page?.close());
  for (const run of runFiles()) {
    test(run, async () => {
      await page.goto(`${url}test/replay.html?via=touch&run=${encodeURIComponent(run)}`);
      await page.waitForSelector('body[data-result]', { timeout: 30000 });
      assert.equal(await page.$eval('body', (b) => b.dataset.result), 'ok');
    });
  }
});
