// Where the tests find the edition: the static folder, the test pages, the scripted runs
// and the Linux window's reference tool; and the server around them.
import { existsSync, readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../tools/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const ROOT = resolve(here, '../..');
export const SITE = resolve(process.env.TARNWICK_SITE ?? join(ROOT, 'build-web/site'));
export const TEST_SITE = resolve(process.env.TARNWICK_TEST_SITE ?? join(SITE, '../test'));
export const RUNS = join(ROOT, 'core/tests/runs');
export const REFERENCE = process.env.TARNWICK_REFERENCE ?? join(ROOT, 'build/bin/web_reference');

export const browserNames = () => (process.env.TARNWICK_BROWSERS ?? 'chromium,firefox').split(',');

export function runFiles() {
  return readdirSync(RUNS).filter((f) => f.endsWith('.run')).sort();
}

export function haveSite() {
  return existsSync(join(SITE, 'index.html'));
}

export async function startServer(port = 0, mounts = {}) {
  const server = await serve(SITE, port, { mounts: { '/test/runs/': RUNS, '/test/': TEST_SITE, ...mounts } });
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}
