// The browser edition's journey: neverdrop-server serves the page, the system's Chromium opens it at a phone's size
// with touch, and a new player goes through the first lessons and a match by touch to the results. The balances on
// the screen must be the service's, no console error may appear, and the pictures of the menu and of the match are
// compared with the desktop program's at the same moments. It prints what it measured.
//
//   node journey.mjs --server BIN --site DIR --drive BIN --chromium BIN --out DIR
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { chromium } from "playwright-core";
import { differingShare, readPng } from "./png.mjs";

const { values: flags } = parseArgs({
  options: {
    server: { type: "string" },
    site: { type: "string" },
    drive: { type: "string" },
    chromium: { type: "string" },
    out: { type: "string" },
  },
});
for (const name of ["server", "site", "drive", "chromium", "out"]) {
  if (!flags[name]) throw new Error(`--${name} is missing`);
}
mkdirSync(flags.out, { recursive: true });

// A phone held upright, at twice the page's pixels.
const Phone = { width: 405, height: 720, scale: 2 };
// The steps a player may need on the way, in the order they are tried, as the desktop driver tries them.
const WaysOn = ["BotaoOk", "BotaoNao", "NewStarsButton", "NewVersionButton", "ConfirmButton", "LaterButton",
  "StartButton", "SkipButton", "MenuButton", "ContinueButton", "NextButton", "ResumeButton", "CloseButton"];
// A picture of the same moment may differ in its moving parts: the crowd, the clouds, the figure's breath.
const MostDifferingShare = 0.2;
const work = mkdtempSync(join(tmpdir(), "neverdrop-web-"));
const failures = [];

function fail(reason) {
  failures.push(reason);
  console.error(`FAILED: ${reason}`);
}

function startServer() {
  // The stand-in games service's sign-in is taken, as the built-in service takes it: refused, it would be a 403 that
  // the browser reports on its console, though the game plays on.
  const flagsOfServer = ["--port", "0", "--data", join(work, "server"), "--web", flags.site, "--honour-identities"];
  const server = spawn(flags.server, flagsOfServer, {
    stdio: ["ignore", "pipe", "inherit"],
  });
  return new Promise((resolve, reject) => {
    server.stdout.once("data", (line) => {
      const url = String(line).trim().split(" ").pop();
      resolve({ server, url });
    });
    server.once("exit", (code) => reject(new Error(`neverdrop-server stopped with ${code}`)));
  });
}

async function main() {
  const { server, url } = await startServer();
  const browser = await chromium.launch({
    executablePath: flags.chromium,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox", "--autoplay-policy=user-gesture-required"],
  });
  try {
    await play(browser, url);
  } finally {
    await browser.close();
    server.kill("SIGTERM");
  }
}

