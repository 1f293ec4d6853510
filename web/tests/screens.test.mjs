// The page on every screen: what a learner sees when the window is large, dense, turned or
// half covered by the on-screen keyboard.
//
// - Desktop (Chromium and Firefox): the dialogs (message box, chooser, About window) drawn
//   at the window's scale and inside the screen, also when the window changes under an
//   open one; the artwork (buttons, marks, About picture, background) as sharp as the
//   screen at 2 and 3 device pixels per CSS pixel, measured on the drawn pixels against
//   the same artwork drawn from a bitmap of its own size, which a screen that dense blurs.
// - Phones (Chromium's emulation): turned back and forth and the keyboard opened and
//   closed, before a run and during one, the layout is the one a fresh load at that size
//   has, and the run and the typed letters stay; on a landscape phone with the keyboard
//   open the word is drawn at least as tall as the cross beside it (pictures in
//   build-web/touch/); 提示 pressed while its hint shows; the About help names 提示 and
//   跳过.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KnownDevices } from 'puppeteer-core';
import { launch } from './browsers.mjs';
import { SITE, browserNames, startServer } from './env.mjs';

const LESSON = '01 元音 a e i o u 与 n.txt';
const SHOTS = join(SITE, '..', 'touch');
const WINDOW = [614, 336];

let server, url;
before(async () => {
  ({ server, url } = await startServer());
  mkdirSync(SHOTS, { recursive: true });
});
after(() => server.close());

const ready = (page) => page.waitForSelector('body[data-ready="1"]');
const settle = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
const rectOf = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { l: r.left, t: r.top, w: r.width, h: r.height };
});

// ---------------------------------------------------------------- dialogs

// Each dialog opened the way the learner opens it (the message box as the run shows one).
const DIALOGS = {
  msgbox: {
    open: (page) => page.evaluate(() => globalThis.tarnwick.messages.show('练习文件共有 22个单词，\n你打对了 20个,太棒了！', '')),
    close: (page) => page.click('#msgbox .ok'),
  },
  chooser: { open: (page) => page.click('#ImgStart'), close: (page) => page.click('#chooser .cancel') },
  frmAbout: { open: (page) => page.click('#ImgAbout'), close: (page) => page.click('#cmdOK') },
};

// Screens, and the dialogs there that the screen holds to its size (smaller than their
// own: the window is smaller than its own size there).
const SCREENS = [
  { width: 1366, height: 768, scale: 1, held: [] },
  { width: 1920, height: 1080, scale: 2, held: [] },
  { width: 400, height: 300, scale: 1, held: ['chooser', 'frmAbout'] },
  { width: 320, height: 480, scale: 1, held: ['chooser', 'frmAbout'] },
];

for (const name of browserNames()) {
  describe(`dialogs in ${name}`, () => {
    let browser, page;
    before(async () => {
      browser = await launch(name);
      page = await browser.newPage();
      await page.goto(url);
      await ready(page);
    });
    after(async () => browser?.close());

    const windowScale = async () => (await rectOf(page, '#Form1')).w / WINDOW[0];
    const shownRect = async (id) => {
      await settle(page);
      return rectOf(page, `#${id}`);
    };
    const inside = (r, s, what) => {
      assert.ok(r.l >= -0.5 && r.t >= -0.5 && r.l + r.w <= s.width + 0.5 && r.t + r.h <= s.height + 0.5,
        `${what} ${JSON.stringify(r)} leaves the screen ${s.width}x${s.height}`);
    };

    test('drawn at the window\'s scale, inside the screen', async () => {
      await page.setViewport({ width: WINDOW[0], height: WINDOW[1], deviceScaleFactor: 1 });
      const base = {};
      for (const [id, d] of Object.entries(DIALOGS)) {
        await d.open(page);
        base[id] = await shownRect(id);
        await d.close(page);
      }
      for (const screen of SCREENS) {
        await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.scale });
        await settle(page);
        const s = Math.max(1, await windowScale());
        for (const [id, d] of Object.entries(DIALOGS)) {
          await d.open(page);
          const r = await shownRect(id);
          const what = `${id} at ${screen.width}x${screen.height}`;
          inside(r, screen, what);
          const grew = r.w / base[id].w;
          if (!screen.held.includes(id)) {
            assert.ok(Math.abs(grew - s) < 0.02 * s, `${what}: drawn ${grew.toFixed(3)} times its size, the window ${s.toFixed(3)}`);
            assert.ok(Math.abs(r.h / base[id].h - s) < 0.05 * s, `${what}: height ${r.h} against ${base[id].h} x ${s}`);
          }
          await d.close(page);
        }
      }
      // 确定 at 1366 x 768 is a button of the window's size, not 75 x 23.
      await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
      await DIALOGS.msgbox.open(page);
      const ok = await shownRect('msgbox .ok');
      assert.ok(ok.w > 75 * 2 && ok.h > 23 * 2, JSON.stringify(ok));
      await DIALOGS.msgbox.close(page);
    });

    test('an open dialog follows the window', async () => {
      await page.evaluate(() => document.querySelectorAll('dialog[open]').forEach((d) => d.close()));
      await page.setViewport({ width: WINDOW[0], height: WINDOW[1], deviceScaleFactor: 1 });
      await DIALOGS.frmAbout.open(page);
      const small = await shownRect('frmAbout');
      await page.setViewport({ width: 1366, height: 768, deviceScaleFactor: 1 });
      await page.waitForFunction((w) => document.getElementById('frmAbout').getBoundingClientRect().width > w * 1.5,
        { timeout: 5000 }, small.w).catch(() => {});
      const large = await shownRect('frmAbout');
      const s = await windowScale();
      assert.ok(Math.abs(large.w / small.w - s) < 0.02 * s, `${large.w} against ${small.w} x ${s}`);
      inside(large, { width: 1366, height: 768 }, 'frmAbout');
      await DIALOGS.frmAbout.close(page);
    });
  });
}

