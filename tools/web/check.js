// The browser check: serves build-web/ on loopback, drives Debian's chromium headless over its
// debugging protocol, and checks that the game draws, goes from the lobby to the hall, starts a game
// from the hall's Play button, plays a deal, keeps its saved files across a reload and logs no error
// to the console. Every call to the browser has a time limit, so a hung browser fails the check
// instead of hanging it. Screenshots go to the folder given (default build-web/shots).
//   node tools/web/check.js [shots-folder]
'use strict';
const http = require('http');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const WebSocket = require('ws');  // Debian's node-ws

const root = path.resolve(__dirname, '../../build-web');
const layouts = path.resolve(__dirname, '../../build/resources/UI');
const shots = path.resolve(process.argv[2] || path.join(root, 'shots'));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

function fail(message) { console.error('web check FAILED: ' + message); process.exitCode = 1; throw new Error(message); }
process.on('SIGTERM', () => process.exit(1));
process.on('SIGINT', () => process.exit(1));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// A promise that fails after `seconds` with what was being waited for.
function within(promise, seconds, what) {
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer within ${seconds} s`)), seconds * 1000);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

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
  const list = await within(new Promise((resolve, reject) => http.get(`http://127.0.0.1:${port}/json/list`, (res) => {
    let body = ''; res.on('data', (d) => (body += d)); res.on('end', () => resolve(JSON.parse(body)));
  }).on('error', reject)), 20, 'the list of the browser\'s pages');
  const page = list.find((t) => t.type === 'page');
  if (!page) fail('chromium opened no page');
  const ws = new WebSocket(page.webSocketDebuggerUrl);
  await within(new Promise((resolve, reject) => { ws.on('open', resolve); ws.on('error', reject); }), 20,
    'the debugging connection');
  let next = 1;
  const waiting = new Map();
  const consoleLines = [];
  const errors = [];  // console errors, uncaught exceptions and failed loads, with what they said
  ws.on('message', (data) => {
    const msg = JSON.parse(data);
    if (msg.id && waiting.has(msg.id)) { waiting.get(msg.id)(msg); waiting.delete(msg.id); }
    if (msg.method === 'Runtime.consoleAPICalled') {
      const line = msg.params.args.map((a) => a.value ?? a.description).join(' ');
      consoleLines.push(line);
      if (msg.params.type === 'error' || msg.params.type === 'assert') errors.push('console error: ' + line);
    }
    if (msg.method === 'Runtime.exceptionThrown') {
      const d = msg.params.exceptionDetails;
      errors.push('uncaught: ' + ((d.exception && d.exception.description) || d.text));
    }
    if (msg.method === 'Log.entryAdded' && msg.params.entry.level === 'error')
      errors.push(`browser error (${msg.params.entry.source}): ${msg.params.entry.text} ${msg.params.entry.url || ''}`);
  });
  ws.on('close', () => {
    for (const answer of waiting.values()) answer({ error: { message: 'the debugging connection closed' } });
    waiting.clear();
  });
  // Every call has a limit: a page busy for longer than that is a hung page.
  const send = (method, params = {}, seconds = 30) => within(new Promise((resolve, reject) => {
    const id = next++;
    waiting.set(id, (msg) => (msg.error ? reject(new Error(method + ': ' + msg.error.message)) : resolve(msg.result)));
    ws.send(JSON.stringify({ id, method, params }));
  }), seconds, 'DevTools ' + method);
  await send('Runtime.enable');
  await send('Page.enable');
  await send('Log.enable');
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
  const noErrors = (when) => {
    if (errors.length) fail(`errors in the console ${when}:\n` + errors.join('\n'));
  };
  return { send, evaluate, close, consoleLines, noErrors };
}

// Waits by the clock, not by a count of tries: a slow page's answers do not stretch the limit.
async function waitFor(b, expression, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const value = await b.evaluate(expression);
    if (value) return value;
    await sleep(100);
  }
  fail(`${what} not seen within ${seconds} s\n` + b.consoleLines.slice(-15).join('\n'));
}

async function waitForLine(b, pattern, seconds, what) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (b.consoleLines.some((line) => pattern.test(line))) return;
    await sleep(100);
  }
  fail(`${what} not seen within ${seconds} s\n` + b.consoleLines.slice(-15).join('\n'));
}

async function shot(b, name) {
  const { data } = await b.send('Page.captureScreenshot', { format: 'png' }, 60);
  fs.writeFileSync(path.join(shots, name), Buffer.from(data, 'base64'));
  console.log('  screenshot ' + path.join(shots, name));
}

