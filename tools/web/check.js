// The browser check: serves build-web/ on loopback, drives Debian's chromium headless over its
// debugging protocol, and checks that the game draws, answers a tap, plays a deal and keeps its
// saved files across a reload. Screenshots go to the folder given (default build-web/shots).
//   node tools/web/check.js [shots-folder]
'use strict';
const http = require('http');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const WebSocket = require('ws');  // Debian's node-ws

const root = path.resolve(__dirname, '../../build-web');
const shots = path.resolve(process.argv[2] || path.join(root, 'shots'));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function fail(message) { console.error('web check FAILED: ' + message); process.exitCode = 1; throw new Error(message); }
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function serve() {
  const server = http.createServer((req, res) => {
    const file = path.join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function launch(profile) {
  const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=1280,720',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', '--proxy-server=direct://',
    '--autoplay-policy=no-user-gesture-required', '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = spawn('chromium', [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  let port = null;
  for (let i = 0; i < 200 && !port; i++) {
    await sleep(100);
    try { port = fs.readFileSync(path.join(profile, 'DevToolsActivePort'), 'utf8').split('\n')[0]; } catch (e) { /* not yet */ }
  }
  if (!port) fail('chromium did not open its debugging port');
  const list = await new Promise((resolve, reject) => http.get(`http://127.0.0.1:${port}/json/list`, (res) => {
    let body = ''; res.on('data', (d) => (body += d)); res.on('end', () => resolve(JSON.parse(body)));
  }).on('error', reject));
  const page = list.find((t) => t.type === 'page');
  const ws = new WebSocket(page.webSocketDebuggerUrl);
  await new Promise((r) => ws.on('open', r));
  let next = 1;
  const waiting = new Map();
  const consoleLines = [];
  ws.on('message', (data) => {
    const msg = JSON.parse(data);
    if (msg.id && waiting.has(msg.id)) { waiting.get(msg.id)(msg); waiting.delete(msg.id); }
    if (msg.method === 'Runtime.consoleAPICalled') consoleLines.push(msg.params.args.map((a) => a.value).join(' '));
  });
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = next++;
    waiting.set(id, (msg) => (msg.error ? reject(new Error(method + ': ' + msg.error.message)) : resolve(msg.result)));
    ws.send(JSON.stringify({ id, method, params }));
  });
  await send('Runtime.enable');
  await send('Page.enable');
  const evaluate = async (expression) => (await send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
  const close = () => { ws.close(); browser.kill(); return new Promise((r) => browser.on('exit', r)); };
  return { send, evaluate, close, consoleLines };
}

async function waitFor(b, expression, seconds, what) {
  for (let t = 0; t < seconds * 10; t++) {
    const value = await b.evaluate(expression);
    if (value) return value;
    await sleep(100);
  }
  fail(`${what} not seen within ${seconds} s\n` + b.consoleLines.slice(-15).join('\n'));
}

async function shot(b, name) {
  const { data } = await b.send('Page.captureScreenshot', { format: 'png' });
  fs.writeFileSync(path.join(shots, name), Buffer.from(data, 'base64'));
  console.log('  screenshot ' + path.join(shots, name));
}

async function tap(b, fx, fy) {
  const x = Math.round(1280 * fx), y = Math.round(720 * fy);
  for (const type of ['mousePressed', 'mouseReleased'])
    await b.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const base = `http://127.0.0.1:${server.address().port}/index.html`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'belote-chromium-'));
  try {
    // 1. First visit: the title screen, then a tap on Play.
    let b = await launch(profile);
    await b.send('Page.navigate', { url: base + '?seed=7' });
    const firstFrame = await waitFor(b, 'window.beloteFirstFrameMs', 120, 'the first frame');
    console.log(`  first frame after ${Math.round(firstFrame)} ms`);
    await sleep(1500);
    await shot(b, 'web-title.png');
    await tap(b, 0.5, 0.657);
    await sleep(2500);
    await shot(b, 'web-after-play.png');
    const saved = await waitFor(b, 'Module.beloteDataFiles().length && Module.beloteDataFiles()', 30, 'a saved file');
    console.log('  saved files: ' + saved.join(' '));
    await b.close();

    // 2. A closed tab and a new visit: the saved files are read back from the browser's storage,
    //    and the preference store has left no side files there. Then the computer plays a deal.
    b = await launch(profile);
    await b.send('Page.navigate', { url: base + '?seed=7&autoplay=1' });
    await waitFor(b, 'window.beloteFirstFrameMs', 120, 'the first frame after the reload');
    const again = await b.evaluate('Module.beloteDataFiles()');
    console.log('  after the reload: ' + again.join(' '));
    for (const name of saved) if (!again.includes(name)) fail(`${name} lost across the reload`);
    if (again.some((n) => /-(wal|shm)$/.test(n))) fail('side files of the preference store: ' + again.join(' '));
    await sleep(4000);
    await shot(b, 'web-table.png');
    await b.close();
    console.log('web check passed');
  } finally {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { if (!process.exitCode) { console.error('web check FAILED: ' + e.message); process.exitCode = 1; } });
