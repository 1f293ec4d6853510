// A whole practice run of the course's first lesson in headless Chromium and Firefox,
// with trusted input (puppeteer-core: CDP in Chromium, WebDriver BiDi in Firefox): the
// chooser, the first word's script, block colours, the marks, Backspace, F1 twice, Enter
// and PageDown, the clock at 1.5 s and 2.5 s, the score and the graded message; then a
// file of the learner's own with a word that holds a space, text of an input method
// counted only once committed, and the About window. Then what learners drop on it: a
// file of gigabytes, a file that cannot be read, an input method left on, a pasted
// megabyte; the page under its content security policy, and opened as a file.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { launch } from './browsers.mjs';
import { REFERENCE, ROOT, SITE, browserNames, startServer } from './env.mjs';

const LESSON = '01 元音 a e i o u 与 n';
const WHITE = 'rgb(255, 255, 255)', GREEN = 'rgb(0, 192, 0)', RED = 'rgb(255, 0, 0)';

let server, url, tmp;
before(async () => {
  ({ server, url } = await startServer());
  tmp = mkdtempSync(join(tmpdir(), 'tarnwick-lesson-'));
  writeFileSync(join(tmp, 'own.txt'), 'abc\r\nab cd\r\nxyz\r\n');
  // Sparse files of 3 GiB: no disk, but a page that reads them whole dies.
  for (const name of ['big.txt', 'film.mp4']) {
    writeFileSync(join(tmp, name), '');
    truncateSync(join(tmp, name), 3 * 2 ** 30);
  }
});
after(() => {
  server.close();
  rmSync(tmp, { recursive: true, force: true });
});

// The glyph codes the desktop's converter gives (the Linux window's reference tool).
function desktopCodes(word) {
  if (!existsSync(REFERENCE)) return null;
  const dir = join(tmp, 'ref');
  execFileSync(REFERENCE, ['--panes', dir, word], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: 'ignore' });
  return readFileSync(join(dir, 'codes.txt'), 'latin1').trim().split('\t')[1];
}