// The centre of a named element of a screen's template, in the 1920x1080 layout (origin at the
// centre, y upwards), found the way the engine places elements: anchors, pivot, position, size
// (scale and rotation are left out: the elements tapped here and their parents have none).
function elementCentre(screen, name) {
  const template = JSON.parse(fs.readFileSync(path.join(layouts, screen + '.json'), 'utf8'));
  const place = (node, parent) => {
    let anchorMin = [0.5, 0.5], anchorMax = [0.5, 0.5], position = [0, 0], size = [100, 100];
    if (node.stretch) { anchorMin = [0, 0]; anchorMax = [1, 1]; size = [0, 0]; }
    anchorMin = node.anchorMin || anchorMin; anchorMax = node.anchorMax || anchorMax;
    const pivot = node.pivot || [0.5, 0.5];
    position = node.anchoredPosition || position; size = node.sizeDelta || size;
    const rect = { min: [0, 0], size: [0, 0] };
    for (const i of [0, 1]) {
      const span = parent.size[i] * (anchorMax[i] - anchorMin[i]);
      rect.size[i] = span + size[i];
      const at = parent.min[i] + parent.size[i] * anchorMin[i] + span * pivot[i] + position[i];
      rect.min[i] = at - rect.size[i] * pivot[i];
    }
    return rect;
  };
  const find = (node, parent) => {
    const rect = place(node, parent);
    if (node.name === name) return rect;
    for (const child of node.children || []) {
      const found = find(child, rect);
      if (found) return found;
    }
    return null;
  };
  const rect = find(template, { min: [-960, -540], size: [1920, 1080] });
  if (!rect) fail(`no element ${name} in ${screen}`);
  return [rect.min[0] + rect.size[0] / 2, rect.min[1] + rect.size[1] / 2];
}

// A tap on a named element; the layout is letterboxed into the page.
async function tap(b, screen, name) {
  const [lx, ly] = elementCentre(screen, name);
  const [w, h] = await b.evaluate('[innerWidth, innerHeight]');
  const scale = Math.min(w / 1920, h / 1080);
  const x = Math.round(w / 2 + lx * scale), y = Math.round(h / 2 - ly * scale);
  // The mouse goes there first: SDL puts a button press where the last motion left the pointer,
  // which would be the previous tap's place.
  await b.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
  await b.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
  await b.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 });
}

// The analytics events the game has written, for knowing which taps it took.
const analytics = "(Module.beloteReadText('/data/belote/AnalyticsEvents.log') || '')";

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
    // 1. First visit: the lobby loads and gives way to the hall, where the first start's welcome
    //    asks whether the player knows the rules; a yes, then a tap on Play starts a game.
    let b = await launch(profile);
    await b.send('Page.navigate', { url: base + '?seed=7' });
    const firstFrame = await waitFor(b, 'window.beloteFirstFrameMs', 120, 'the first frame');
    console.log(`  first frame after ${Math.round(firstFrame)} ms`);
    await shot(b, 'web-lobby.png');
    await waitForLine(b, /The hall is ready/, 60, 'the hall');
    await sleep(2000);  // the welcome's delay and its opening
    await shot(b, 'web-welcome.png');
    await tap(b, 'WelcomeModule', 'YesBtn#');
    await waitFor(b, `/KnowRule.*yes/.test(${analytics})`, 20, 'the welcome dialog answered');
    await sleep(1500);  // its closing
    await shot(b, 'web-hall.png');
    await tap(b, 'HallModule', 'StartBtn#');
    await waitFor(b, `/GameStart/.test(${analytics})`, 20, 'a game started from the hall');
    await sleep(2500);
    await shot(b, 'web-table-after-play.png');
    const saved = await waitFor(b, 'Module.beloteDataFiles().length && Module.beloteDataFiles()', 30, 'a saved file');
    console.log('  saved files: ' + saved.join(' '));
    // The game started by the tap is counted in the statistics, saved as the game began.
    const stats = await waitFor(b, "(t => /<xGamePlay>[1-9]/.test(t || '') && t)(Module.beloteReadText('/data/belote/StatsInfoData.xml'))",
      30, 'the started game in the saved statistics');
    b.noErrors('on the first visit');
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
    b.noErrors('on the second visit');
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

// Out at once either way: an open debugging connection of a hung browser would keep node waiting
// (the exit handler kills the browser).
main()
  .catch((e) => { if (!process.exitCode) { console.error('web check FAILED: ' + e.message); process.exitCode = 1; } })
  .finally(() => process.exit(process.exitCode || 0));
