// The browser build played as a player would, in Debian's headless Chromium: the page is served
// from the build folder on 127.0.0.1, the first screen is passed as a guest, the title leads to
// the map, level 1 starts and a swap is made; then the page is reloaded and the profile must come
// back from the browser's storage. Clicks are real mouse events on the canvas, at the places the
// game reports for its buttons (WebProbe.cpp). Any error in the page's console fails the run.
//
//   node web-test.cjs WEB_DIR      (app/web/test/run sets NODE_PATH to playwright-core)
//
// Screenshots of each step and the figures (file sizes, time to the first frame, frames per
// second while playing) are written to WEB_DIR/web-test.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');

const DESIGN = { width: 720, height: 1280 };
// A window of another shape than the game's, so that the page letterboxes.
const VIEWPORT = { width: 1200, height: 900 };
const PAGE_FILES = ['index.html', 'sugarloom.js', 'sugarloom.wasm', 'sugarloom.data'];
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const SAVE = '/persist/Sugarloom.dat';

// --- the page's server: the page's own files from the build folder, nothing else ---

function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '') || 'index.html';
    if (!PAGE_FILES.includes(name)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(name)], 'Cache-Control': 'no-store' });
    fs.createReadStream(path.join(dir, name)).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- Chromium ---

function chromiumOnPath() {
  const setting = process.env.CHROMIUM;
  if (setting) return setting;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (_) {}
    }
  }
  throw new Error('no chromium on the PATH (scripts/bootstrap web installs it; CHROMIUM names another)');
}

function launch() {
  return chromium.launch({
    executablePath: chromiumOnPath(),
    headless: true,
    args: [
      // This machine's network is closed: no background connections, updates or sync.
      '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
      '--no-first-run',
      // WebGL without a GPU, through the software rasteriser.
      '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      // Audio waits for a click, as it does for a player.
      '--autoplay-policy=user-gesture-required',
    ],
  });
}

// --- asking the game ---

function ask(page, fn, ...args) {
  return page.evaluate(({ fn, args }) => Module.ccall(fn, 'string', args.map(() => 'string'), args), { fn, args });
}

const scene = (page) => ask(page, 'sugarloom_scene');
const frames = (page) => page.evaluate(() => (Module._sugarloom_frames ? Module._sugarloom_frames() : 0));

async function waitFor(what, test, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const numbers = (text) => text.split(' ').map(Number);

// A design point (y from the bottom edge) on the page, through the canvas's place and scale.
async function pagePoint(page, [x, y]) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return [box.left + (x * box.width) / DESIGN.width, box.top + ((DESIGN.height - y) * box.height) / DESIGN.height];
}

async function widget(page, name, timeoutMs) {
  return numbers(await waitFor('the button ' + name, () => ask(page, 'sugarloom_widget', name), timeoutMs));
}

async function tap(page, name) {
  const [x, y] = await pagePoint(page, await widget(page, name));
  await page.mouse.click(x, y);
}

async function waitForScene(page, name) {
  await waitFor('the scene ' + name, async () => (await scene(page)) === name);
}

// The play state line's fields (level=1 state=StatePlaying moves_left=20 ...).
async function playState(page) {
  const fields = {};
  for (const word of (await ask(page, 'sugarloom_play_state')).split(' ')) {
    const at = word.indexOf('=');
    fields[word.slice(0, at)] = word.slice(at + 1);
  }
  return fields;
}

// The files of the writable folder, once every write has reached the browser's storage.
async function savedFiles(page) {
  await waitFor('the storage to take the last write', () =>
    page.evaluate(() => !Module.sugarloomStorage.copying && !Module.sugarloomStorage.pending));
  return page.evaluate(() => {
    const files = {};
    for (const name of FS.readdir('/persist')) {
      if (name === '.' || name === '..') continue;
      files[name] = Array.from(FS.readFile('/persist/' + name));
    }
    return files;
  });
}

function powerOf(record) {
  return Buffer.from(record).readInt32LE(4);
}

// --- the run ---