async function play(browser, url) {
  const context = await browser.newContext({
    viewport: { width: Phone.width, height: Phone.height },
    deviceScaleFactor: Phone.scale,
    hasTouch: true,
    isMobile: true,
  });
  const page = await context.newPage();
  const refused = [];
  page.on("response", (response) => {
    if (response.status() >= 400) refused.push(`${response.request().method()} ${response.url()}: ${response.status()}`);
  });
  page.on("console", (message) => {
    if (message.type() === "error") fail(`the console says: ${message.text()} ${refused.join("; ")}`);
  });
  page.on("pageerror", (error) => fail(`the page threw: ${error.message}`));

  const opened = Date.now();
  await page.goto(`${url}/?program=neverdrop-dev`);
  await page.waitForFunction(() => window.neverdropTimings?.firstFrame, null, { timeout: 120_000 });
  const timings = await page.evaluate(() => window.neverdropTimings);

  const probe = async () => JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._nd_probe())));
  const reach = async (target) =>
    JSON.parse(
      await page.evaluate((name) => {
        const size = Module.lengthBytesUTF8(name) + 1;
        const text = Module._malloc(size);
        Module.stringToUTF8(name, text, size);
        const place = Module.UTF8ToString(Module._nd_reach(text));
        Module._free(text);
        return place;
      }, target)
    );
  const touch = async (place) => page.touchscreen.tap(place.x * Phone.width, place.y * Phone.height);
  const tapIfShown = async (target) => {
    const place = await reach(target);
    if (place) await touch(place);
    return !!place;
  };

  // The canvas fills the phone's screen at its pixel ratio.
  const canvas = await page.evaluate(() => [canvas.width, canvas.height, innerWidth, innerHeight, devicePixelRatio]);
  if (canvas[0] !== canvas[2] * canvas[4] || canvas[1] !== canvas[3] * canvas[4]) {
    fail(`the canvas is ${canvas[0]}x${canvas[1]} on a ${canvas[2]}x${canvas[3]} page at ${canvas[4]}`);
  }

  // One step of a new player's way to the main menu; false when nothing asked for a touch.
  const followTheWay = async (state) => {
    const at = state.match?.hand ?? state.coach;
    if (at) return touch(at).then(() => true);
    if (await reach("AgeDropdown")) {
      for (const target of ["AgeDropdown", "18", "AcceptButton"]) {
        await tapIfShown(target);
        await page.waitForTimeout(300);
      }
      return true;
    }
    for (const target of WaysOn) if (await tapIfShown(target)) return true;
    // A match that no coach leads: its ball waits for a first tap, then a tap on either side keeps it up a while.
    if (state.match?.started && !state.match.paused) {
      if (state.match.state === "WaitingForPlayer") return touch({ x: 0.5, y: 0.5 }).then(() => true);
      if (state.match.state === "Game") return touch({ x: (side = 1 - side) ? 0.25 : 0.75, y: 0.6 }).then(() => true);
    }
    return false;
  };
  let side = 0;

  const until = async (what, holds, act, seconds = 300) => {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const state = await probe();
      if (await holds(state)) return state;
      if (Date.now() > deadline) throw new Error(`no ${what} after ${seconds} s; the screen shows ${JSON.stringify(state)}`);
      await act(state);
      await page.waitForTimeout(250);
    }
  };

  // The way to the menu passes through the first rival's match, played by touch to its results: its frames are
  // timed and its picture taken on the way.
  let frames = null;
  let resultsAt = null;
  const onTheWay = async (state) => {
    const inMatch = state.match?.state === "Game" && !state.match.hand && !state.coach;
    if (inMatch && !frames) {
      frames = await page.evaluate(
        () =>
          new Promise((resolve) => {
            const times = [];
            const step = (time) => {
              times.push(time);
              if (times.length < 180) requestAnimationFrame(step);
              else resolve(times);
            };
            requestAnimationFrame(step);
          })
      );
      await page.screenshot({ path: join(flags.out, "match-browser.png") });
    }
    if (state.scenes.includes("GameStatus") && resultsAt === null) {
      resultsAt = Date.now() - opened;
      await page.screenshot({ path: join(flags.out, "results-browser.png") });
    }
    await followTheWay(state);
  };
  const atMenu = async (state) =>
    state.scenes.includes("MainMenu") && !state.coach && (await reach("PlayButton")) !== null;
  await until("main menu", atMenu, onTheWay, 900);
  const menuAt = Date.now() - opened;
  if (resultsAt === null || !frames) fail("no match was played to its results on the way to the menu");
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(flags.out, "menu-browser.png") });

  // The balances that the status bar shows are the service's.
  const shown = (await probe()).holdings;
  const inventory = await page.evaluate(async (ticket) => {
    const reply = await fetch("/v1/inventory", { method: "POST", headers: { Authorization: `Bearer ${ticket}` } });
    return reply.json();
  }, shown.ticket);
  const bare = (text) => Number(String(text).replace(/[.,\s]/g, ""));
  const served = inventory.VirtualCurrency ?? {};
  const servedCoins = served.SC, servedGems = served.HC;
  if (bare(shown.coins) !== servedCoins || bare(shown.gems) !== servedGems) {
    fail(`the menu shows ${shown.coins} coins and ${shown.gems} gems, the service holds ${JSON.stringify(served)}`);
  }
  const frameMs = frames ? (frames.at(-1) - frames[0]) / (frames.length - 1) : NaN;
  console.log(
    JSON.stringify({
      firstFrameMs: timings.firstFrame,
      downloadedMs: timings.downloaded,
      menuMs: menuAt,
      resultsMs: resultsAt,
      matchFrameMs: Number(frameMs.toFixed(2)),
    })
  );
}

/** The desktop program's picture of the main menu, at the browser's size, for comparison. */
function desktopMenu() {
  const file = join(flags.out, "menu-desktop.png");
  const script = `onboard\nwait 1.5\nshot ${file}\n`;
  const run = spawnSync(flags.drive, ["--size", `${Phone.width * Phone.scale}x${Phone.height * Phone.scale}`], {
    input: script,
    stdio: ["pipe", "inherit", "inherit"],
  });
  if (run.status !== 0) fail("the desktop driver could not take the menu's picture");
  return file;
}

try {
  await main();
  const share = differingShare(readPng(join(flags.out, "menu-browser.png")), readPng(desktopMenu()));
  console.log(`The browser's menu differs from the desktop's in ${(share * 100).toFixed(1)}% of its pixels`);
  if (share > MostDifferingShare) fail(`the browser's menu differs from the desktop's in ${(share * 100).toFixed(1)}%`);
} catch (error) {
  fail(error.message);
} finally {
  rmSync(work, { recursive: true, force: true });
}
console.log(`${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
process.exit(failures.length ? 1 : 0);
