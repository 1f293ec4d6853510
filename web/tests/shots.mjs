// Pictures of the page in both browsers at 100 % and 200 %, each beside the Linux window
// in the same state (a word presented, a wrong letter typed), and the About windows.
//
//   node web/tests/shots.mjs OUT_DIR      (needs make web and the native build's web_reference)
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch } from './browsers.mjs';
import { REFERENCE, startServer } from './env.mjs';

const out = resolve(process.argv[2] ?? 'shots');
mkdirSync(out, { recursive: true });
const WORD = 'manju', TYPED = 'mana';
const lesson = join(out, 'manju.txt');
writeFileSync(lesson, `${WORD}\r\nbithe\r\n`);

for (const scale of [1, 2]) {
  execFileSync(REFERENCE, ['--window', join(out, `linux-${scale * 100}.png`), WORD, TYPED], {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', QT_SCALE_FACTOR: String(scale) }, stdio: 'ignore',
  });
}

const { server, url } = await startServer();
for (const name of ['chromium', 'firefox']) {
  for (const scale of [1, 2]) {
    const browser = await launch(name, { scale });
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector('body[data-ready="1"]');
    await page.click('#ImgStart');
    await page.waitForSelector('#chooser[open]');
    await (await page.$('#chooser input[type=file]')).uploadFile(lesson);
    await page.waitForFunction((w) => document.getElementById('lblianxi').textContent === w, {}, WORD);
    await page.keyboard.type(TYPED);
    await page.evaluate(() => document.fonts.ready);
    await page.screenshot({ path: join(out, `${name}-${scale * 100}.png`) });
    await page.click('#ImgAbout');
    await page.waitForSelector('#frmAbout[open]');
    await page.setViewport({ width: 640, height: 340, deviceScaleFactor: scale });
    await (await page.$('#frmAbout')).screenshot({ path: join(out, `${name}-${scale * 100}-about.png`) });
    await browser.close();
  }
}
server.close();

// Side by side (ImageMagick's montage): the Linux window, Chromium, Firefox; the About
// windows below them.
for (const scale of [100, 200]) {
  execFileSync('montage', ['-tile', '3x2', '-geometry', '+8+8', '-background', '#888',
    ...['linux', 'chromium', 'firefox'].map((n) => join(out, `${n}-${scale}.png`)),
    ...['linux', 'chromium', 'firefox'].map((n) => join(out, `${n}-${scale}-about.png`)),
    join(out, `side-by-side-${scale}.png`)]);
}
console.log(`pictures in ${out}`);