// ---------------------------------------------------------------- artwork

// How sharp the drawn pixels of a part of the screen are: the mean squared step of
// lightness between neighbouring device pixels. A picture drawn from a bitmap with fewer
// pixels than it covers spreads each edge over several of them, which divides this by
// about that many.
async function sharpness(page, clip) {
  const png = await page.screenshot({ clip, encoding: 'base64' });
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = img.naturalWidth;
    canvas.height = img.naturalHeight;
    const ctx = canvas.getContext('2d');
    ctx.drawImage(img, 0, 0);
    const { data, width, height } = ctx.getImageData(0, 0, canvas.width, canvas.height);
    const light = (x, y) => { const i = 4 * (y * width + x); return 0.3 * data[i] + 0.59 * data[i + 1] + 0.11 * data[i + 2]; };
    let sum = 0;
    for (let y = 0; y + 1 < height; ++y) {
      for (let x = 0; x + 1 < width; ++x) sum += (light(x + 1, y) - light(x, y)) ** 2 + (light(x, y + 1) - light(x, y)) ** 2;
    }
    return { energy: sum / (width * height), width };
  }, png);
}

// The page's own picture at `url` as a bitmap of its own size (a blob: URL), as a page that
// shipped one bitmap would show it.
const bitmapOf = (page, url) => page.evaluate(async (src) => {
  const img = new Image();
  img.src = src;
  await img.decode();
  const canvas = document.createElement('canvas');
  canvas.width = img.naturalWidth;
  canvas.height = img.naturalHeight;
  canvas.getContext('2d').drawImage(img, 0, 0);
  return URL.createObjectURL(await new Promise((r) => canvas.toBlob(r)));
}, url);

// The pictures, each with the part of it that is measured (window pixels from its corner):
// the button faces' texts, the cross, the About picture's title and the background's.
const ART = [
  { id: 'ImgStart', part: [0, 0, 94, 22] },
  { id: 'ImgAbout', part: [0, 0, 94, 22] },
  { id: 'Image2', part: [0, 0, 60, 57], show: (page) => page.evaluate(() => { document.getElementById('Image2').hidden = false; }) },
  { id: 'aboutImage1', part: [40, 4, 250, 100], show: (page) => page.click('#ImgAbout') },
  { id: 'Form1', part: [18, 4, 180, 56], background: true },
];
// Screens where a window pixel takes 6 and more device pixels.
const DENSE = [{ width: 1920, height: 1080, deviceScaleFactor: 2 }, { width: 1228, height: 672, deviceScaleFactor: 3 }];