for (const name of browserNames()) {
  describe(`a practice run in ${name}`, () => {
    let browser, page;
    const text = (id) => page.$eval(`#${id}`, (e) => e.textContent);
    const shown = (id) => page.$eval(`#${id}`, (e) => !e.hidden && getComputedStyle(e).display !== 'none');
    const colour = (p) => page.$eval(`#lb${p}`, (e) => getComputedStyle(e).color);
    const blocks = async (n) => Promise.all(Array.from({ length: n }, (_, i) => colour(i + 1)));
    const marks = async () => [await shown('Image1'), await shown('Image2')];
    const word = () => text('lblianxi');
    const press = (key) => page.keyboard.press(key);
    const typeWord = async (w) => {
      const before = await word();
      await page.keyboard.type(w);
      return before;
    };
    const message = async (timeout = 5000) => {
      await page.waitForSelector('#msgbox[open]', { timeout });
      return page.$eval('#msgbox', (d) => ({
        caption: d.querySelector('.title').textContent, text: d.querySelector('.text').textContent,
        icon: d.dataset.icon, button: d.querySelector('.ok').textContent,
      }));
    };
    const closedWithEnter = async (selector) => {
      await press('Enter');
      await page.waitForFunction((s) => !document.querySelector(s).open, {}, selector);
    };

    before(async () => {
      browser = await launch(name);
      page = await browser.newPage();
      // What the content security policy refused, and promises nobody handled.
      await page.evaluateOnNewDocument(() => {
        globalThis.violations = [];
        globalThis.rejections = [];
        document.addEventListener('securitypolicyviolation', (e) => {
          globalThis.violations.push(`${e.effectiveDirective} ${e.blockedURI}`);
        });
        addEventListener('unhandledrejection', (e) => globalThis.rejections.push(String(e.reason)));
      });
      await page.goto(url);
      await page.waitForSelector('body[data-ready="1"]');
    });
    after(async () => browser?.close());

    test('the course\'s lesson from the chooser, typed to its end', async () => {
      assert.equal(await page.$eval('#txtInput', (e) => e.disabled), true);
      assert.deepEqual(await page.$eval('#txtInput', (e) => [e.autocomplete, e.spellcheck, e.getAttribute('autocapitalize')]),
        ['off', false, 'off']);
      // Which keys the page kept from the browser and the box (seen last, on the window).
      await page.evaluate(() => {
        globalThis.kept = {};
        addEventListener('keydown', (e) => { globalThis.kept[e.key] = e.defaultPrevented; });
      });
      await page.click('#ImgStart');
      await page.waitForSelector('#chooser[open]');
      const listed = await page.$$eval('#chooser .lessons button', (bs) => bs.map((b) => b.textContent));
      const course = readdirSync(join(ROOT, 'lessons')).filter((f) => /^\d\d .*\.txt$/.test(f)).sort().map((f) => f.slice(0, -4));
      assert.deepEqual(listed, course);
      assert.equal(await page.$eval('#chooser .other', (b) => b.textContent), '打开其他文件…');
      await page.click(`#chooser .lessons button[data-file="${LESSON}.txt"]`);
      await page.waitForFunction(() => document.getElementById('lblianxi').textContent === 'i');

      // The first word's script: the desktop's glyph codes, drawn with ink.
      const glyphs = await page.$eval('#Picture1', (c) => c.dataset.glyphs);
      const codes = desktopCodes('i');
      if (codes !== null) assert.equal(glyphs, codes);
      const ink = await page.$eval('#Picture1', (c) => {
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let n = 0;
        for (let i = 0; i < d.length; i += 4) if (d[i] < 128) ++n;
        return n;
      });
      assert.ok(ink > 50, `Picture1 shows ${ink} ink pixels`);
      assert.deepEqual(await blocks(12), Array(12).fill(WHITE));

      // F1 twice: the hint with the word, then gone; the browser's own help never opens.
      const pages = (await browser.pages()).length;
      await press('F1');
      assert.equal(await shown('Label1'), true);
      assert.equal(await text('Label1'), 'i');
      await press('F1');
      assert.equal(await shown('Label1'), false);
      assert.equal(await page.evaluate(() => globalThis.kept.F1), true);
      assert.equal((await browser.pages()).length, pages);
      assert.equal(page.url(), url);

      // The clock from the first letter: one second at 1.5 s, two at 2.5 s.
      await page.evaluate(() => {
        const log = (globalThis.clockLog = []);
        const input = document.getElementById('txtInput');
        input.addEventListener('input', () => { globalThis.firstLetter ??= performance.now(); }, { once: true });
        new MutationObserver(() => log.push([performance.now(), document.getElementById('lbtime').textContent]))
          .observe(document.getElementById('lbtime'), { childList: true, characterData: true, subtree: true });
      });
      await typeWord('i');
      assert.equal(await word(), 'inu');
      assert.deepEqual(await marks(), [true, false]);
      await new Promise((r) => setTimeout(r, 2700));
      const clock = await page.evaluate(() => globalThis.clockLog.map(([t, s]) => [t - globalThis.firstLetter, s]));
      const at = (ms) => clock.filter(([t]) => t <= ms).at(-1)?.[1];
      assert.equal(at(1500), ' 0:00:01', JSON.stringify(clock));
      assert.equal(at(2500), ' 0:00:02', JSON.stringify(clock));
      assert.match(await text('lbshudu'), /^ \d+ CPM$/);

      // A right letter, a wrong one and the cross, Backspace, then the check mark.
      await typeWord('i');
      assert.deepEqual(await blocks(2), [GREEN, WHITE]);
      await typeWord('x');
      assert.deepEqual(await blocks(2), [GREEN, RED]);
      assert.deepEqual(await marks(), [false, true]);
      assert.notEqual(await page.$eval('#Picture2', (c) => c.dataset.glyphs), '');
      await press('Backspace');
      assert.deepEqual(await blocks(2), [GREEN, WHITE]);
      assert.deepEqual(await marks(), [false, false]);
      assert.equal(await page.$eval('#txtInput', (e) => e.value), 'i');
      await typeWord('nu');
      assert.deepEqual(await marks(), [true, false]);
      assert.equal(await word(), 'na');

      // Enter does nothing before the word's length is typed; PageDown skips.
      await press('Enter');
      assert.equal(await word(), 'na');
      await press('PageDown');
      assert.equal(await word(), 'ni');
      // A wrong word of the right length is not complete; Enter skips it then.
      await typeWord('nx');
      assert.equal(await word(), 'ni');
      await press('Enter');
      assert.equal(await word(), 'ini');
      // Arrows and Esc are swallowed: the caret stays at the end, the text as it is.
      await typeWord('in');
      for (const key of ['ArrowLeft', 'ArrowUp', 'Escape']) await press(key);
      assert.deepEqual(await page.evaluate(() => [globalThis.kept.ArrowLeft, globalThis.kept.ArrowUp, globalThis.kept.Escape]),
        [true, true, true]);
      await typeWord('i');
      assert.equal(await word(), 'nan');

      for (const w of ['nan', 'u', 'a', 'an', 'e', 'on', 'enen', 'ai', 'nei', 'non', 'ainu', 'un', 'ana', 'ina',
        'nainai', 'nionio']) {
        assert.equal(await typeWord(w), w);
      }
      await typeWord('onon');

      // 22 words, 20 typed right (na and ni skipped): 90 %.
      const m = await message();
      assert.deepEqual(m, { caption: 'Velmora', text: '练习文件共有 22个单词，\n你打对了 20个,太棒了！', icon: 'none', button: '确定' });
      assert.equal(await text('lbZql'), ' 90');
      await closedWithEnter('#msgbox');
      assert.equal(await page.$eval('#txtInput', (e) => e.disabled), true);
      assert.deepEqual(await marks(), [false, false]);
    });

    test('a file of the learner\'s own: an input method\'s text, and a word with a space', async () => {
      await page.click('#ImgStart');
      await page.waitForSelector('#chooser[open]');
      const input = await page.$('#chooser input[type=file]');
      await input.uploadFile(join(tmp, 'own.txt'));
      await page.waitForFunction(() => document.getElementById('lblianxi').textContent === 'abc');
      assert.equal(await page.$eval('#chooser', (d) => d.open), false);

      // Composing: nothing counts until the input method commits the letter.
      if (name === 'chromium') {
        const cdp = await page.createCDPSession();
        await cdp.send('Input.imeSetComposition', { text: 'a', selectionStart: 1, selectionEnd: 1 });
        assert.equal(await page.$eval('#txtInput', (e) => e.value), 'a');
        assert.equal(await shown('imeNotice'), true);
        assert.equal(await text('imeNotice'), '请切换到英文输入法');
        assert.deepEqual(await blocks(1), [WHITE]);
        assert.equal(await page.$eval('#Picture2', (c) => c.dataset.glyphs), '');
        await cdp.send('Input.insertText', { text: 'a' });
      } else {
        // Firefox's order of events for a committed composition.
        const during = await page.evaluate(() => {
          const input = document.getElementById('txtInput');
          input.dispatchEvent(new CompositionEvent('compositionstart', { data: '' }));
          input.value = 'a';
          input.dispatchEvent(new InputEvent('input', { data: 'a', isComposing: true, inputType: 'insertCompositionText' }));
          const colour = getComputedStyle(document.getElementById('lb1')).color;
          const glyphs = document.getElementById('Picture2').dataset.glyphs;
          const notice = document.getElementById('imeNotice');
          const noticed = notice !== null && !notice.hidden && notice.textContent;
          input.dispatchEvent(new CompositionEvent('compositionend', { data: 'a' }));
          input.dispatchEvent(new InputEvent('input', { data: 'a', inputType: 'insertCompositionText' }));
          return [colour, glyphs, noticed];
        });
        assert.deepEqual(during, [WHITE, '', '请切换到英文输入法']);
      }
      // The notice goes with the composition.
      assert.equal(await shown('imeNotice'), false);
      assert.deepEqual(await blocks(2), [GREEN, WHITE]);
      assert.notEqual(await page.$eval('#Picture2', (c) => c.dataset.glyphs), '');

      await typeWord('bc');
      const m = await message();
      assert.deepEqual(m, { caption: 'Velmora', text: '练习文件格式不正确。', icon: 'none', button: '确定' });
      await closedWithEnter('#msgbox');
      assert.equal(await word(), 'abc');
      await press('PageDown');
      assert.equal(await word(), 'xyz');
    });

    test('a file dropped on the window starts a run of it', async () => {
      writeFileSync(join(tmp, 'dropped.txt'), 'dropped\r\n');
      if (name === 'chromium') {
        const cdp = await page.createCDPSession();
        const data = { items: [], files: [join(tmp, 'dropped.txt')], dragOperationsMask: 1 };
        for (const type of ['dragEnter', 'dragOver', 'drop']) {
          await cdp.send('Input.dispatchDragEvent', { type, x: 300, y: 200, data });
        }
      } else {
        // Firefox: the drop event the page gets, with the file in its DataTransfer.
        await page.evaluate(() => {
          const t = new DataTransfer();
          t.items.add(new File(['dropped\r\n'], 'dropped.txt', { type: 'text/plain' }));
          document.getElementById('Form1').dispatchEvent(new DragEvent('drop', { dataTransfer: t, bubbles: true, cancelable: true }));
        });
      }
      await page.waitForFunction(() => document.getElementById('lblianxi').textContent === 'dropped', { timeout: 5000 });
      assert.equal(await page.$eval('#chooser', (d) => d.open), false);
      assert.equal(await text('lbtime'), '0:00:00');
    });

    test('a file of gigabytes, or one that cannot be read, is refused at once; the next lesson runs', async () => {
      const openChooser = async () => {
        await page.click('#ImgStart');
        await page.waitForSelector('#chooser[open]');
      };
      const choose = async (file) => {
        await openChooser();
        await (await page.$('#chooser input[type=file]')).uploadFile(join(tmp, file));
      };
      // Refused unread: by its size, or by its name before its size.
      for (const [file, expected] of [
        ['big.txt', { text: '无法打开练习文件：\nbig.txt\n文件太大（3072 MB）：练习文件不能超过 16 MB。', icon: 'critical' }],
        ['film.mp4', { text: '\nfilm.mp4 不是练习文本文件（*.TXT）！', icon: 'exclamation' }],
      ]) {
        await choose(file);
        const m = await message(1000);
        assert.deepEqual({ text: m.text, icon: m.icon, caption: m.caption }, { ...expected, caption: 'Velmora' });
        await closedWithEnter('#msgbox');
      }
      // A file whose reading fails (changed or gone since it was chosen), chosen and dropped.
      await page.evaluate(() => {
        globalThis.readBlob = Blob.prototype.arrayBuffer;
        Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException('changed', 'NotReadableError'));
      });
      try {
        await choose('own.txt');
        assert.equal((await message(1000)).text, '无法打开练习文件：\nown.txt\n读取文件时出错。');
        await closedWithEnter('#msgbox');
        await page.evaluate(() => {
          const t = new DataTransfer();
          t.items.add(new File(['gone\r\n'], 'gone.txt', { type: 'text/plain' }));
          document.getElementById('Form1').dispatchEvent(new DragEvent('drop', { dataTransfer: t, bubbles: true, cancelable: true }));
        });
        assert.equal((await message(1000)).text, '无法打开练习文件：\ngone.txt\n读取文件时出错。');
        await closedWithEnter('#msgbox');
      } finally {
        await page.evaluate(() => { Blob.prototype.arrayBuffer = globalThis.readBlob; });
      }
      assert.deepEqual(await page.evaluate(() => globalThis.rejections), []);
      // The module's memory stops at 2 GB: a malloc it cannot give is an error, not a
      // write at address 0.
      assert.equal(await page.evaluate(() => {
        try {
          globalThis.tarnwick.tutor.alloc(3 * 2 ** 30);
          return 'allocated';
        } catch (error) {
          return error.name;
        }
      }), 'OutOfMemory');

      await openChooser();
      await page.click(`#chooser .lessons button[data-file="${LESSON}.txt"]`);
      await page.waitForFunction(() => document.getElementById('lblianxi').textContent === 'i');
      await typeWord('i');
      assert.equal(await word(), 'inu');
    });

    test('hardening: the page\'s own files and nothing else; the box stops at 32767 characters', async () => {
      // Everything the page uses passed its policy: module, WebAssembly, fonts, lessons,
      // pictures, the service worker and the manifest; and data: and blob: pictures.
      await page.evaluate(() => navigator.serviceWorker.ready);
      if (name === 'chromium') {
        const cdp = await page.createCDPSession();
        const manifest = await cdp.send('Page.getAppManifest');
        assert.deepEqual(manifest.errors, []);
        assert.match(manifest.data, /满文打字练习/);
      }
      const pictures = await page.evaluate(async () => {
        const canvas = document.createElement('canvas');
        canvas.width = canvas.height = 2;
        const blob = await new Promise((r) => canvas.toBlob(r));
        const decodes = async (src) => {
          const img = new Image();
          img.src = src;
          return img.decode().then(() => true, () => false);
        };
        return [await decodes(canvas.toDataURL()), await decodes(URL.createObjectURL(blob))];
      });
      assert.deepEqual(pictures, [true, true]);
      assert.equal(await page.evaluate(() => document.fonts.check('48px Sorvane')), true);
      assert.deepEqual(await page.evaluate(() => globalThis.violations), []);

      // Nothing else runs or loads: no injected script or handler, no other origin.
      const refused = await page.evaluate(async () => {
        const script = document.createElement('script');
        script.textContent = 'globalThis.injected = true;';
        document.head.append(script);
        const button = document.createElement('button');
        button.setAttribute('onclick', 'globalThis.handled = true;');
        button.click();
        await fetch('http://127.0.0.2:9/other').catch(() => {});
        await new Promise((r) => setTimeout(r, 100));
        return {
          injected: globalThis.injected === true, handled: globalThis.handled === true,
          blocked: globalThis.violations.some((v) => v.startsWith('connect-src http://127.0.0.2:9')),
        };
      });
      assert.deepEqual(refused, { injected: false, handled: false, blocked: true });

      // A pasted megabyte stops at the desktop boxes' 32,767 characters.
      await page.focus('#txtInput');
      const length = await page.evaluate(() => {
        document.execCommand('insertText', false, 'a'.repeat(40000));
        return document.getElementById('txtInput').value.length;
      });
      assert.equal(length, 32767);
      await press('PageDown');
      assert.equal(await word(), 'na');
    });

    test('opened as a file: it runs, or it says how to open it', async () => {
      // Chromium runs no module from file://; Firefox runs the whole page.
      const local = await browser.newPage();
      try {
        await local.goto(pathToFileURL(join(SITE, 'index.html')).href);
        const state = () => local.evaluate(() => {
          const notice = document.getElementById('fileNotice');
          if (document.body.dataset.ready === '1') return notice.hidden ? 'runs' : 'runs beside the notice';
          return notice.hidden ? null : 'notice';
        });
        const until = Date.now() + 5000;
        while ((await state()) === null && Date.now() < until) await new Promise((r) => setTimeout(r, 50));
        const seen = await state();
        if (name === 'chromium') assert.equal(seen, 'notice');
        if (seen === 'notice') {
          const text = await local.$eval('#fileNotice', (e) => e.textContent);
          assert.match(text, /本页不能直接从文件打开/);
          assert.match(text, /make serve/);
          assert.match(text, /静态网页服务器/);
        } else {
          assert.equal(seen, 'runs');
          await local.click('#ImgStart');
          await local.waitForSelector('#chooser[open]');
          await local.click(`#chooser .lessons button[data-file="${LESSON}.txt"]`);
          await local.waitForFunction(() => document.getElementById('lblianxi').textContent === 'i');
        }
      } finally {
        await local.close();
      }
    });

    test('the About window: modal, its texts, Enter closes it; both windows as the core\'s tables have them', async () => {
      await page.click('#ImgAbout');
      await page.waitForSelector('#frmAbout[open]');
      const about = await page.$eval('#frmAbout', (d) => ({
        caption: d.querySelector('.title').textContent, ok: d.querySelector('#cmdOK').textContent,
        help: d.querySelector('#aboutLabel1').textContent, focused: document.activeElement?.id,
      }));
      assert.equal(about.caption, 'About Pelquin');
      assert.equal(about.ok, '好');
      assert.equal(about.focused, 'cmdOK');
      assert.match(about.help, /^使用帮助：\n1，打开练习文件/);
      assert.match(about.help, /按ENTER键强行跳过。按PageDown键可随时跳过当前单词。$/);
      // A click on the window under it does nothing.
      const start = await page.$eval('#ImgStart', (e) => { const r = e.getBoundingClientRect(); return [r.x + 5, r.y + 5]; });
      await page.mouse.click(...start);
      assert.equal(await page.$eval('#chooser', (d) => d.open), false);
      await closedWithEnter('#frmAbout');
      await page.click('#ImgAbout');
      await page.waitForSelector('#frmAbout[open]');
      // Both windows' controls where the core's tables put them, in their fonts' sizes,
      // whatever the style sheet says of an element (a control auto-sized to its caption
      // may be wider). Hidden controls are shown for the measuring.
      const misplaced = await page.evaluate(() => {
        const { layout } = globalThis.tarnwick;
        const about = document.querySelector('#frmAbout .client');
        const off = [];
        const check = (win, find) => {
          for (const c of win.controls) {
            const el = find(c.name), hidden = el.hidden;
            el.hidden = false;
            const box = [el.offsetLeft, el.offsetTop, el.offsetWidth, el.offsetHeight];
            const px = parseFloat(getComputedStyle(el).fontSize);
            el.hidden = hidden;
            const [l, t, w, h] = c.rect;
            const placed = box[0] === l && box[1] === t && box[3] === h && (c.autoSize ? box[2] >= w : box[2] === w);
            if (!placed || (c.font && px !== c.font.px)) off.push(`${c.name}: ${box} ${px}px, not ${c.rect} ${c.font?.px}px`);
          }
        };
        check(layout.main, (n) => document.getElementById(n));
        check(layout.about, (n) => about.querySelector(`[data-name="${n}"]`));
        return off;
      });
      assert.deepEqual(misplaced, []);
      await closedWithEnter('#frmAbout');
    });

    test('Ctrl+O does what a click on 开始练习 does, wherever the focus is; never the browser\'s own Open', async () => {
      await page.goto(url);
      await page.waitForSelector('body[data-ready="1"]');
      await page.evaluate(() => addEventListener('keydown', (e) => { if (e.key === 'o') globalThis.ctrlO = e; }, true));
      const ctrlO = async () => {
        await page.keyboard.down('Control');
        await press('KeyO');
        await page.keyboard.up('Control');
      };
      // Before a run: the input box is disabled, nothing has the focus.
      assert.equal(await page.$eval('#txtInput', (e) => e.disabled), true);
      await ctrlO();
      await page.waitForSelector('#chooser[open]');
      assert.equal(await page.evaluate(() => globalThis.ctrlO.defaultPrevented), true);
      await page.click(`#chooser .lessons button[data-file="${LESSON}.txt"]`);
      await page.waitForFunction(() => document.getElementById('lblianxi').textContent === 'i');
      // During a run, with the input box focused: the chooser again, nothing typed; a
      // cancel starts the same file again.
      await page.keyboard.type('i');
      const second = await word();
      assert.notEqual(second, 'i');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'txtInput');
      await ctrlO();
      await page.waitForSelector('#chooser[open]');
      assert.equal(await page.$eval('#txtInput', (e) => e.value), '');
      await page.click('#chooser .cancel');
      await page.waitForFunction(() => document.getElementById('lblianxi').textContent === 'i');
      // While a dialog is open the key starts nothing.
      await page.click('#ImgAbout');
      await page.waitForSelector('#frmAbout[open]');
      await ctrlO();
      assert.equal(await page.$eval('#chooser', (d) => d.open), false);
      await closedWithEnter('#frmAbout');
    });
  });
}
