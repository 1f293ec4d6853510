// Every scripted run of core/tests/runs, replayed in the browser against the page (its
// markup, view, dialogs and key handling) with the core compiled to WebAssembly; each
// must go as written, as it does natively.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch } from './browsers.mjs';
import { browserNames, runFiles, startServer } from './env.mjs';

let server, url;
before(async () => ({ server, url } = await startServer()));
after(() => server.close());

test('there are scripted runs to replay', () => {
  assert.ok(runFiles().length >= 10, `only ${runFiles().length} runs`);
});

for (const name of browserNames()) {
  describe(`scripted runs in ${name}`, () => {
    let browser, page;
    before(async () => {
      browser = await launch(name);
      page = await browser.newPage();
    });
    after(async () => browser?.close());

    for (const run of runFiles()) {
      test(run, async () => {
        await page.goto(`${url}test/replay.html?run=${encodeURIComponent(run)}`);
        await page.waitForSelector('body[data-result]', { timeout: 30000 });
        const result = await page.$eval('body', (b) => b.dataset.result);
        assert.equal(result, 'ok');
      });
    }
  });
}