for (const name of browserNames()) {
  test(`the artwork as sharp as the screen at 2 and 3 device pixels per CSS pixel in ${name}`, async () => {
    const browser = await launch(name);
    try {
      const page = await browser.newPage();
      await page.goto(url);
      await ready(page);
      for (const viewport of DENSE) {
        await page.setViewport(viewport);
        await settle(page);
        for (const art of ART) {
          await art.show?.(page);
          await page.evaluate(() => document.fonts.ready);
          const clipOf = async () => {
            const r = await rectOf(page, `#${art.id}`);
            const k = art.id === 'aboutImage1' ? r.w / 302 : r.w / (art.background ? WINDOW[0] : art.part[2]);
            const [x, y, w, h] = art.part;
            return { x: r.l + x * k, y: r.t + y * k, width: w * k, height: h * k };
          };
          const clip = await clipOf();
          const drawn = await sharpness(page, clip);
          assert.ok(drawn.width >= Math.floor(clip.width * viewport.deviceScaleFactor) - 1, `${art.id}: a picture of ${drawn.width} px`);
          // The same place drawn from a bitmap of the picture's own size.
          const source = await page.$eval(`#${art.id}`, (e, bg) => (bg ? getComputedStyle(e).backgroundImage.slice(5, -2) : e.src), art.background);
          const bitmap = await bitmapOf(page, source);
          await page.$eval(`#${art.id}`, async (e, src, bg) => {
            if (bg) e.style.backgroundImage = `url("${src}")`;
            else {
              e.src = src;
              await e.decode();
            }
          }, bitmap, art.background);
          await settle(page);
          const blurred = await sharpness(page, clip);
          await page.$eval(`#${art.id}`, async (e, src, bg) => {
            if (bg) e.style.backgroundImage = '';
            else {
              e.src = src;
              await e.decode();
            }
          }, source, art.background);
          const ratio = drawn.energy / blurred.energy;
          assert.ok(ratio > 3, `${art.id} at ${JSON.stringify(viewport)}: as sharp as a bitmap of its own size (${drawn.energy.toFixed(1)} against ${blurred.energy.toFixed(1)})`);
          if (art.id === 'aboutImage1') await page.click('#cmdOK');
        }
      }
    } finally {
      await browser.close();
    }
  });
}

// ---------------------------------------------------------------- phones

const PHONE = KnownDevices['Galaxy S8'];
const DPR = 3;
const UPRIGHT = { ...PHONE.viewport, deviceScaleFactor: DPR };
const ON_SIDE = { ...UPRIGHT, width: UPRIGHT.height, height: UPRIGHT.width, isLandscape: true };
// The share of the screen's height the on-screen keyboard leaves (as in web.touch).
const withKeyboard = (v) => ({ ...v, height: Math.round(v.height * (v.isLandscape ? 0.45 : 0.55)) });

const tap = async (page, selector) => {
  const r = await rectOf(page, selector);
  await page.touchscreen.tap(r.l + r.w / 2, r.t + r.h / 2);
};
async function openLesson(page) {
  await tap(page, '#ImgStart');
  await page.waitForSelector('#chooser[open]');
  await page.$eval(`#chooser .lessons button[data-file="${LESSON}"]`, (b) => b.click());
  await page.waitForFunction(() => document.getElementById('lblianxi').textContent === 'i');
}

// Where each control is (those shown), and whether the page is zoomed or wider than the
// screen.
const layoutOf = (page) => page.evaluate(() => {
  const ids = ['Picture1', 'Picture2', 'txtInput', 'Label1', 'Image1', 'Image2', 'ImgStart', 'ImgAbout',
    'cmdHint', 'cmdSkip', 'lbtime', 'lbshudu', 'lbZql'];
  const controls = {};
  for (const id of ids) {
    const el = document.getElementById(id);
    if (el.getClientRects().length === 0 || getComputedStyle(el).visibility === 'hidden') continue;
    const r = el.getBoundingClientRect();
    controls[id] = [r.left, r.top, r.right, r.bottom];
  }
  return { controls, zoom: visualViewport.scale, scrollWidth: document.documentElement.scrollWidth, width: innerWidth };
});

// What the run shows (the clock aside).
const runState = (page) => page.evaluate(() => {
  const $ = (id) => document.getElementById(id);
  return {
    input: $('txtInput').value, word: $('lblianxi').textContent, hint: !$('Label1').hidden,
    marks: [!$('Image1').hidden, !$('Image2').hidden], picture1: $('Picture1').dataset.glyphs,
    picture2: $('Picture2').dataset.glyphs, blocks: [...document.querySelectorAll('#blocks .block')].map((b) => b.dataset.bgr ?? ''),
  };
});

// Chromium emulating the phone upright, the page loaded and ready.
async function openPhone() {
  const browser = await launch('chromium');
  const page = await browser.newPage();
  await page.emulate({ ...PHONE, viewport: UPRIGHT });
  await page.goto(url);
  await ready(page);
  return { browser, page };
}

