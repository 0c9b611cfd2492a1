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
process.on('SIGTERM', () => process.exit(1));
process.on('SIGINT', () => process.exit(1));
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
  fs.rmSync(path.join(profile, 'DevToolsActivePort'), { force: true });  // the last run's port
  const browser = spawn('chromium', [...flags, 'about:blank'], { stdio: ['ignore', 'ignore', 'pipe'] });
  process.on('exit', () => browser.kill());  // a failed check leaves no browser behind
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
  await send('Emulation.setDeviceMetricsOverride', { width: 1280, height: 720, deviceScaleFactor: 1, mobile: false });
  const evaluate = async (expression) => (await send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
  const exited = new Promise((r) => browser.on('exit', r));
  const close = async () => {
    // A closed browser writes its storage out first; a kill after a while if it does not go.
    try { await send('Browser.close'); } catch (e) { /* already going */ }
    await Promise.race([exited, sleep(10000)]);
    browser.kill('SIGKILL');
    ws.close();
  };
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
  const [w, h] = await b.evaluate('[innerWidth, innerHeight]');
  const x = Math.round(w * fx), y = Math.round(h * fy);
  for (const type of ['mousePressed', 'mouseReleased'])
    await b.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
}

// The first deal record of the desktop build for the seed (build/belote, headless).
function desktopRecord(seed) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'belote-desktop-'));
  try {
    const trace = path.join(dir, 'deals.jsonl');
    const run = require('child_process').spawnSync(path.resolve(__dirname, '../../build/belote'),
      ['--headless', '--autoplay', '1', '--seed', String(seed), '--trace', trace, '--data-dir', dir],
      { env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
    if (run.status !== 0) fail('the desktop autoplay failed: ' + run.stderr);
    return fs.readFileSync(trace, 'utf8').split('\n')[0];
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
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
    await shot(b, 'web-table-after-play.png');
    const saved = await waitFor(b, 'Module.beloteDataFiles().length && Module.beloteDataFiles()', 30, 'a saved file');
    console.log('  saved files: ' + saved.join(' '));
    // The game started by the tap is counted in the statistics, saved as the game began.
    const stats = await waitFor(b, "(t => /<xGamePlay>[1-9]/.test(t || '') && t)(Module.beloteReadText('/data/belote/StatsInfoData.xml'))",
      30, 'the started game in the saved statistics');
    await b.close();

    // 2. A closed tab and a new visit: the saved files are read back from the browser's storage,
    //    and the preference store has left no side files there. Then the computer plays a deal.
    b = await launch(profile);
    await b.send('Page.navigate', { url: base + '?seed=7&autoplay=1&trace=1' });
    await waitFor(b, 'window.beloteFirstFrameMs', 120, 'the first frame after the reload');
    const again = await b.evaluate('Module.beloteDataFiles()');
    console.log('  after the reload: ' + again.join(' '));
    for (const name of saved) if (!again.includes(name)) fail(`${name} lost across the reload`);
    if (again.some((n) => /-(wal|shm|journal)$/.test(n))) fail('side files of the preference store: ' + again.join(' '));
    if ((await b.evaluate("Module.beloteReadText('/data/belote/StatsInfoData.xml')")) !== stats)
      fail('the statistics read back differ from those saved');
    console.log('  the statistics came back: ' + /<xGamePlay>\d+/.exec(stats)[0]);
    await sleep(4000);
    await shot(b, 'web-table.png');
    const browserDeal = await waitFor(b, "(Module.beloteReadText('/deals.jsonl') || '').split('\\n')[0]", 300, 'a whole deal');
    await shot(b, 'web-deal-done.png');
    await b.close();

    // 3. The same seed deals the same on the desktop.
    const desktopDeal = desktopRecord(7);
    if (browserDeal !== desktopDeal) fail(`the deal records differ:\n browser ${browserDeal}\n desktop ${desktopDeal}`);
    console.log('  the deal record matches the desktop\'s: ' + browserDeal.slice(0, 100) + '…');
    console.log('web check passed');
  } finally {
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { if (!process.exitCode) { console.error('web check FAILED: ' + e.message); process.exitCode = 1; } });
