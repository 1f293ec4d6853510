// The lesson maker's page (lesson.html) in headless Chromium and Firefox: a text as
// learners paste it (Manchu script with its punctuation, suffixes after U+202F,
// variation selectors, Chinese glosses, Möllendorff with capitals and diacritics) gives
// its words in script with their romanization and what was left out; 下载练习文件 offers
// the practice file's bytes; 开始练习 starts a run on the tutor's page that is typed to
// its end; a file in UTF-16, one too large and one that is no text; a phone; and the
// way from the chooser to the page and into a run with the server gone.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { KnownDevices } from 'puppeteer-core';
import { launch } from './browsers.mjs';
import { REFERENCE, SITE, browserNames, startServer } from './env.mjs';
import { serve } from '../tools/serve.mjs';

// A reader's page: the line's words, then what the lesson maker leaves out of it.
const TEXT = [
  // Manchu punctuation, a variation selector inside a word, a Chinese gloss.
  'ᠠᠪᡴᠠ᠈ ᠨᠠ᠈ ᠪᡳ\u180Bᡵᠠ᠉ 天、地、河。',
  // A suffix after the narrow space, a gloss in full-width brackets.
  'ᠮᠠᠨᠵᡠ\u202Fᡳ ᡤᡳᠰᡠᠨ（满语）',
  // Möllendorff: a hyphen, capitals, ž and š precomposed, ū and š combined, a typographic apostrophe.
  'Manju-Nikan Žu k’o, ŠANGGIYAN Alin jugu\u0304n S\u030Cun.',
  // A Latin word outside the romanization, a year, a joiner inside a word.
  'Qing 1644 ᠠ\u200Dᠪᡴᠠ',
].join('\n');
const WORDS = ['abka', 'na', 'bira', 'manju', 'i', 'gisun', 'manju', 'nikan', 'zu', "k'o", 'xanggiyan', 'alin',
  'jugvn', 'xun', 'abka'];
const UNIQUE = ['abka', 'na', 'bira', 'manju', 'i', 'gisun', 'nikan', 'zu', "k'o", 'xanggiyan', 'alin', 'jugvn', 'xun'];
const LEFT_OUT = ['第 1 行：天', '第 1 行：地', '第 1 行：河', '第 2 行：满语', '第 4 行：Qing', '第 4 行：1644'];
const crlf = (words) => words.map((w) => `${w}\r\n`).join('');

let server, url, tmp;
before(async () => {
  ({ server, url } = await startServer());
  tmp = mkdtempSync(join(tmpdir(), 'tarnwick-maker-'));
  // The same text as a Windows "Unicode" file: UTF-16LE with its byte-order mark.
  writeFileSync(join(tmp, '课文.txt'), Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(TEXT, 'utf16le')]));
  writeFileSync(join(tmp, 'big.txt'), '');
  truncateSync(join(tmp, 'big.txt'), 17 * 2 ** 20);
  // Twelve pieces that are no Manchu: the page lists the first ten the core keeps.
  writeFileSync(join(tmp, 'gloss.txt'), `天地\r\n${'1644 '.repeat(11)}\r\n`);
  // Two megabytes of a reader's lines: 600,000 words.
  writeFileSync(join(tmp, 'long.txt'), 'ᠮᠠᠨᠵᡠ ᡤᡳᠰᡠᠨ abka\n'.repeat(200000));
  writeFileSync(join(tmp, 'icon.txt'), readFileSync(join(SITE, 'icons', 'icon-32.png')));
});
after(() => {
  server.close();
  rmSync(tmp, { recursive: true, force: true });
});

// The glyph codes the desktop's converter gives (the Linux window's reference tool).
function desktopCodes(words) {
  if (!existsSync(REFERENCE)) return null;
  const dir = join(tmp, 'ref');
  execFileSync(REFERENCE, ['--panes', dir, ...words], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
  return readFileSync(join(dir, 'codes.txt'), 'utf8').trim().split('\n').map((l) => l.split('\t')[1]);
}

// Watches what the content security policy refuses, errors, and the files offered for download.
async function watch(page) {
  await page.evaluateOnNewDocument(() => {
    globalThis.violations = [];
    globalThis.errors = [];
    globalThis.offered = [];
    document.addEventListener('securitypolicyviolation', (e) => globalThis.violations.push(`${e.effectiveDirective} ${e.blockedURI}`));
    addEventListener('unhandledrejection', (e) => globalThis.errors.push(String(e.reason)));
    addEventListener('error', (e) => globalThis.errors.push(String(e.message)));
    const createObjectURL = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const href = createObjectURL(blob);
      blob.arrayBuffer().then((b) => globalThis.offered.push({ href, bytes: [...new Uint8Array(b)] }));
      return href;
    };
    HTMLAnchorElement.prototype.click = function click() {
      globalThis.clicked = { href: this.href, download: this.download };
    };
  });
}

