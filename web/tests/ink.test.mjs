// The glyph panes' ink in the browser against the Linux window's for the same words: the
// page draws each word's glyph codes in Picture1 as it does during a run, and the Qt
// window's Picture1 drawn by web_reference is the reference. Words whose marks and joins
// Sorvane places through calt are among them.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launch } from './browsers.mjs';
import { REFERENCE, browserNames, startServer } from './env.mjs';

// calt words first (they differ without it: marks, and pieces drawn otherwise after an
// e, before a final i or at the end of a word), then words of the course's lessons and
// the special letters.
export const WORDS = ['gisun', 'bithe', 'inenggi', 'manju', 'hu', 'gi', 'gu', 'bu', 'hergen', 'gebu', "k'a",
  'emeke', 'feku', 'jo', 'tefi', 'mumuhu', 'niyalma', 'abka', 'coohai', 'sy', "ts'i", 'cy', 'jy', 'dzi', 'buhu', 'ejen', 'xun', 'zi'];
const MAX_STRAY = 6;   // pixels per word, of both drawings together

const skip = existsSync(REFERENCE) ? false : `no ${REFERENCE} (the native build makes it)`;
let server, url, refDir, codes;

before(async () => {
  if (skip) return;
  refDir = mkdtempSync(join(tmpdir(), 'tarnwick-ref-'));
  execFileSync(REFERENCE, ['--panes', refDir, ...WORDS], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
  codes = Object.fromEntries(readFileSync(join(refDir, 'codes.txt'), 'latin1').trim().split('\n').map((l) => l.split('\t')));
  ({ server, url } = await startServer(0, { '/ref/': refDir, '/testlib/': import.meta.dirname }));
});
after(() => {
  server?.close();
  if (refDir) rmSync(refDir, { recursive: true, force: true });
});

for (const name of browserNames()) {
  describe(`glyph pane ink in ${name}`, { skip }, () => {
    let browser, page;
    before(async () => {
      browser = await launch(name);
      page = await browser.newPage();
      await page.goto(url);
      await page.waitForSelector('body[data-ready="1"]');
    });
    after(async () => browser?.close());

    test('each word draws the Linux window\'s ink, to within a few pixels', async () => {
      const results = [];
      for (const word of WORDS) {
        results.push(await page.evaluate(async (word, glyphs) => {
          const { compareInk } = await import('/testlib/ink.mjs');
          const pane = document.getElementById('Picture1');
          globalThis.tarnwick.view.drawScript('Picture1', glyphs);
          const w = pane.width, h = pane.height;
          const drawn = pane.getContext('2d').getImageData(0, 0, w, h).data;
          const img = new Image();
          img.src = `ref/${encodeURIComponent(word)}.png`;
          await img.decode();
          const c = document.createElement('canvas');
          c.width = w;
          c.height = h;
          c.getContext('2d').drawImage(img, 0, 0);
          const ref = c.getContext('2d').getImageData(0, 0, w, h).data;
          return { word, size: [w, h], refSize: [img.naturalWidth, img.naturalHeight], ...compareInk(drawn, ref, w, h) };
        }, word, codes[word]));
      }
      const report = results.map((r) => `${r.word}: ${r.stray} stray of ${r.inkA}/${r.inkB} ink pixels`).join('; ');
      for (const r of results) {
        assert.deepEqual(r.size, r.refSize, `${r.word}: the pane's size differs from the window's`);
        assert.ok(r.inkB > 30, `${r.word}: the window drew no ink`);
      }
      assert.deepEqual(results.filter((r) => r.stray > MAX_STRAY).map((r) => r.word), [], report);
      console.log(`${name}: ${report}`);
    });
  });
}

// Scaled to a larger screen or drawn on a HiDPI one, the panes get as many canvas pixels
// as they take on the screen, so the script stays sharp.
for (const name of browserNames()) {
  test(`the window fits a larger screen and stays sharp on HiDPI in ${name}`, async () => {
    const cases = [[{ width: 1228, height: 672, scale: 1 }, 2], [{ width: 614, height: 336, scale: 2 }, 2],
      [{ width: 921, height: 1000, scale: 1 }, 1.5]];
    const { server: s, url: u } = await startServer();
    const browser = await launch(name);
    try {
      const page = await browser.newPage();
      await page.goto(u);
      await page.waitForSelector('body[data-ready="1"]');
      for (const [viewport, factor] of cases) {
        await page.setViewport({ width: viewport.width, height: viewport.height, deviceScaleFactor: viewport.scale });
        const windowScale = factor / viewport.scale;
        const want = { canvas: [Math.round(61 * factor), Math.round(181 * factor)],
          window: [Math.round(614 * windowScale), Math.round(336 * windowScale)] };
        await page.waitForFunction((w) => {
          const c = document.getElementById('Picture1');
          const r = document.getElementById('Form1').getBoundingClientRect();
          return JSON.stringify({ canvas: [c.width, c.height], window: [Math.round(r.width), Math.round(r.height)] })
            === JSON.stringify(w);
        }, { timeout: 5000 }, want).catch(() => {});
        const got = await page.evaluate(() => {
          const c = document.getElementById('Picture1');
          const r = document.getElementById('Form1').getBoundingClientRect();
          return { canvas: [c.width, c.height], window: [Math.round(r.width), Math.round(r.height)] };
        });
        assert.deepEqual(got, want, JSON.stringify(viewport));
      }
    } finally {
      await browser.close();
      s.close();
    }
  });
}
