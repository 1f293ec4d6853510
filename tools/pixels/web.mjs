// The web edition's pictures for pixels.py: headless Chromium at the window's size and
// device scale factor 1, and one phone; the states of the desktop editions, each saved as
// web-STATE.png (phone-STATE.png). Driven as a learner drives it: Ctrl+O, the chooser's
// file input, keys, a click on the About button's place.
//
//   node tools/pixels/web.mjs --site DIR --out DIR --lesson FILE --about X,Y
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { launch } from '../../web/tests/browsers.mjs';
import { serve } from '../../web/tools/serve.mjs';

const { values: opts } = parseArgs({ options: { site: { type: 'string' }, out: { type: 'string' }, lesson: { type: 'string' },
  about: { type: 'string' } } });
mkdirSync(opts.out, { recursive: true });

// The About button's place in the window comes from pixels.py (--about X,Y), which also
// paints over the clock and speed afterwards.
const ABOUT_BUTTON = opts.about.split(',').map(Number);
// The caret blinks: never in a picture.
const NO_CARET = '* { caret-color: transparent !important; }';

const server = await serve(opts.site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;

// The window's size at 100 %, and a phone (portrait, touch).
const SIZES = [
  { prefix: 'web', viewport: { width: 614, height: 336, deviceScaleFactor: 1 }, states: 'all' },
  { prefix: 'phone', viewport: { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
    states: new Set(['start', 'opened']) },
];

async function settle(page) {
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await new Promise((r) => setTimeout(r, 300));
}

try {
  for (const size of SIZES) {
    const browser = await launch('chromium', { ...size.viewport, extraArgs: ['--disable-partial-raster'] });
    try {
      const page = await browser.newPage();
      await page.setBypassCSP(true);
      await page.setViewport(size.viewport);
      await page.goto(url);
      await page.waitForSelector('body[data-ready="1"]');
      await page.addStyleTag({ content: NO_CARET });
      const save = async (state) => {
        if (size.states !== 'all' && !size.states.has(state)) return;
        await settle(page);
        const path = join(opts.out, `${size.prefix}-${state}.png`);
        await page.screenshot({ path });
        console.log('saved', path);
      };

      await save('start');
      const before = await page.screenshot();
      await page.keyboard.down('Control');
      await page.keyboard.press('o');
      await page.keyboard.up('Control');
      const input = await page.waitForSelector('dialog[open] input[type=file]');
      await input.uploadFile(opts.lesson);
      await page.waitForSelector('dialog[open]', { hidden: true });
      // The file is read after the chooser closes: F1 only once the first word is shown.
      for (let i = 0; i < 100; i++) {
        await settle(page);
        if (!before.equals(await page.screenshot())) break;
        if (i === 99) throw new Error('the first word did not come');
      }
      await page.keyboard.press('F1');
      await save('opened');
      if (size.states !== 'all') continue;
      await page.keyboard.type('mx');
      await save('typed');
      await page.keyboard.press('Backspace');
      await page.keyboard.type('anju');
      await save('next');
      await page.keyboard.type('hu');
      await page.waitForSelector('dialog[open]');
      await save('end');
      await page.keyboard.press('Enter');
      await page.waitForSelector('dialog[open]', { hidden: true });
      await page.mouse.click(...ABOUT_BUTTON);
      await page.waitForSelector('dialog[open]');
      await save('about');
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
