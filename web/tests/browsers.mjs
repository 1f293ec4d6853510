// Debian's browsers, started headless by puppeteer-core: chromium over CDP and
// firefox-esr over WebDriver BiDi. Nothing here downloads a browser.
import puppeteer from 'puppeteer-core';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const BROWSERS = {
  chromium: {
    browser: 'chrome',
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--font-render-hinting=none', '--hide-scrollbars'],
  },
  firefox: {
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    args: ['--headless'],
    extraPrefsFirefox: {
      'browser.shell.checkDefaultBrowser': false,
      'app.update.enabled': false,
      'network.proxy.type': 0,
      'dom.serviceWorkers.enabled': true,
      'dom.serviceWorkers.testing.enabled': true,
      'gfx.font_rendering.opentype_svg.enabled': false,
    },
  },
};

// Starts `name` with a fresh profile; close() also removes the profile.
export async function launch(name, { width = 614, height = 336, scale = 1, extraArgs = [] } = {}) {
  const b = BROWSERS[name];
  const profile = mkdtempSync(join(tmpdir(), `tarnwick-${name}-`));
  const options = {
    browser: b.browser,
    executablePath: b.executablePath,
    headless: true,
    args: [...b.args, ...extraArgs],
    defaultViewport: { width, height, deviceScaleFactor: scale },
    userDataDir: profile,
    protocolTimeout: 60000,
  };
  if (b.extraPrefsFirefox) options.extraPrefsFirefox = b.extraPrefsFirefox;
  const browser = await puppeteer.launch(options);
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}
