// Serves the web build on 127.0.0.1 with the headers its threads need (COOP/COEP make the
// page cross-origin isolated, which SharedArrayBuffer requires), gzip when the browser takes
// it. Usage: node serve.js SITE_DIR [PORT] [PREFIX=URL]   (PORT 0: any free one). Prints the
// address. With PREFIX=URL, requests under /PREFIX/ go on to URL/PREFIX/ (a local service
// seen from the page's own origin, as the tests use it).
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const root = path.resolve(process.argv[2] || '.');
const port = Number(process.argv[3] || process.env.PORT || 8420);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.json': 'application/json',
};
const [proxyPrefix, proxyTarget] = (process.argv[4] || '=').split('=');
const gzipped = new Map();  // path -> {mtime, body}

function gzipOf(file, stat) {
  const cached = gzipped.get(file);
  if (cached && cached.mtime === stat.mtimeMs) return cached.body;
  const body = zlib.gzipSync(fs.readFileSync(file), { level: 9 });
  gzipped.set(file, { mtime: stat.mtimeMs, body });
  return body;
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
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cross-Origin-Opener-Policy': 'same-origin',
      'Cross-Origin-Embedder-Policy': 'require-corp',
      'Cache-Control': 'no-cache',
    };
    let body;
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = gzipOf(file, stat);
      headers['Content-Encoding'] = 'gzip';
    } else {
      body = fs.readFileSync(file);
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
});
server.listen(port, '127.0.0.1', () => {
  console.log(`Zorbel is served at http://127.0.0.1:${server.address().port}/`);
});