async function openMaker(page) {
  await page.goto(`${url}lesson.html`);
  await page.waitForSelector('body[data-ready="1"]', { timeout: 20000 });
}

// Puts `text` into the box as a paste does (one input event).
const pasteOnly = (page, text) => page.$eval('#text', (t, s) => {
  t.focus();
  t.value = s;
  t.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste', bubbles: true }));
}, text);

// ... and waits for its lesson.
async function paste(page, text) {
  await pasteOnly(page, text);
  await settle(page);
}

// Waits for the lesson of what the page was last given.
async function settle(page) {
  await page.evaluate(() => globalThis.lessonPage.settled());
}

const shown = (page) => page.evaluate(() => ({
  status: document.getElementById('status').textContent,
  words: [...document.querySelectorAll('#words .roman')].map((e) => e.textContent),
  leftOut: document.getElementById('leftOut').hidden ? null : {
    heading: document.querySelector('#leftOut h2').textContent,
    items: [...document.querySelectorAll('#leftOut li')].map((e) => e.textContent),
  },
  download: !document.getElementById('download').disabled,
  practise: !document.getElementById('practise').disabled,
}));

// Dark pixels of each word's canvas, and the glyph codes it drew.
const scripts = (page) => page.$$eval('#words canvas', (cs) => cs.map((c) => {
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let ink = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] < 128) ++ink;
  return { ink, glyphs: c.dataset.glyphs };
}));

