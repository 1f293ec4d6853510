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