describe('a phone turned and its keyboard opened and closed (Chromium)', () => {
  let browser, page;
  before(async () => ({ browser, page } = await openPhone()));
  after(async () => browser?.close());

  // The letters typed in the run: the first word, and the first of the next.
  const TYPED = 'in';
  // The layout of a fresh load at `viewport`, before a run or in one with the same letters
  // typed (the input box focused where the keyboard is open).
  const fresh = new Map();
  async function freshLayout(viewport, running, typing) {
    const key = JSON.stringify([viewport, running, typing]);
    if (!fresh.has(key)) {
      const other = await browser.newPage();
      await other.emulate({ ...PHONE, viewport });
      await other.goto(url);
      await ready(other);
      if (running) {
        await openLesson(other);
        await other.focus('#txtInput');
        for (const c of TYPED) await other.keyboard.sendCharacter(c);
        if (!typing) await other.evaluate(() => document.activeElement?.blur());
      }
      await settle(other);
      fresh.set(key, await layoutOf(other));
      await other.close();
    }
    return fresh.get(key);
  }

  async function turn(viewport, { running, typing }) {
    await page.setViewport(viewport);
    if (typing) await page.focus('#txtInput');
    else await page.evaluate(() => document.activeElement?.blur());
    await page.waitForFunction((w, h) => visualViewport.width === w && visualViewport.height === h
      && document.getElementById('Form1').offsetHeight === h, { timeout: 5000 }, viewport.width, viewport.height).catch(() => {});
    await settle(page);
    const got = await layoutOf(page);
    const want = await freshLayout(viewport, running, typing);
    const what = `${viewport.width}x${viewport.height}${running ? ' in a run' : ''}`;
    assert.equal(got.zoom, 1, `${what}: zoomed to ${got.zoom}`);
    assert.ok(got.scrollWidth <= got.width, `${what}: the page is ${got.scrollWidth} px wide on a screen of ${got.width}`);
    assert.deepEqual(Object.keys(got.controls).sort(), Object.keys(want.controls).sort(), `${what}: the controls shown`);
    for (const [id, rect] of Object.entries(want.controls)) {
      const off = Math.max(...rect.map((v, i) => Math.abs(v - got.controls[id][i])));
      assert.ok(off <= 2, `${what}: ${id} at ${got.controls[id].map(Math.round)}, a fresh load has it at ${rect.map(Math.round)}`);
    }
  }

  test('before a run: upright, on its side and back, the layout of a fresh load', async () => {
    for (const v of [ON_SIDE, UPRIGHT, ON_SIDE, UPRIGHT]) await turn(v, { running: false, typing: false });
  });

  test('in a run, with the keyboard opened and closed in every order: the layout of a fresh load, the run kept', async () => {
    await openLesson(page);
    await page.focus('#txtInput');
    for (const c of TYPED) await page.keyboard.sendCharacter(c);
    const state = await runState(page);
    assert.deepEqual([state.word, state.input], ['inu', 'n']);
    const steps = [[UPRIGHT, true], [ON_SIDE, true], [ON_SIDE, false], [UPRIGHT, false], [ON_SIDE, true],
      [UPRIGHT, true], [UPRIGHT, false], [ON_SIDE, false], [UPRIGHT, true]];
    for (const [v, typing] of steps) {
      await turn(typing ? withKeyboard(v) : v, { running: true, typing });
      assert.deepEqual(await runState(page), state);
    }
  });
});

