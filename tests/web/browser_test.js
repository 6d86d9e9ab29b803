// The web build in a real browser: Debian's chromium, headless, driven through the DevTools protocol
// (playwright-core, which brings no browser of its own), on the page served from this machine.
//
//   node tests/web/browser_test.js --web build/web --game build/debug/idle-warden --out DIR
//        [--screenshots DIR]   the page at 1280x720 and 390x844 as PNGs there (docs/screenshots/)
//        [--grown-save FILE]   an exported save of a grown prison: its frame time is measured too
//
// Cases: a new player follows the tutorial to its end through the page's step mode (the same
// commands and answers as `--script -`), the UI dump and the state are checked, the last frame is
// compared with the desktop's headless screenshot of the same script, a reload plays on from the
// save in IndexedDB, and the exported save is read back by the desktop's `import-save`; then a phone
// (390x844, touch) taps a room. Prints the figures it measured and "N passed, N failed".
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { execFileSync } = require("child_process");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const root = path.resolve(__dirname, "../..");
const webDir = path.resolve(option("--web", path.join(root, "build/web")));
const game = path.resolve(option("--game", path.join(root, "build/debug/idle-warden")));
const outDir = path.resolve(option("--out", fs.mkdtempSync(path.join(os.tmpdir(), "iw-web-"))));
const shotsDir = option("--screenshots", "");
const grownSave = option("--grown-save", "");
const playwrightDir = option("--playwright", path.join(root, "build/web-deps/node/node_modules/playwright-core"));
const { chromium } = require(playwrightDir);
fs.mkdirSync(outDir, { recursive: true });

// The same seed for the page and the desktop, so both play the same game.
const seed = 11;
// The mean difference per colour channel (0..255) the page's last frame may have from the desktop's:
// the same layout and colours drawn by WebGL (SwiftShader here) and by SDL's software renderer differ
// in how edges, text and scaled sprites are smoothed, a few units on average; a moved window or a
// missing room changes whole areas and lands far above it.
const pictureTolerance = 6;

// --- A static file server on 127.0.0.1 ---------------------------------------------------------------
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "");
    const file = path.join(dir, name);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// --- PNG reading (8-bit RGB or RGBA, as the game and chromium write them) ------------------------------
function readPng(file) {
  const data = fs.readFileSync(file);
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < data.length) {
    const length = data.readUInt32BE(pos);
    const type = data.toString("ascii", pos + 4, pos + 8);
    const body = data.subarray(pos + 8, pos + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6)) throw new Error(file + ": not 8-bit RGB(A)");
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      idat.push(body);
    }
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 3);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = v & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let k = 0; k < 3; k++) out[(y * width + x) * 3 + k] = line[x * channels + k];
    }
    prev = line;
  }
  return { width, height, pixels: out };
}

function meanDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Infinity;
  let sum = 0;
  for (let i = 0; i < a.pixels.length; i++) sum += Math.abs(a.pixels[i] - b.pixels[i]);
  return sum / a.pixels.length;
}

// --- The checks ----------------------------------------------------------------------------------
let passed = 0, failed = 0;
const figures = [];
function check(ok, what) {
  if (ok) {
    passed++;
    console.log("ok   " + what);
  } else {
    failed++;
    console.log("FAIL " + what);
  }
}

async function openPage(browser, base, query, contextOptions) {
  const context = await browser.newContext(contextOptions);
  const page = await context.newPage();
  const log = [];
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("pageerror: " + e.message));
  const started = Date.now();
  await page.goto(base + "/idle-warden.html" + query);
  await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, null, { timeout: 60000 });
  return { context, page, log, started };
}

async function stepper(page) {
  const commands = [];
  const step = async (line) => {
    commands.push(line);
    const answer = await page.evaluate((l) => Module.iwStep(l), line);
    return answer ? JSON.parse(answer) : {};
  };
  return { step, commands };
}

// Follows the tutorial from the UI dump alone, as a bot outside the game would.
async function playTutorial(step) {
  const parts = [];
  for (let i = 0; i < 400; i++) {
    const tutorial = (await step("dump-ui -")).ui.tutorial || {};
    if (!tutorial.active) return parts;
    if (tutorial.part && parts[parts.length - 1] !== tutorial.part) parts.push(tutorial.part);
    const target = tutorial.target || "";
    if (target.includes(":")) {
      await step("tap " + target);
    } else if (target) {
      if ((await step("wait-until " + target + " 3")).ok) await step("click " + target);
    } else if (tutorial.dialog) {
      if ((await step("wait-until Tutorial/dialog 2")).ok) await step("click Tutorial/dialog");
    }
    await step("wait 0.1");
  }
  return null;
}

async function readPageFile(page, file) {
  const base64 = await page.evaluate((f) => {
    const bytes = FS.readFile(f);
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return btoa(text);
  }, file);
  return Buffer.from(base64, "base64");
}

