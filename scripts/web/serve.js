// Serves the web build on 127.0.0.1 with the headers its threads need (COOP/COEP make the
// page cross-origin isolated, which SharedArrayBuffer requires), gzip when the browser takes
// it, and the caching headers of a static host: every file has an ETag (a digest of its
// bytes) and is revalidated at each visit, so a file the browser already has costs a 304. Usage: node serve.js SITE_DIR [PORT] [PREFIX=URL]   (PORT 0: any free one). Prints the
// address. With PREFIX=URL, requests under /PREFIX/ go on to URL/PREFIX/ (a local service
// seen from the page's own origin, as the tests use it).
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const crypto = require('crypto');

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || process.env.PORT || 8420);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.ico': 'image/x-icon', '.svg': 'image/svg+xml',
};
const [proxyPrefix, proxyTarget] = (process.argv[4] || '=').split('=');
const known = new Map();  // path -> {mtime, size, plain, gzip, etag}

function contentOf(file, stat) {
  const cached = known.get(file);
  if (cached && cached.mtime === stat.mtimeMs && cached.size === stat.size) return cached;
  const plain = fs.readFileSync(file);
  const etag = '"' + crypto.createHash('sha256').update(plain).digest('base64url').slice(0, 22) + '"';
  const entry = { mtime: stat.mtimeMs, size: stat.size, plain, gzip: zlib.gzipSync(plain, { level: 9 }), etag };
  known.set(file, entry);
  return entry;
}

function forward(req, res) {
  const target = new URL(req.url, proxyTarget);
  const out = http.request(target, { method: req.method, headers: { ...req.headers, host: target.host } }, (answer) => {
    res.writeHead(answer.statusCode, { ...answer.headers, 'Cross-Origin-Resource-Policy': 'same-origin' });
    answer.pipe(res);
  });
  out.on('error', () => { res.writeHead(502).end('service unreachable'); });
  req.pipe(out);
}

const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://localhost');
  if (proxyPrefix && url.pathname.startsWith('/' + proxyPrefix + '/')) { forward(req, res); return; }
  let rel = decodeURIComponent(url.pathname);
  if (rel.endsWith('/')) rel += 'index.html';
  const file = path.join(root, path.normalize(rel));
  // Nothing outside the site folder is served.
  if (!file.startsWith(root + path.sep)) { res.writeHead(403).end(); return; }
  fs.stat(file, (err, stat) => {
    if (err || !stat.isFile()) { res.writeHead(404).end('not found'); return; }
    const content = contentOf(file, stat);
    const gzip = /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      // Kept, but asked again at every visit: the names stay the same from one version to
      // the next, and the ETag makes the answer for an unchanged file a bodiless 304.
      'Cache-Control': 'no-cache',
      'ETag': gzip ? content.etag.slice(0, -1) + '-gz"' : content.etag,
      'Vary': 'Accept-Encoding',
    };
    const asked = (req.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
    if (asked.includes(headers.ETag)) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    const body = gzip ? content.gzip : content.plain;
    if (gzip) headers['Content-Encoding'] = 'gzip';
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
});
server.listen(port, '127.0.0.1', () => {
  console.log(`Zorbel is served at http://127.0.0.1:${server.address().port}/`);
});