// A landscape phone with the keyboard open: the word as tall as the cross beside it, the
// panes one to one on the device's pixels, and what is typed with in view.
const ON_SIDE_TYPING = [
  { name: 'Galaxy S8 landscape', dpr: 3, keyboard: 0.55 },
  { name: 'iPhone 8 landscape', dpr: 2, keyboard: 0.55 },
];
for (const { name, dpr, keyboard } of ON_SIDE_TYPING) {
  test(`a landscape phone (${name}, ${dpr} device pixels per CSS pixel) with the keyboard open: the word at least as tall as the cross`, async () => {
    const browser = await launch('chromium');
    try {
      const page = await browser.newPage();
      const device = KnownDevices[name];
      const viewport = { ...device.viewport, deviceScaleFactor: dpr };
      await page.emulate({ ...device, viewport });
      await page.goto(url);
      await ready(page);
      await openLesson(page);
      await page.focus('#txtInput');
      for (const c of 'ix') await page.keyboard.sendCharacter(c);
      const typing = { ...viewport, height: Math.round(viewport.height * (1 - keyboard)) };
      await page.setViewport(typing);
      await page.waitForFunction((h) => document.getElementById('Form1').offsetHeight === h, { timeout: 5000 }, typing.height);
      await page.evaluate(() => document.fonts.ready);
      await settle(page);
      const seen = await page.evaluate(() => {
        const canvas = document.getElementById('Picture1');
        const { data, width, height } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        const rows = [];
        for (let y = 0; y < height; ++y) {
          for (let x = 0; x < width; ++x) {
            if (data[4 * (y * width + x)] < 128) {
              rows.push(y);
              break;
            }
          }
        }
        const rect = (id) => { const r = document.getElementById(id).getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
        return {
          word: document.getElementById('lblianxi').textContent, cross: !document.getElementById('Image2').hidden,
          ink: rows.length ? (rows.at(-1) - rows[0] + 1) / devicePixelRatio : 0,
          canvas: [canvas.width, canvas.height], picture1: rect('Picture1'), picture2: rect('Picture2'),
          rects: Object.fromEntries(['Picture1', 'Picture2', 'txtInput', 'cmdHint', 'cmdSkip', 'Image2'].map((id) => [id, rect(id)])),
          view: [visualViewport.width, visualViewport.height],
        };
      });
      await page.screenshot({ path: join(SHOTS, `${name} keyboard word.png`) });
      assert.deepEqual([seen.word, seen.cross], ['inu', true]);
      const cross = seen.rects.Image2[3];
      assert.ok(seen.ink >= cross, `the word is ${seen.ink.toFixed(1)} px tall, the cross ${cross} px`);
      for (const [id, [l, t, w, h]] of Object.entries(seen.rects)) {
        assert.ok(l >= -0.01 && t >= -0.01 && l + w <= seen.view[0] + 0.01 && t + h <= seen.view[1] + 0.01, `${id} [${l}, ${t}, ${w}, ${h}] outside ${seen.view}`);
      }
      for (const id of ['Picture1', 'Picture2']) {
        const device = seen.rects[id].map((v) => v * dpr);
        for (const v of device) assert.ok(Math.abs(v - Math.round(v)) < 0.01, `${id} lies at ${device}`);
      }
      assert.deepEqual(seen.canvas, seen.rects.Picture1.slice(2).map((v) => Math.round(v * dpr)), 'Picture1\'s canvas');
    } finally {
      await browser.close();
    }
  });
}

describe('提示 and the About help on a phone (Chromium)', () => {
  let browser, page;
  before(async () => ({ browser, page } = await openPhone()));
  after(async () => browser?.close());

  test('提示 is pressed while its hint shows, and looks it', async () => {
    await openLesson(page);
    const hintButton = () => page.evaluate(() => {
      const b = document.getElementById('cmdHint');
      // Its letters and shadow (a tap's :active colours its ground for a moment).
      const look = `${getComputedStyle(b).color} ${getComputedStyle(b).boxShadow}`;
      return { pressed: b.getAttribute('aria-pressed'), shown: !document.getElementById('Label1').hidden, look };
    });
    const up = await hintButton();
    assert.deepEqual([up.pressed, up.shown], ['false', false]);
    // Tapped, the next word (the hint stays on), tapped again.
    const steps = [[() => tap(page, '#cmdHint'), 'true'], [() => page.keyboard.sendCharacter('i'), 'true'],
      [() => tap(page, '#cmdHint'), 'false']];
    for (const [step, pressed] of steps) {
      await step();
      const now = await hintButton();
      assert.deepEqual([now.pressed, now.shown], [pressed, pressed === 'true']);
      if (pressed === 'true') {
        assert.notEqual(now.look, up.look, 'pressed, 提示 looks as it does up');
      } else {
        assert.equal(now.look, up.look, 'up again, 提示 still looks pressed');
      }
    }
  });

  test('the About help names 提示 and 跳过 on a phone, F1 on a desktop', async () => {
    const help = async (p) => {
      await p.$eval('#ImgAbout', (b) => b.click());
      await p.waitForSelector('#frmAbout[open]');
      const text = await p.$eval('#aboutLabel1', (e) => e.textContent);
      await p.$eval('#cmdOK', (b) => b.click());
      return text;
    };
    const phone = await help(page);
    assert.match(phone, /点“提示”键开关/);
    assert.match(phone, /可点“跳过”键强行跳过/);
    assert.doesNotMatch(phone, /F1|ENTER|PageDown/i);
    const desk = await browser.newPage();
    await desk.goto(url);
    await ready(desk);
    const desktop = await help(desk);
    assert.match(desktop, /F1/);
    // The same help up to the items that name the keys.
    assert.deepEqual(phone.split('\n').slice(0, 3), desktop.split('\n').slice(0, 3));
    assert.equal(phone.split('\n').length, desktop.split('\n').length);
    await desk.close();
  });
});
