// Serves the web edition's static folder on localhost, compressed as a static host or
// CDN would serve it (brotli or gzip, by the browser's Accept-Encoding).
//
//   node web/tools/serve.mjs [SITE_DIR] [PORT]      (PORT 0: any free port, printed)
//
// serve() also takes further folders under URL prefixes (the tests' own pages), a
// Cache-Control of its own (a host that lets browsers keep files, as a test's), and
// `compress: false` for a host that sends files as they are (no brotli at start).
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readdirSync, readFileSync } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8', '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8', '.wasm': 'application/wasm',
  '.woff2': 'font/woff2', '.png': 'image/png', '.jpg': 'image/jpeg', '.svg': 'image/svg+xml',
  '.txt': 'text/plain', '.md': 'text/markdown; charset=utf-8',
};
// Already compressed formats go as they are.
const COMPRESSIBLE = new Set(['.html', '.js', '.mjs', '.css', '.json', '.webmanifest', '.wasm', '.svg', '.txt', '.md']);

export function serve(root, port = 0, { host = '127.0.0.1', mounts = {}, cacheControl = 'no-cache', compress = true } = {}) {
  const folders = [...Object.entries(mounts).map(([prefix, dir]) => [prefix, resolve(dir)]), ['/', resolve(root)]]
    .sort((a, b) => b[0].length - a[0].length);
  const cache = new Map();
  const compressed = (file, body, encoding) => {
    const key = `${file}:${encoding}:${body.length}`;
    if (!cache.has(key)) {
      cache.set(key, encoding === 'br'
        ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })
        : gzipSync(body, { level: 9 }));
    }
    return cache.get(key);
  };
  // A static host keeps its files compressed beforehand: so does this server, at start.
  for (const entry of compress ? readdirSync(folders.at(-1)[1], { recursive: true, withFileTypes: true }) : []) {
    const file = join(entry.parentPath ?? entry.path, entry.name);
    if (entry.isFile() && COMPRESSIBLE.has(extname(file))) {
      const body = readFileSync(file);
      compressed(file, body, 'br');
      compressed(file, body, 'gzip');
    }
  }
  const server = createServer(async (req, res) => {
    try {
      let path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
      if (path.endsWith('/')) path += 'index.html';
      const [prefix, base] = folders.find(([p]) => path.startsWith(p));
      const file = normalize(join(base, path.slice(prefix.length - 1)));
      if (!file.startsWith(base) || !(await stat(file)).isFile()) throw new Error('not found');
      const ext = extname(file);
      const body = await readFile(file);
      // Every use revalidates (by default); an unchanged file answers 304 without its body,
      // as static hosts do with their ETags.
      const accepts = String(req.headers['accept-encoding'] ?? '');
      const encoding = !compress || !COMPRESSIBLE.has(ext) ? null : /\bbr\b/.test(accepts) ? 'br' : /\bgzip\b/.test(accepts) ? 'gzip' : null;
      const etag = `"${createHash('sha1').update(body).digest('hex').slice(0, 16)}${encoding ? `-${encoding}` : ''}"`;
      const headers = { 'Content-Type': TYPES[ext] ?? 'application/octet-stream', 'Cache-Control': cacheControl, ETag: etag };
      if (req.headers['if-none-match'] === etag) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      let out = body;
      if (COMPRESSIBLE.has(ext)) {
        headers.Vary = 'Accept-Encoding';
        if (encoding) {
          out = compressed(file, body, encoding);
          headers['Content-Encoding'] = encoding;
        }
      }
      headers['Content-Length'] = out.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : out);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
    }
  });
  return new Promise((ok) => server.listen(port, host, () => ok(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const root = process.argv[2] ?? 'build-web/site';
  const server = await serve(root, Number(process.argv[3] ?? 8614));
  const { port } = server.address();
  console.log(`The web edition is served at http://127.0.0.1:${port}/ (Ctrl-C stops it)`);
}