// True once the data folder is written to IndexedDB (false after 20 s without).
async function syncSaves(page) {
  return page.evaluate(() => new Promise((done) => {
    setTimeout(() => done(false), 20000);
    Module.iwSyncSaves((error) => done(!error));
  }));
}

async function main() {
  const server = await serve(webDir);
  const base = "http://127.0.0.1:" + server.address().port;
  const args = ["--disable-background-networking", "--disable-component-update", "--no-first-run",
    "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox"); // chromium refuses root otherwise
  // A fresh profile: playwright starts every launch in a new temporary one.
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args, headless: true });
  try {
    // First load, as a player opens the page.
    {
      const { context, page, log, started } = await openPage(browser, base, "", { viewport: { width: 1280, height: 720 } });
      await page.waitForFunction(() => false, null, { timeout: 6000 }).catch(() => {});
      const line = log.find((l) => l.includes("The game takes input"));
      const beyond = line && /(\d+) ms beyond/.exec(line);
      check(beyond !== null && beyond !== undefined, "the first load reaches the first interactive frame");
      if (beyond) figures.push("first load: " + beyond[1] + " ms beyond the loading screen's fixed waits (" + line.replace(/^.*The game/, "the game") + ")");
      const errors = log.filter((l) => l.startsWith("pageerror"));
      check(errors.length === 0, "the page runs without errors" + (errors.length ? ": " + errors[0] : ""));
      figures.push("page to its first frame: " + (Date.now() - started) + " ms including the 6 s looked at");
      await context.close();
    }

    // The tutorial to its end, in step mode.
    const { context, page, log } = await openPage(browser, base, "?script=-&seed=" + seed, { viewport: { width: 1280, height: 720 } });
    const { step, commands } = await stepper(page);
    check((await step("wait-until hud/money 20")).ok, "the game scene opens in the page");
    const tutorialStarted = Date.now();
    const parts = await playTutorial(step);
    check(parts !== null && parts.length > 3, "the tutorial is played to its end (" + (parts || []).join(", ") + ")");
    figures.push("the tutorial through step mode: " + (Date.now() - tutorialStarted) + " ms");
    const ui = (await step("dump-ui -")).ui;
    check(ui.tutorial && ui.tutorial.active === false, "the UI dump says the tutorial is over");
    const state = (await step("dump-state -")).state;
    check(state && state.IsNew === false, "the state is a saved game, not a new one");
    check((await step("screenshot /tmp/page.png")).ok, "the page writes its last frame");
    if (shotsDir) await page.screenshot({ path: path.join(shotsDir, "web-1280x720.png") });
    const pagePng = path.join(outDir, "page-tutorial.png");
    fs.writeFileSync(pagePng, await readPageFile(page, "/tmp/page.png"));

    // The same script on the desktop, headless.
    const script = path.join(outDir, "tutorial.script");
    const desktopPng = path.join(outDir, "desktop-tutorial.png");
    fs.writeFileSync(script, commands.filter((c) => !c.startsWith("dump-") && !c.startsWith("screenshot")).join("\n") + "\n");
    const desktopData = fs.mkdtempSync(path.join(os.tmpdir(), "iw-web-desktop-"));
    let desktopOk = true;
    try {
      execFileSync(game, ["--headless", "--seed", String(seed), "--data-dir", desktopData, "--script", script,
        "--screenshot", desktopPng], { stdio: ["ignore", "ignore", "pipe"] });
    } catch (e) {
      desktopOk = false;
      console.log(String(e.stderr || e.message).slice(-600));
    }
    check(desktopOk, "the desktop plays the same script headless");
    if (desktopOk) {
      const difference = meanDifference(readPng(pagePng), readPng(desktopPng));
      check(difference <= pictureTolerance, "the page's last frame matches the desktop's (mean difference " +
        difference.toFixed(2) + " per channel, tolerance " + pictureTolerance + ")");
    }

    // The browser's own key: a room's window opened, and Escape (the Back key) closes it.
    check((await step("tap room:101")).ok && (await step("wait-until RoomWindow/close 3")).ok, "a room's window opens");
    await page.mouse.move(640, 360);
    await page.keyboard.press("Escape");
    await step("wait 1");
    check((await step("expect RoomWindow/close visible false")).ok, "Escape in the browser closes the window (Back)");

    // Time in the page: a game minute's frames at the fixed step, drawn at 1280x720.
    const frameStarted = Date.now();
    await step("wait 10");
    const frameMs = (Date.now() - frameStarted) / 600;
    figures.push("frame at 1280x720 in step mode (drawn, 600 frames): " + frameMs.toFixed(2) + " ms");

    // Quit (the quit save), reload, and play on from the save.
    const money = state.Currencies || null;
    check((await step("quit")).ok, "the page's game quits with its quit save");
    check(await syncSaves(page), "the save is written to IndexedDB");
    await page.reload();
    await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, null, { timeout: 60000 });
    const again = await stepper(page);
    check((await again.step("wait-until hud/money 20")).ok, "the reloaded page opens the game");
    const reloaded = (await again.step("dump-ui -")).ui;
    check(reloaded.tutorial && reloaded.tutorial.active === false, "after the reload the tutorial stays done");
    const reloadedState = (await again.step("dump-state -")).state;
    check(reloadedState && reloadedState.SystemInfo && state.SystemInfo &&
      reloadedState.SystemInfo.Guid === state.SystemInfo.Guid, "after the reload it is the same game (its id)");
    void money;

    // Export, and the desktop reads it.
    const exported = await page.evaluate(() => Module.iwExportSave());
    check(typeof exported === "string" && exported.length > 100, "the page exports the save as JSON");
    if (typeof exported === "string") {
      const file = path.join(outDir, "exported-save.json");
      fs.writeFileSync(file, exported);
      let imported = true;
      try {
        execFileSync(game, ["import-save", file, "--data-dir", fs.mkdtempSync(path.join(os.tmpdir(), "iw-web-import-"))],
          { stdio: ["ignore", "ignore", "pipe"] });
      } catch (e) {
        imported = false;
        console.log(String(e.stderr || e.message).slice(-600));
      }
      check(imported, "the desktop's import-save reads the exported save");
    }
    // The page's own main loop (one frame per display frame) on this prison, and on a grown one.
    const frameFigure = async (what) => {
      await page.goto(base + "/idle-warden.html");
      await page.waitForFunction(() => typeof Module !== "undefined" && Module.calledRun, null, { timeout: 60000 });
      await page.waitForTimeout(4000); // the loading screen's fixed waits
      await page.evaluate(() => { Module.iwFrames = { count: 0, total: 0, max: 0 }; });
      await page.waitForTimeout(5000);
      const f = await page.evaluate(() => Module.iwFrames);
      figures.push("frame at 1280x720 in the page's main loop, " + what + ": " + (f.total / Math.max(1, f.count)).toFixed(2) +
        " ms on average, " + f.max.toFixed(1) + " ms at most, " + f.count + " frames in 5 s");
      return f;
    };
    const frames = await frameFigure("the prison after the tutorial");
    check(frames.count > 30, "the page's main loop runs frames (" + frames.count + " in 5 s)");
    if (grownSave) {
      await page.evaluate((text) => new Promise((done) => Module.iwImportSave(text, done)), fs.readFileSync(grownSave, "utf8"));
      await frameFigure("a grown prison (" + path.basename(grownSave) + ")");
    }
    const pageErrors = log.filter((l) => l.startsWith("pageerror"));
    check(pageErrors.length === 0, "no page errors while playing" + (pageErrors.length ? ": " + pageErrors[0] : ""));
    await context.close();

    // A phone: 390x844 with touch; a real tap where the tutorial's hand points (the camera brings the
    // room to the middle of the screen).
    {
      const phone = await openPage(browser, base, "?script=-&seed=" + seed,
        { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });
      const { step } = await stepper(phone.page);
      check((await step("wait-until hud/money 20")).ok, "the phone's page opens the game");
      let target = "";
      for (let i = 0; i < 40 && !target.includes(":"); i++) {
        const tutorial = (await step("dump-ui -")).ui.tutorial || {};
        target = tutorial.target || "";
        if (!target.includes(":") && tutorial.dialog && (await step("wait-until Tutorial/dialog 2")).ok) {
          await step("click Tutorial/dialog");
        }
        await step("wait 0.2");
      }
      await step("wait 1.5");
      // Down and up through the DevTools protocol, a frame apart (frames run only as the steps ask).
      const cdp = await phone.context.newCDPSession(phone.page);
      const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      await touch("touchStart", [{ x: 195, y: 422 }]);
      await step("wait 0.1");
      await touch("touchEnd", []);
      await step("wait 1");
      const opened = await step("wait-until RoomOpeningWindow/buy 3");
      check(target === "room:102" && opened.ok, "a touch on the phone opens the room the hand points at (" + target + ")");
      if (shotsDir) await phone.page.screenshot({ path: path.join(shotsDir, "web-390x844.png") });
      await step("screenshot /tmp/phone.png");
      fs.writeFileSync(path.join(outDir, "page-phone.png"), await readPageFile(phone.page, "/tmp/phone.png"));
      await phone.context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  for (const f of figures) console.log("figure: " + f);
  console.log("web: " + passed + " passed, " + failed + " failed");
  console.log(passed + " passed, " + failed + " failed");
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((e) => {
  console.log("FAIL the browser test stopped: " + (e && e.stack ? e.stack : e));
  console.log(passed + " passed, " + (failed + 1) + " failed");
  process.exit(1);
});
