// Installable (any way up), and offline: after one visit the service worker keeps the whole edition, so that with the
// server stopped a reload still loads the page and runs a lesson. Before that, the next build replaces
// the first one whole, on a host that lets browsers keep its files for an hour.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch } from './browsers.mjs';
import { ROOT, SITE, browserNames } from './env.mjs';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../tools/serve.mjs';

// The next build of the edition in `site`: another page, code and module, and so a
// service worker of another version.
function nextBuild(site) {
  const edit = (file, change) => writeFileSync(join(site, file), change(readFileSync(join(site, file))));
  const text = (change) => (bytes) => Buffer.from(change(bytes.toString()));
  edit('index.html', text((s) => s.replace('</head>', '<meta name="tarnwick-build" content="next">\n</head>')));
  edit('main.js', text((s) => `${s}\nglobalThis.tarnwickBuild = 'next';\n`));
  edit('sw.js', text((s) => s.replace(/const VERSION = '([^']*)'/, "const VERSION = '$1-next'")));
  // A custom section at the module's end: id 0, its size, the name's length, name, payload.
  const name = Buffer.from('tarnwick-build');
  const section = Buffer.concat([Buffer.from([name.length]), name, Buffer.from('next')]);
  edit('tarnwick.wasm', (bytes) => Buffer.concat([bytes, Buffer.from([0, section.length]), section]));
}

for (const name of browserNames()) {
  describe(`offline in ${name}`, () => {
    let browser, page, server, url, dir;
    before(async () => {
      dir = mkdtempSync(join(tmpdir(), 'tarnwick-offline-'));
      cpSync(SITE, join(dir, 'site'), { recursive: true });
      server = await serve(join(dir, 'site'), 0, { cacheControl: 'max-age=3600', compress: false });
      url = `http://127.0.0.1:${server.address().port}/`;
      browser = await launch(name);
      page = await browser.newPage();
    });
    after(async () => {
      await browser?.close();
      server.close();
      rmSync(dir, { recursive: true, force: true });
    });

    test('the next build replaces the first whole, though the browser may keep files for an hour', async () => {
      await page.goto(url);
      await page.waitForSelector('body[data-ready="1"]');
      const controlled = () => page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
        }
      });
      await controlled();
      nextBuild(join(dir, 'site'));
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        const changed = new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
        await registration.update();
        await changed;
      });
      await page.reload();
      await page.waitForSelector('body[data-ready="1"]', { timeout: 15000 });
      const seen = await page.evaluate(async () => {
        const module = await WebAssembly.compile(await (await fetch('tarnwick.wasm')).arrayBuffer());
        const section = WebAssembly.Module.customSections(module, 'tarnwick-build')[0];
        return {
          page: document.querySelector('meta[name=tarnwick-build]')?.content ?? 'first',
          app: globalThis.tarnwickBuild ?? 'first',
          module: section ? new TextDecoder().decode(section) : 'first',
        };
      });
      assert.deepEqual(seen, { page: 'next', app: 'next', module: 'next' });
    });

    test('a reload with the server stopped runs a lesson', async () => {
      await page.goto(url);
      await page.waitForSelector('body[data-ready="1"]');
      // Installable: the manifest's name and icons.
      const manifest = await page.evaluate(async () => {
        const href = document.querySelector('link[rel=manifest]').href;
        const m = await (await fetch(href)).json();
        const sizes = [];
        for (const icon of m.icons) {
          const img = new Image();
          img.src = new URL(icon.src, href);
          await img.decode();
          sizes.push(`${img.naturalWidth}x${img.naturalHeight}` === icon.sizes);
        }
        return { name: m.name, display: m.display, orientation: m.orientation, sizes, named: m.icons.map((i) => i.sizes) };
      });
      assert.equal(manifest.name, '满文打字练习');
      assert.equal(manifest.display, 'standalone');
      assert.equal(manifest.orientation, 'any');
      if (name === 'chromium') {
        // What Chromium asks of a page it adds to a home screen as an app.
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        assert.deepEqual(installabilityErrors, []);
      }
      assert.ok(manifest.sizes.length >= 3 && manifest.sizes.every(Boolean), JSON.stringify(manifest.sizes));
      // A home screen's and an app list's sizes.
      for (const size of ['192x192', '512x512']) assert.ok(manifest.named.includes(size), size);
      // The first visit ends when the service worker has kept every file and took over.
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
        }
      });
      server.closeAllConnections();
      await new Promise((r) => server.close(r));
      const direct = await fetch(url).then(() => 'answered', () => 'refused');
      assert.equal(direct, 'refused', 'the server still answers');

      await page.reload();
      await page.waitForSelector('body[data-ready="1"]', { timeout: 15000 });
      await page.click('#ImgStart');
      await page.waitForSelector('#chooser[open]');
      const lessons = await page.$$('#chooser .lessons button');
      assert.equal(lessons.length, readdirSync(join(ROOT, 'lessons')).filter((f) => /^\d\d .*\.txt$/.test(f)).length);
      await lessons.at(-1).click();
      await page.waitForFunction(() => document.getElementById('lblianxi').textContent !== '');
      const first = await page.$eval('#lblianxi', (e) => e.textContent);
      await page.keyboard.type(first);
      await page.waitForFunction((w) => document.getElementById('lblianxi').textContent !== w, {}, first);
      assert.equal(await page.$eval('#Image1', (e) => e.hidden), false);
      assert.notEqual(await page.$eval('#Picture1', (c) => c.dataset.glyphs), '');
      assert.equal(await page.evaluate(() => document.fonts.check('48px Sorvane')), true);
    });
  });
}