async function play(page, url, out, figures) {
  const shot = (name) => page.screenshot({ path: path.join(out, name + '.png') });

  await page.goto(url);
  figures.firstFrameMs = await waitFor('the first frame', () => page.evaluate(() => Module.sugarloomFirstFrame), 60000);
  await waitForScene(page, 'SceneFaceBookLogin');
  await widget(page, 'guestButton');
  await shot('01-login');
  // Browsers let the page's audio run only after a click: the game waits for one, with its music.
  if (await page.evaluate(() => Boolean(Module.SDL2 && Module.SDL2.audioContext)))
    throw new Error('the page opened its audio before the first click');
  const soundBefore = await ask(page, 'sugarloom_sound');
  if (!soundBefore.startsWith('silent')) throw new Error('before the first click the sound is ' + soundBefore);

  await tap(page, 'guestButton');
  await waitForScene(page, 'SceneCover');
  // The title's music, on the device that the click started.
  await waitFor('the title music on the sound device', async () =>
    (await ask(page, 'sugarloom_sound')) === 'device playing' &&
    page.evaluate(() => Module.SDL2.audioContext.state === 'running'), 5000);
  await widget(page, 'startButton');
  await shot('02-title');

  await tap(page, 'startButton');
  await waitForScene(page, 'SceneSelectStage');
  // A new player's first visit brings the daily reward; it is collected on the way.
  const reward = await waitFor('the daily reward', () => ask(page, 'sugarloom_widget', 'okBtn'), 3000).catch(() => '');
  if (reward) {
    await shot('03-map-daily-reward');
    await tap(page, 'okBtn');
    await waitFor('the daily reward to close', async () => !(await ask(page, 'sugarloom_widget', 'okBtn')), 5000);
  }
  await widget(page, 'levelBtn1');
  await page.waitForTimeout(500);
  await shot('04-map');

  await tap(page, 'levelBtn1');
  await widget(page, 'startBtn');
  await page.waitForTimeout(500);
  await shot('05-stage-info');
  await tap(page, 'startBtn');
  await waitForScene(page, 'ScenePlayGame');
  const move = numbers(await waitFor('the board to wait for a move', () => ask(page, 'sugarloom_move'), 30000));
  await shot('06-level');

  const before = await playState(page);
  const [fromX, fromY] = await pagePoint(page, move.slice(0, 2));
  const [toX, toY] = await pagePoint(page, move.slice(2, 4));
  await page.mouse.move(fromX, fromY);
  await page.mouse.down();
  await page.mouse.move(toX, toY, { steps: 5 });
  await page.mouse.up();
  await waitFor('the swap to cost a move', async () => Number((await playState(page)).moves_left) === before.moves_left - 1, 5000);
  await waitFor('the board to settle after the swap', () => ask(page, 'sugarloom_move'), 30000);
  await shot('07-after-swap');

  // Frames per second in the level, and how long the page's main thread was busy per frame
  // (Chromium's own count of the time its tasks took).
  const devtools = await page.context().newCDPSession(page);
  await devtools.send('Performance.enable');
  const busy = async () => (await devtools.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const start = await page.evaluate(() => [performance.now(), Module._sugarloom_frames()]);
  const busyStart = await busy();
  await page.waitForTimeout(3000);
  const end = await page.evaluate(() => [performance.now(), Module._sugarloom_frames()]);
  const busyEnd = await busy();
  figures.framesPerSecond = ((end[1] - start[1]) * 1000) / (end[0] - start[0]);
  figures.busyMsPerFrame = ((busyEnd - busyStart) * 1000) / (end[1] - start[1]);

  const saved = await savedFiles(page);
  if (!saved['Sugarloom.dat']) throw new Error('no profile in ' + SAVE + ' after a level was started');
  const power = powerOf(saved['Sugarloom.dat']);
  if (power >= 5) throw new Error('starting level 1 cost no power (power ' + power + ')');

  await page.reload();
  await waitFor('the first frame after the reload', () => page.evaluate(() => Module.sugarloomFirstFrame), 60000);
  const restored = await savedFiles(page);
  for (const name of Object.keys(saved)) {
    if (JSON.stringify(restored[name]) !== JSON.stringify(saved[name]))
      throw new Error(name + ' did not survive the reload');
  }
  await tap(page, 'guestButton');
  await waitForScene(page, 'SceneCover');
  await tap(page, 'startButton');
  await waitForScene(page, 'SceneSelectStage');
  await widget(page, 'levelBtn1');
  await page.waitForTimeout(1000);
  await shot('08-map-after-reload');
  figures.power = power;
  figures.savedFiles = Object.keys(saved).sort();
}

function sizes(dir) {
  const list = {};
  for (const name of PAGE_FILES) {
    const bytes = fs.readFileSync(path.join(dir, name));
    list[name] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  }
  return list;
}

async function main() {
  const dir = path.resolve(process.argv[2] || 'build-web');
  const out = path.join(dir, 'web-test');
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const figures = { files: sizes(dir) };

  const server = await serve(dir);
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await launch();
  const problems = [];
  let failure = null;
  try {
    const page = await browser.newPage({ viewport: VIEWPORT });
    page.on('console', (message) => {
      fs.appendFileSync(path.join(out, 'console.txt'), message.type() + ': ' + message.text() + '\n');
      if (message.type() === 'error') problems.push('console error: ' + message.text());
    });
    page.on('pageerror', (error) => problems.push('page error: ' + error.message));
    page.on('requestfailed', (request) => problems.push('request failed: ' + request.url()));
    const started = Date.now();
    await play(page, url, out, figures);
    figures.runSeconds = (Date.now() - started) / 1000;
  } catch (error) {
    failure = error;
  } finally {
    await browser.close();
    server.close();
  }
  fs.writeFileSync(path.join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  for (const [name, size] of Object.entries(figures.files)) console.log(`web-test: ${name} ${size.bytes} bytes, ${size.gzip} gzipped`);
  if (figures.firstFrameMs) console.log(`web-test: first frame ${figures.firstFrameMs.toFixed(0)} ms after the page was opened`);
  if (figures.framesPerSecond)
    console.log(`web-test: ${figures.framesPerSecond.toFixed(1)} frames per second in level 1, ` +
      `the page busy ${figures.busyMsPerFrame.toFixed(1)} ms a frame`);
  for (const problem of problems) console.error('web-test: ' + problem);
  if (failure) console.error('web-test: ' + (failure.stack || failure));
  if (failure || problems.length) {
    console.error('web-test: FAILED (screenshots and the console in ' + out + ')');
    process.exit(1);
  }
  console.log('web-test: passed; screenshots in ' + out);
}

main();