for (const name of browserNames()) {
  describe(`the lesson maker in ${name}`, () => {
    let browser, page;
    before(async () => {
      browser = await launch(name, { width: 900, height: 800 });
      page = await browser.newPage();
      await watch(page);
      await openMaker(page);
    });
    after(async () => browser?.close());

    test('a pasted text: its words in script with their romanization, and what was left out', async () => {
      await paste(page, TEXT);
      assert.deepEqual(await shown(page), {
        status: `找到 ${WORDS.length} 个词。`, words: WORDS,
        leftOut: { heading: `未收入 ${LEFT_OUT.length} 处（不是满文）：`, items: LEFT_OUT }, download: true, practise: true,
      });
      const drawn = await scripts(page);
      assert.equal(drawn.length, WORDS.length);
      for (const [i, s] of drawn.entries()) assert.ok(s.ink > 30, `${WORDS[i]}: ${s.ink} ink pixels`);
      const codes = desktopCodes(WORDS);
      if (codes !== null) assert.deepEqual(drawn.map((s) => s.glyphs), codes);
      // Only first occurrences, and back.
      await page.click('#unique');
      await settle(page);
      assert.deepEqual((await shown(page)).words, UNIQUE);
      await page.click('#unique');
      await settle(page);
      assert.deepEqual((await shown(page)).words, WORDS);
      assert.deepEqual(await page.evaluate(() => [globalThis.violations, globalThis.errors]), [[], []]);
    });

    test('下载练习文件 offers the practice file: one word a line, CRLF', async () => {
      await page.evaluate(() => { globalThis.offered.length = 0; });
      await page.click('#download');
      await page.waitForFunction(() => globalThis.offered.length === 1);
      const { offered, clicked } = await page.evaluate(() => ({ offered: globalThis.offered[0], clicked: globalThis.clicked }));
      assert.equal(Buffer.from(offered.bytes).toString('latin1'), crlf(WORDS));
      assert.deepEqual(clicked, { href: offered.href, download: '练习文件.txt' });
    });

    test('a file in UTF-16, one too large, one without Manchu, one that is no text', async () => {
      const input = await page.$('#file');
      const cases = [
        ['课文.txt', { status: `找到 ${WORDS.length} 个词。`, words: WORDS, download: true }, '文件：课文.txt'],
        ['big.txt', { status: '文件太大（17 MB）：课文不能超过 16 MB。', words: [], download: false }, '文件：big.txt'],
        ['icon.txt', { status: '这是二进制文件，不是文本。', words: [], download: false }, '文件：icon.txt'],
        ['gloss.txt', { status: '没有找到满文词。', words: [], download: false }, '文件：gloss.txt'],
      ];
      for (const [file, expected, caption] of cases) {
        await page.evaluate(() => { document.getElementById('status').textContent = ''; });
        await input.uploadFile(join(tmp, file));
        await page.waitForFunction(() => document.getElementById('status').textContent !== '');
        await settle(page);
        const seen = await shown(page);
        assert.deepEqual({ status: seen.status, words: seen.words, download: seen.download }, expected, file);
        assert.equal(await page.$eval('#fileName', (e) => e.textContent), caption);
      }
      const gloss = await shown(page);
      assert.deepEqual(gloss.leftOut, { heading: '未收入 12 处（不是满文）：',
        items: ['第 1 行：天地', ...Array(9).fill('第 2 行：1644'), '……另有 2 处'] });

      // A long text: the first 200 words drawn, 200 more at each 显示更多, all in the file.
      await input.uploadFile(join(tmp, 'long.txt'));
      await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('找到'), { timeout: 60000 });
      const long = await shown(page);
      assert.equal(long.status, '找到 600000 个词。');
      assert.deepEqual(long.words, Array(200 / 3 | 0).fill(['manju', 'gisun', 'abka']).flat().concat(['manju', 'gisun']));
      assert.equal(await page.$eval('#more span', (e) => e.textContent), '另有 599800 个词没有列出（练习文件里都有）。');
      await page.click('#more button');
      assert.equal((await shown(page)).words.length, 400);

      await page.evaluate(() => { document.getElementById('status').textContent = ''; });
      await input.uploadFile(join(tmp, '课文.txt'));
      await page.waitForFunction(() => document.getElementById('status').textContent !== '');
      await page.click('#download');
      await page.waitForFunction(() => globalThis.clicked?.download === '课文-练习.txt');
    });

    test('a file or a text dropped on the page', async () => {
      const drops = [
        ['a file', { files: [join(tmp, '课文.txt')] }, '文件：课文.txt'],
        ['a text', { items: [{ mimeType: 'text/plain', data: TEXT }] }, null],
      ];
      for (const [what, data, caption] of drops) {
        await page.evaluate(() => { document.getElementById('status').textContent = ''; });
        await pasteOnly(page, '');
        await settle(page);
        if (name === 'chromium') {
          const cdp = await page.createCDPSession();
          for (const type of ['dragEnter', 'dragOver', 'drop']) {
            await cdp.send('Input.dispatchDragEvent', { type, x: 450, y: 20, data: { items: [], dragOperationsMask: 1, ...data } });
          }
          await cdp.detach();
        } else {
          // Firefox: the drop event the page gets, with the file or the text in its DataTransfer.
          const bytes = data.files ? [...readFileSync(data.files[0])] : null;
          await page.evaluate((bytes, text) => {
            const t = new DataTransfer();
            if (bytes) t.items.add(new File([new Uint8Array(bytes)], '课文.txt', { type: 'text/plain' }));
            else t.setData('text/plain', text);
            document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: t, bubbles: true, cancelable: true }));
          }, bytes, TEXT);
        }
        await page.waitForFunction(() => document.getElementById('status').textContent !== '');
        await settle(page);
        assert.deepEqual((await shown(page)).words, WORDS, what);
        assert.equal(await page.$eval('#fileName', (e) => (e.hidden ? null : e.textContent)), caption, what);
      }
    });

    test('开始练习 right after a paste starts a run on the pasted words, typed to its end', async () => {
      await paste(page, 'manju');
      // Clicked before the pause in typing is over: the run gets what the box holds now.
      await pasteOnly(page, TEXT);
      await Promise.all([page.waitForNavigation(), page.click('#practise')]);
      await page.waitForSelector('body[data-ready="1"]');
      await page.waitForFunction(() => document.getElementById('lblianxi')?.textContent !== '');
      assert.equal(await page.$eval('#lblianxi', (e) => e.textContent), WORDS[0]);
      assert.equal(new URL(page.url()).hash, '');
      const presented = [];
      for (const [i, word] of WORDS.entries()) {
        presented.push(await page.$eval('#lblianxi', (e) => e.textContent));
        await page.keyboard.type(word);
        if (i + 1 < WORDS.length) {
          await page.waitForFunction((next) => document.getElementById('lblianxi').textContent === next
            && document.getElementById('txtInput').value === '', {}, WORDS[i + 1]);
        }
      }
      assert.deepEqual(presented, WORDS);
      await page.waitForSelector('#msgbox[open]');
      assert.equal(await page.$eval('#lbZql', (e) => e.textContent), '100');
      // Taken: a reload opens nothing.
      await page.reload();
      await page.waitForSelector('body[data-ready="1"]');
      assert.equal(await page.$eval('#lblianxi', (e) => e.textContent), '');
      assert.deepEqual(await page.evaluate(() => [globalThis.violations, globalThis.errors]), [[], []]);
      // Back on the lesson maker's page (kept by the browser or loaded anew), 开始练习 can
      // be clicked exactly when there is a text.
      await page.goBack();
      await page.waitForSelector('body[data-ready="1"]');
      const back = await page.evaluate(() => ({
        text: document.getElementById('text').value !== '', practise: !document.getElementById('practise').disabled,
      }));
      assert.equal(back.practise, back.text, JSON.stringify(back));
    });

    test('from the chooser to the page and into a run, with the server gone', async () => {
      const own = await serve(SITE, 0, {});
      const at = `http://127.0.0.1:${own.address().port}/`;
      const offline = await browser.newPage();
      try {
        await offline.goto(at);
        await offline.waitForSelector('body[data-ready="1"]');
        await offline.evaluate(async () => {
          await navigator.serviceWorker.ready;
          if (!navigator.serviceWorker.controller) {
            await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
          }
        });
        own.closeAllConnections();
        await new Promise((r) => own.close(r));
        await offline.click('#ImgStart');
        await offline.waitForSelector('#chooser[open]');
        assert.equal(await offline.$eval('#chooser .maker a', (a) => a.textContent), '制作练习文件…');
        await Promise.all([offline.waitForNavigation(), offline.click('#chooser .maker a')]);
        await offline.waitForSelector('body[data-ready="1"]', { timeout: 20000 });
        assert.equal(await offline.title(), '制作练习文件');
        await paste(offline, 'ᠮᠠᠨᠵᡠ ᡤᡳᠰᡠᠨ');
        await Promise.all([offline.waitForNavigation(), offline.click('#practise')]);
        await offline.waitForFunction(() => document.getElementById('lblianxi')?.textContent === 'manju', { timeout: 20000 });
        await offline.keyboard.type('manju');
        await offline.waitForFunction(() => document.getElementById('lblianxi').textContent === 'gisun');
      } finally {
        await offline.close();
        own.close();
      }
    });

    // A phone in Chromium's emulation (touch, 3 device pixels per CSS pixel).
    if (name === 'chromium') {
      test('on a phone: as wide as the screen, finger-sized buttons, sharp script, and 开始练习 by a tap', async () => {
        const phone = await browser.newPage();
        try {
          const device = KnownDevices['Galaxy S8'];
          await phone.emulate({ ...device, viewport: { ...device.viewport, deviceScaleFactor: 3 } });
          await watch(phone);
          await openMaker(phone);
          await paste(phone, TEXT);
          const seen = await phone.evaluate(() => ({
            width: document.documentElement.scrollWidth,
            screen: innerWidth,
            targets: ['open', 'download', 'practise', 'back', 'unique'].map((id) => {
              const r = (id === 'unique' ? document.getElementById(id).closest('label') : document.getElementById(id)).getBoundingClientRect();
              return [id, r.width >= 44 && r.height >= 44];
            }),
            canvas: (() => {
              const c = document.querySelector('#words canvas');
              return [c.width, c.height, Math.round(c.getBoundingClientRect().width * 3), Math.round(c.getBoundingClientRect().height * 3)];
            })(),
          }));
          assert.ok(seen.width <= seen.screen, `${seen.width} px wide on a ${seen.screen} px screen`);
          assert.deepEqual(seen.targets.filter(([, big]) => !big), []);
          assert.deepEqual(seen.canvas.slice(0, 2), seen.canvas.slice(2));
          assert.deepEqual((await shown(phone)).words, WORDS);
          await Promise.all([phone.waitForNavigation(), phone.tap('#practise')]);
          await phone.waitForFunction(() => document.getElementById('lblianxi')?.textContent === 'abka');
        } finally {
          await phone.close();
        }
      });
    }
  });
}
