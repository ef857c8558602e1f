// The browser edition's journey: neverdrop-server serves the page, the system's Chromium opens it at a tall notched
// phone's size with touch, and a new player goes through the first lessons and the first rival's match by touch, timed
// to the game's cues as the desktop driver times its own, to the results and the main menu, which is then seen at other
// devices' sizes, pixel ratios and notches, and a phone's turn, with a touch to the store and back. It fails on a
// button outside the notch's safe area, on an achievement's toast over the status bar, on a canvas that does not fill
// the page at its pixel ratio, on any console error, on balances that are not the service's, on silence, on a muffle
// unlike the desktop's, on a full-screen button over one of the game's, and on pictures of the match and the menu
// unlike the desktop program's at the same moments. It prints what it measured, beside the desktop program's figures
// under the same software GL.
//
//   node journey.mjs --server BIN --site DIR --drive BIN --chromium BIN --out DIR
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { chromium } from "playwright-core";
import { Fingers } from "./fingers.mjs";
import { differingShare, readPng } from "./png.mjs";
import { desktopShelf, keepAudioContexts, listen, mix, shelves } from "./sound.mjs";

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

// The seed of both games and their services.
const Seed = "1";
// The quality level that the desktop program is asked to draw the 3D at, and that the page chooses for itself on
// Mesa's software GL, which draws here and cannot carry a capable phone's best at a match's speed.
const Quality = "0";
// What the page's renderer is called when it draws in software, as Chromium draws here.
const SoftwareRenderer = /llvmpipe|softpipe|swiftshader/i;
// A tall phone held upright (9:19.5), at twice the page's pixels, whose notch and home bar take from its edges.
const Phone = { width: 360, height: 780, scale: 2, safe: { top: 47, bottom: 34 } };
// Where else the menu and the store are opened: the same phone at three times the pixels, a tablet (3:4),
// and a phone turned on its side and back. On the first two the tricks' list is dragged and a card opened too.
const Shapes = [
  { name: "dense", width: 360, height: 780, scale: 3, safe: Phone.safe, touchesTheTricks: true },
  { name: "tablet", width: 768, height: 1024, scale: 2, safe: {}, touchesTheTricks: true },
  { name: "turned", width: 780, height: 360, scale: 2, safe: { left: 47, right: 47, bottom: 21 } },
  { name: "upright", width: 412, height: 915, scale: 2, safe: { top: 24 } },
];
// The steps a player may need on the way, in the order they are tried, as the desktop driver tries them. The menu's
// play button comes last: a free menu before the first rival's match is left by it, as the driver leaves it.
const WaysOn = ["BotaoOk", "BotaoNao", "NewStarsButton", "NewVersionButton", "ConfirmButton", "LaterButton",
  "StartButton", "SkipButton", "MenuButton", "ContinueButton", "NextButton", "ResumeButton", "CloseButton",
  "PlayButton"];
// Past the first rival, the level-up's windows and the roster's star lead on too; before the menu's play button.
const LaterWaysOn = [...WaysOn.slice(0, -1), "ChallengeButton", "VictoryNextButton", "LevelUpStarter",
  "OpenLevelUpBagButton", "PlayStarButton", "PlayButton"];
// And where none leads on, the ways back to the menu, as the desktop driver takes them.
const WaysBack = ["CloseButton", "BackButton", "HomeButton", "PlayTab"];
// The technique mini-game scores a point for each unbroken second of its ten over the ball; the desktop driver's
// player, whose hold this journey's follows, takes nine.
const LeastTechniqueScore = 6;
// The game takes up a finger that goes down at the start of its next frame, or of the one after where a lift waits
// before it: a press that it does not take for held in this many milliseconds is lost.
const PressTakenMs = 2000;
// A picture of the same moment may differ in its moving parts: the crowd, the clouds, the figure's breath.
const MostDifferingShare = { match: 0.1, menu: 0.2 };
// A drag over a list, in shares of the page's height and in milliseconds; the finger then rests before it lifts, so
// that the list does not coast on.
const DragShare = 0.2;
const DragMs = 500;
// A list slides on to whole rows after the finger lifts, in the game's time, which a long frame counts no longer than
// a twentieth of a second: on a busy page a slide of a fifth of a second can take seconds. This long is more than a
// page that still draws a few frames a second needs.
const ListRestMs = 30000;
// The stall's lesson's knob: each push by this share of the page's width, in this many milliseconds, at most so many
// times until the lesson holds the stall; the way back, slower than the praise's wait before a touch may close it
// (0.35 s).
const BalancePush = 0.1;
const BalanceDragMs = 250;
const BalancePushes = 4;
const BalanceBack = 0.02;
const BalanceBackMs = 500;
// The stall's lesson's lines, in the page's language.
const Lines = {
  opening: "Tap each time the ball rolls onto the star.",
  watch: "Watch the ball roll along the bar.",
  bringBack: "Bring it back before it falls!",
  steady: "That's it. Keep it steady.",
  won: "Rock steady!",
};
// How long the menu is watched for an achievement's toast, in seconds.
const ToastSeconds = 5;
// The status bar's player plate and balances, which nothing is to cover.
const StatusBar = ["ProfileButton", "CoinsButton", "GemsButton"];
// What the game takes a browser's device for when the browser keeps its memory to itself, in megabytes.
const UntoldMegabytes = 4096;
// What a phone downloads for the game, compressed, at most.
const LargestDownload = 12 * 1048576;
// The mixes of a match and of its frozen moments, and the latter's muffle in the desktop's terms
// (content/audio/bank.json); where its shelf is compared.
const Mixes = { plain: "GameplayBaseJam", frozen: "GameplayDubJam" };
const SwipeTreble = 0.01;
// The muffle takes at least this much of the music's treble away, in decibels.
const LeastMuffle = 15;
const ShelfFrequencies = [500, 2000, 5000, 10000];
// Sound under this level (RMS) is silence.
const Audible = 1e-3;
const work = mkdtempSync(join(tmpdir(), "neverdrop-web-"));
const failures = [];
const figures = {};

function fail(reason) {
  failures.push(reason);
  console.error(`FAILED: ${reason}`);
}

/**
 * A server of its own for each player, seeded as the player's game is, so that the desktop program and the browser
 * meet the same deck, rival and place: their pictures of the same moment can then be compared.
 */
function startServer(name) {
  const flagsOfServer = ["--port", "0", "--data", join(work, name), "--web", flags.site, "--seed", Seed];
  const server = spawn(flags.server, flagsOfServer, { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    server.stdout.once("data", (line) => resolve({ server, url: String(line).trim().split(" ").pop() }));
    server.once("exit", (code) => reject(new Error(`neverdrop-server stopped with ${code}`)));
  });
}

/**
 * The desktop program at the browser's size, on the same software GL: its pictures of the first rival's kick-off,
 * of that match a few seconds on and of the menu, and the time of a frame of that match. It runs before the browser,
 * so that neither slows the other.
 */
function playOnDesktop(url) {
  const shot = (name) => join(flags.out, `${name}-desktop.png`);
  const script = [
    "settle kickoff", "wait 1", `shot ${shot("match")}`,
    "play perfect drawn 6", `shot ${shot("play")}`, "state",
    "onboard", "wait 1.5", `shot ${shot("menu")}`,
  ].join("\n");
  const size = `${Phone.width * Phone.scale}x${Phone.height * Phone.scale}`;
  const safe = `${Phone.safe.top * Phone.scale},${Phone.safe.bottom * Phone.scale}`;
  const run = spawnSync(flags.drive, ["--size", size, "--safe", safe, "--seed", Seed, "--quality", Quality,
    "--server", url], {
    input: script,
    stdio: ["pipe", "pipe", "inherit"],
  });
  if (run.status !== 0) throw new Error("the desktop driver could not play the way to the menu");
  return JSON.parse(String(run.stdout).trim().split("\n").at(-1));
}

async function main() {
  const desktopServer = await startServer("desktop");
  let desktop;
  try {
    desktop = playOnDesktop(desktopServer.url);
  } finally {
    desktopServer.server.kill("SIGTERM");
  }
  figures.desktopMatchFrameMs = Number(desktop.frameMs.toFixed(2));
  const { server, url } = await startServer("browser");
  // Chromium draws through Mesa's software GL, as the desktop program does here.
  const browser = await chromium.launch({
    executablePath: flags.chromium,
    args: ["--use-gl=angle", "--use-angle=gl-egl", "--ignore-gpu-blocklist", "--enable-gpu", "--no-sandbox",
      "--autoplay-policy=user-gesture-required"],
  });
  try {
    await play(browser, url);
  } finally {
    await browser.close();
    server.kill("SIGTERM");
  }
}

/** What a phone downloads, compressed, file by file, as the server sent it. */
function countDownload(page) {
  const bytes = {};
  page.on("requestfinished", async (request) => {
    const name = new URL(request.url()).pathname.slice(1) || "index.html";
    if (name.startsWith("v1/")) return;
    const sizes = await request.sizes();
    bytes[name] = sizes.responseBodySize + sizes.responseHeadersSize;
  });
  return bytes;
}

async function play(browser, url) {
  const context = await browser.newContext({
    viewport: { width: Phone.width, height: Phone.height },
    deviceScaleFactor: Phone.scale,
    hasTouch: true,
    isMobile: true,
  });
  await context.addInitScript(keepAudioContexts);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send("Emulation.setSafeAreaInsetsOverride", { insets: Phone.safe });
  const refused = [];
  page.on("response", (response) => {
    if (response.status() >= 400) refused.push(`${response.request().method()} ${response.url()}: ${response.status()}`);
  });
  page.on("console", (message) => {
    if (message.type() === "error") fail(`the console says: ${message.text()} ${refused.join("; ")}`);
  });
  page.on("pageerror", (error) => fail(`the page threw: ${error.message}`));
  const downloaded = countDownload(page);

  const opened = Date.now();
  // The release program is what a phone downloads; the development one carries the probe that this journey reads.
  // A full combo bar earns one of three mini-games by chance; the star's match below is to bring the technique's.
  // The page chooses its quality itself, as on a phone.
  await page.goto(`${url}/?program=neverdrop-dev&seed=${Seed}&minigame=technique`);
  await page.waitForFunction(() => window.neverdropTimings?.firstFrame, null, { timeout: 120_000 });
  // In milliseconds from the page's start.
  const timings = await page.evaluate(() => window.neverdropTimings);
  Object.assign(figures, { downloadedMs: timings.downloaded, firstFrameMs: timings.firstFrame });
  figures.renderer = await page.evaluate(() => {
    const gl = document.createElement("canvas").getContext("webgl2");
    return gl.getParameter(gl.getExtension("WEBGL_debug_renderer_info").UNMASKED_RENDERER_WEBGL);
  });
  const fingers = await Fingers.on(page, Phone);
  const way = new Way(page, fingers);
  await checkDevice(page, way);

  await checkCanvas(page);

  // Browsers hold sound back until the first touch, which here is the one on the full-screen button.
  const beforeTouch = await page.evaluate(listen);
  if (!beforeTouch.states.length || beforeTouch.states.some((state) => state !== "suspended")) {
    fail(`before any touch the sound is ${JSON.stringify(beforeTouch.states)}, not held back`);
  }
  await goFullScreen(page, way, fingers);
  const afterTouch = await page.evaluate(listen);
  if (afterTouch.states.some((state) => state !== "running")) fail(`the first touch left the sound ${afterTouch.states}`);

  await way.to("main menu after the first rival's match", async (state) => way.resultsAt && way.isAtMenu(state), 900);
  figures.menuMs = Date.now() - opened;
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(flags.out, "menu-browser.png") });
  checkSafeButtons(await way.probe(), Phone, "the menu");
  await awaitToast(page, way);
  await leaveFullScreen(page, way);
  await checkSound(page);
  await checkBalances(page, way);
  await checkDownload(page, downloaded);
  await checkShapes(page, session, way, fingers);
  figures.resultsMs = way.resultsAt - opened;
  figures.matchScore = way.score;
  if (!way.resultsAt || !(way.score > 0)) fail(`the first rival's match came to its results with ${way.score} points`);
  await playToTheTechnique(page, session, way, fingers);
  await playTheStallLesson(page, way, fingers);
  figures.matchFrameMs = way.frameMs;
  figures.frameRatio = Number((way.frameMs / figures.desktopMatchFrameMs).toFixed(2));
  figures.touches = way.touches;
  figures.toastsOverTheBar = [...way.toastsOverTheBar];
}

/**
 * Back on the phone, the player plays on as the lessons lead: the first bag, a rematch, the swipe's lesson and the
 * level-up, to the first star's match, whose full combo bar brings the technique mini-game. It is the match's stall
 * that is kept in balance by a held finger: down, it raises a zone over a wandering ball, and lifted, it lets the zone
 * sink. Its score, as it shows, counts the seconds held over the ball, and the match goes on to its results.
 */
async function playToTheTechnique(page, session, way, fingers) {
  await session.send("Emulation.setDeviceMetricsOverride", { width: Phone.width, height: Phone.height,
    deviceScaleFactor: Phone.scale, mobile: true });
  await session.send("Emulation.setSafeAreaInsetsOverride", { insets: Phone.safe });
  fingers.size = Phone;
  await page.waitForTimeout(600);
  const started = Date.now();
  [way.waysOn, way.waysBack] = [LaterWaysOn, WaysBack];
  if (!(await way.tapIfShown("BagSlot0"))) return fail("the menu offers no first bag after the first rival's match");
  const results = (state) => state.scenes.includes("GameStatus");
  // Another mini-game, which this journey does not play, ends the way there.
  const reachedMiniGame = (state) => {
    const game = state.match?.miniGame;
    if (game && game.scene !== "MiniGameTechnique") way.miniGame ??= { scene: game.scene, shown: game.score };
    return !!way.miniGame;
  };
  await way.to("the technique mini-game", reachedMiniGame, 300);
  await way.to("the star's match's results", results, 120);
  figures.techniqueMs = Date.now() - started;
  figures.technique = { ...way.miniGame, presses: way.presses };
  await page.screenshot({ path: join(flags.out, "star-results-browser.png") });
  if (!way.touches["lesson swipe"]) fail("the swipe's lesson was not played by a swipe");
  if (way.miniGame.scene !== "MiniGameTechnique") {
    return fail(`the star's match brought ${way.miniGame.scene}, not the technique's hold`);
  }
  const held = Number(way.miniGame.shown);
  if (!(held >= LeastTechniqueScore)) fail(`the technique mini-game, held by touch, shows ${way.miniGame.shown} points`);
  if (!(way.presses >= 2)) fail(`in the technique mini-game the finger went down ${way.presses} times`);
  Object.assign(figures.technique, { pressesTaken: `${way.takenPresses}/${way.judgedPresses}`,
    holdsTaken: `${way.takenHolds}/${way.holds}`, askedUpBeforeTaken: way.askedUpBeforeTaken,
    mostFramesToTake: way.mostFramesToTake });
  if (way.takenPresses !== way.judgedPresses) {
    fail(`in the technique mini-game the game took ${figures.technique.pressesTaken} fingers that went down for held`);
  }
  if (!way.holds || way.takenHolds !== way.holds) {
    fail(`in the technique mini-game the game took ${figures.technique.holdsTaken} fingers that were down for held`);
  }
}

/**
 * On from the star's match as a player goes, to the level-up from 2 to 3, which the stall's lesson wins after its
 * star's show-off. There the balance's knob is dragged by touch: pushed one way until the lesson holds the stall and
 * says to bring it back, then dragged back, slowly, which lets the stall go on and brings the coach's praise, which
 * the lifting of that finger does not close. The lesson is then played on to its end and the walk to the menu.
 */
async function playTheStallLesson(page, way, fingers) {
  const started = Date.now();
  const balance = (state) => state.match?.balance;
  const shows = (state, line) => state.texts.some((text) => text.includes(line));
  // Taken over as the lesson opens, before the walk would close its opening line by a tap.
  await way.to("the stall's lesson", (state) => state.match?.kind === "lesson" && shows(state, Lines.opening), 900);
  const opened = await awaitProbe(way, (state) => balance(state) && shows(state, Lines.opening) && state.coach, 15);
  if (!opened) return fail("the stall's lesson shows no balance's knob under its opening line");
  const knob = balance(opened).knob;
  // A touch on the knob is no tap on the bar: it closes the opening line without playing a step out of time.
  await fingers.tap(knob);
  let state = await awaitProbe(way, (state) => shows(state, Lines.watch), 5);
  if (!state) return fail("the stall's lesson never says to watch the ball roll along the bar");
  for (let push = 0; push < BalancePushes && !balance(state)?.held; ++push) {
    await fingers.drag(knob, { x: knob.x + BalancePush, y: knob.y }, BalanceDragMs);
    // The lesson may hold the stall a moment after the finger has lifted.
    state = (await awaitProbe(way, (state) => balance(state)?.held, 0.5)) ?? (await way.probe());
  }
  figures.stallLesson = { pushedTo: balance(state)?.lean };
  if (!balance(state)?.held) {
    return fail(`the knob pushed by touch leaned the balance to ${balance(state)?.lean} and held no stall`);
  }
  if (!shows(state, Lines.bringBack)) fail("the held stall does not say to bring it back");
  await page.screenshot({ path: join(flags.out, "stall-held-browser.png") });
  // The finger stays down on the way back for longer than the praise waits before a touch may close it, in one move:
  // a slow page takes its time over each, and a finger that stays down long enough leans the balance over to the
  // other edge, which the lesson holds again.
  await fingers.press(knob);
  await fingers.send("touchMove", { x: knob.x - BalanceBack, y: knob.y });
  await page.waitForTimeout(BalanceBackMs);
  await fingers.lift(knob);
  await page.waitForTimeout(100);
  state = await awaitFrameAfter(way);
  if (!state) return fail("the stall's lesson drew no frame after the knob's finger lifted");
  figures.stallLesson.broughtBackTo = balance(state)?.lean;
  if (balance(state)?.held) fail("the knob dragged back by touch did not let the stall go on");
  if (!shows(state, Lines.steady)) {
    fail(`the knob dragged back brings no praise that stays; the screen shows ${state.texts.join(" | ")}`);
  }
  await page.screenshot({ path: join(flags.out, "stall-steady-browser.png") });
  // A later touch closes it, and the bar is then played by its taps to the lesson's end.
  await fingers.tap(knob);
  if (!(await awaitProbe(way, (state) => !shows(state, Lines.steady), 2))) {
    fail("a touch after the knob's way back does not close the praise");
  }
  await way.to("the stall's lesson won", (state) => shows(state, Lines.won), 180);
  await way.to("the main menu after the stall's lesson", (state) => state.scenes.includes("MainMenu") && !state.match, 120);
  figures.stallLessonMs = Date.now() - started;
}

/**
 * The probe once the game has begun a frame after the one that it shows now, which takes up what the fingers did before
 * it; null after five seconds.
 */
async function awaitFrameAfter(way) {
  const { frame } = await way.probe();
  return awaitProbe(way, (state) => state.frame > frame, 5);
}

/** The probe once it holds, looked at every tenth of a second without a touch; null after that many seconds. */
async function awaitProbe(way, holds, seconds) {
  for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline; ) {
    const state = await way.probe();
    if (holds(state)) return state;
    await way.page.waitForTimeout(100);
  }
  return null;
}

/**
 * The game takes the device's memory from what the browser tells of it, not from the most that the page's heap may
 * grow to, and on a renderer that draws in software it draws at the lowest quality, whatever the memory, saying why.
 */
async function checkDevice(page, way) {
  const told = await page.evaluate(() => navigator.deviceMemory ?? 0);
  const { device } = await way.probe();
  figures.device = { toldGigabytes: told, ...device };
  const expected = told > 0 ? Math.round(told * 1024) : UntoldMegabytes;
  if (device.memoryMegabytes !== expected) {
    fail(`the browser tells of ${told} GB, and the game took the device for ${device.memoryMegabytes} MB`);
  }
  figures.quality = { level: device.quality, reason: device.qualityReason };
  console.error(`The page draws at the quality level ${device.quality}: ${device.qualityReason}`);
  const software = SoftwareRenderer.test(figures.renderer);
  if (software && (device.quality !== Number(Quality) || !device.qualityReason.includes("software"))) {
    fail(`on ${figures.renderer} the game draws at the quality level ${device.quality}: ${device.qualityReason}`);
  }
}

/** The canvas fills the page at the page's pixel ratio. */
async function checkCanvas(page) {
  const canvas = await page.evaluate(() => [canvas.width, canvas.height, innerWidth, innerHeight, devicePixelRatio]);
  if (canvas[0] !== Math.round(canvas[2] * canvas[4]) || canvas[1] !== Math.round(canvas[3] * canvas[4])) {
    fail(`the canvas is ${canvas[0]}x${canvas[1]} on a ${canvas[2]}x${canvas[3]} page at ${canvas[4]}`);
  }
}

/** Whether a box, in the probe's shares, reaches outside the safe area of a page of that shape. */
function isOutsideSafeArea(box, shape) {
  const safe = { left: 0, top: 0, right: 0, bottom: 0, ...shape.safe };
  const edges = { left: safe.left / shape.width, top: safe.top / shape.height,
    right: 1 - safe.right / shape.width, bottom: 1 - safe.bottom / shape.height };
  // A box may reach a pixel past its edge by rounding.
  const slack = 1 / shape.height;
  return box.left < edges.left - slack || box.top < edges.top - slack || box.right > edges.right + slack ||
    box.bottom > edges.bottom + slack;
}

function overlap(one, other) {
  return one.left < other.right && other.left < one.right && one.top < other.bottom && other.top < one.bottom;
}

const shapeName = (shape) => `${shape.width}x${shape.height} at ${shape.scale}`;

/** Every button on screen lies inside the safe area of a page of that size, in the probe's shares. */
function checkSafeButtons(state, shape, where) {
  for (const { name, box, button } of state.targets) {
    if (button && isOutsideSafeArea(box, shape)) {
      fail(`${name} in ${where} lies outside the safe area of ${shapeName(shape)}: ${JSON.stringify(box)}`);
    }
  }
}

/**
 * The achievement toast, while it shows, keeps to the safe area and clear of the status bar's name and balances.
 * Says whether it showed with the bar.
 */
function checkToast(state, shape, where) {
  const toast = state.toast;
  if (!toast) return false;
  if (isOutsideSafeArea(toast, shape)) fail(`the achievement toast in ${where} lies outside the safe area of ${shapeName(shape)}`);
  const bar = state.targets.filter(({ name }) => StatusBar.includes(name));
  for (const { name, box } of bar) {
    if (overlap(box, toast)) fail(`the achievement toast in ${where} covers ${name} at ${shapeName(shape)}`);
  }
  return bar.length > 0;
}

/**
 * At each of the other shapes the page is given the size, pixel ratio and notch of that device, as a phone's turn or
 * another device would give them: the canvas fills it, the menu's buttons keep to its safe area, and a touch on the
 * store's tab opens the store, whose buttons keep to it too, and one on its play tab comes back.
 */
async function checkShapes(page, session, way, fingers) {
  for (const shape of Shapes) {
    await session.send("Emulation.setDeviceMetricsOverride", { width: shape.width, height: shape.height,
      deviceScaleFactor: shape.scale, mobile: true });
    await session.send("Emulation.setSafeAreaInsetsOverride", { insets: shape.safe });
    fingers.size = shape;
    await page.waitForTimeout(600);
    await checkCanvas(page);
    const shot = async (name) => {
      const { data } = await session.send("Page.captureScreenshot", { format: "png" });
      writeFileSync(join(flags.out, `${name}-${shape.name}-browser.png`), Buffer.from(data, "base64"));
    };
    await shot("menu");
    // Turned on its side, the phone shows the widest shape between bars; it is turned back at once.
    if (shape.width > shape.height) continue;
    const menu = await way.probe();
    checkSafeButtons(menu, shape, "the menu");
    way.checkToast(menu);
    if (!(await way.tapIfShown("StoreButton"))) {
      fail(`the store's tab cannot be reached at ${shape.width}x${shape.height}`);
      continue;
    }
    await page.waitForTimeout(1200);
    const store = await way.probe();
    if (!store.scenes.includes("StoreMenu")) {
      fail(`a touch on the store's tab at ${shape.width}x${shape.height} opened ${store.scenes.join(", ")}`);
      continue;
    }
    checkSafeButtons(store, shape, "the store");
    way.checkToast(store);
    await shot("store");
    if (shape.touchesTheTricks) {
      const started = Date.now();
      await checkTricksByTouch(page, way, fingers, shape, shot);
      (figures.tricksByTouchMs ??= []).push(Date.now() - started);
    }
    await way.tapIfShown("PlayTab");
    await page.waitForTimeout(800);
  }
}

/**
 * The tricks' screen by touch, as a phone's player uses it: the browser neither zooms under two spreading fingers nor
 * scrolls or reloads the page under a pull from the top; a finger's drag scrolls the list as far as the finger went,
 * at the page's scale; and a tap on a card where it then stands opens that card.
 */
async function checkTricksByTouch(page, way, fingers, shape, shot) {
  const where = `the tricks at ${shapeName(shape)}`;
  if (!(await way.tapIfShown("TricksTab"))) return fail(`the tricks' tab cannot be reached at ${shapeName(shape)}`);
  await page.waitForTimeout(1200);
  // The first visit opens with the coach's word on the deck, over a shade that clears after it.
  const cardsOf = (state) => state.targets.filter(({ name }) => name.startsWith("Card"));
  let cards = [];
  for (let shown = "", until = Date.now() + 5000; Date.now() < until; await page.waitForTimeout(300)) {
    const state = await way.probe();
    if (state.coach) {
      await fingers.tap(state.coach);
      continue;
    }
    const names = cardsOf(state).map(({ name }) => name).join();
    if (names && names === shown) break;
    [cards, shown] = [cardsOf(state), names];
  }
  if (!cards.length) return fail(`${where} show no card to open: ${JSON.stringify(await way.probe())}`);
  // The lowest card, which the drag takes up the screen.
  const followed = cards.sort((one, other) => one.at.y - other.at.y).at(-1);
  const from = { x: followed.at.x, y: followed.at.y };
  const to = { x: from.x, y: from.y - DragShare };
  let moved, went;
  // On a slow machine the coach's word can come after the cards have settled, and its shade takes the first drag:
  // the coach is sent away, as a player would, and the drag made again. How far the list went is seen while the
  // finger rests on it, at a frame that has taken up its last move: once the finger lifts, the list slides on to rest
  // on whole rows.
  for (let tries = 2; tries > 0; --tries) {
    let underFinger;
    const atRest = async () => (underFinger = (await awaitFrameAfter(way)) ?? (await way.probe()));
    await fingers.drag(from, to, DragMs, atRest);
    const held = underFinger.targets.find(({ name }) => name === followed.name);
    went = held ? followed.at.y - held.at.y : 0;
    await page.waitForTimeout(400);
    const state = await way.probe();
    moved = state.targets.find(({ name }) => name === followed.name);
    if (!state.coach || went !== 0) break;
    await fingers.tap(state.coach);
    await page.waitForTimeout(1200);
  }
  if (Math.abs(went - DragShare) > DragShare / 10) {
    fail(`a drag of ${DragShare} of the page over ${where} moved ${followed.name} by ${went.toFixed(3)}`);
  }
  // A touch on a list that still slides on stops it, and opens nothing, as a player's does.
  if (moved) {
    const still = await awaitStill(way, followed.name);
    if (!still) fail(`${where} did not come to rest with ${followed.name} in sight after the drag`);
    moved = still ?? moved;
  }
  await shot("tricks");
  if (!moved) return;
  await fingers.tap(moved.at);
  await page.waitForTimeout(1200);
  const opened = await way.probe();
  if (!opened.scenes.includes("TrickInfo")) {
    fail(`a tap on ${followed.name} in ${where} opened ${opened.scenes.join(", ")}`);
  }
  await way.tapIfShown("CloseButton");
  await page.waitForTimeout(600);
  await checkBrowserGestures(page, fingers, where);
}

/**
 * That target once the game's lists have come to rest and it stands still from one frame of the game to a later one;
 * null when that takes longer than a loaded machine's page could need.
 */
async function awaitStill(way, name) {
  let before = null;
  for (const deadline = Date.now() + ListRestMs; Date.now() < deadline; await way.page.waitForTimeout(100)) {
    const state = await way.probe();
    const target = state.targets.find((target) => target.name === name);
    if (!target) return null;
    const place = { frame: state.frame, at: target.at };
    const still = before && place.frame > before.frame && place.at.x === before.at.x && place.at.y === before.at.y;
    if (still && state.listsRest) return target;
    if (!before || place.frame > before.frame) before = place;
  }
  return null;
}

/**
 * Two fingers spreading over the game and a finger pulling down from its top are the game's, not the browser's: the
 * page keeps its scale and its place, and is not loaded again.
 */
async function checkBrowserGestures(page, fingers, where) {
  await page.evaluate(() => (window.neverdropStayed = true));
  await fingers.spread({ x: 0.5, y: 0.6 }, 0.3, DragMs);
  await fingers.drag({ x: 0.5, y: 0.02 }, { x: 0.5, y: 0.5 }, DragMs);
  await page.waitForTimeout(600);
  const seen = await page.evaluate(() => ({ scale: visualViewport.scale, scrolled: scrollY,
    stayed: !!window.neverdropStayed }));
  if (seen.scale !== 1 || seen.scrolled !== 0 || !seen.stayed) {
    fail(`the browser took two fingers or a pull over ${where} for itself: ${JSON.stringify(seen)}`);
  }
}

/**
 * The first rival's match, played with Perfects, unlocks achievements, whose toasts show in turn: the menu is watched
 * for a while for one over its status bar, where it is checked. They may all have shown over the results before.
 */
async function awaitToast(page, way) {
  for (const until = Date.now() + ToastSeconds * 1000; !way.toastsOverTheBar.size; await page.waitForTimeout(200)) {
    if (Date.now() > until) return;
    way.checkToast(await way.probe());
  }
}

/** The full-screen button shows on the first screen, clear of the game's buttons, and takes the page to full screen. */
async function goFullScreen(page, way, fingers) {
  const button = await way.fullScreenButton();
  if (!button) return fail("the first screen offers no full screen");
  await way.checkFullScreenButton(await way.probe());
  await fingers.tap({ x: (button.left + button.right) / 2, y: (button.top + button.bottom) / 2 });
  await page.waitForTimeout(500);
  if (!(await page.evaluate(() => !!document.fullscreenElement))) fail("the full-screen button did not fill the screen");
  if (await way.fullScreenButton()) fail("the full-screen button stays in full screen");
}

/** Out of full screen, as a player's back gesture would take the page, the button comes back clear of the menu's. */
async function leaveFullScreen(page, way) {
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForTimeout(500);
  if (!(await way.fullScreenButton())) return fail("the full-screen button does not come back out of full screen");
  await way.checkFullScreenButton(await way.probe());
}

/**
 * The menu's music is heard, and muffled as a frozen moment of a match muffles it (the first rival's match has none):
 * by the desktop filter's shelf, audibly, and no longer once the moment is over.
 */
async function checkSound(page) {
  await page.evaluate(mix, Mixes.plain);
  const plain = await page.evaluate(listen);
  figures.menuSoundLevel = Number(plain.level.toFixed(4));
  if (plain.states.some((state) => state !== "running")) fail(`after the first touch the sound is ${plain.states}`);
  if (plain.level < Audible) fail(`the menu is silent: its sound's level is ${plain.level}`);

  await page.evaluate(mix, Mixes.frozen);
  await page.waitForTimeout(100);
  const muffled = await page.evaluate(listen);
  const rate = await page.evaluate(() => window.AL.currentCtx.audioCtx.sampleRate);
  const expected = desktopShelf(SwipeTreble, ShelfFrequencies, rate);
  const found = await page.evaluate(shelves, ShelfFrequencies);
  if (!found.length) fail("a frozen moment muffles no source");
  for (const shelf of found) {
    if (shelf.some((decibels, at) => Math.abs(decibels - expected[at]) > 0.5)) {
      fail(`the muffle's shelf is ${shelf} dB at ${ShelfFrequencies} Hz, the desktop's ${expected} dB`);
    }
  }
  figures.muffleShelfDb = found[0]?.map((decibels) => Number(decibels.toFixed(1)));
  figures.trebleDb = { plain: Number(plain.trebleDb.toFixed(1)), muffled: Number(muffled.trebleDb.toFixed(1)) };
  if (plain.trebleDb - muffled.trebleDb < LeastMuffle) fail(`the muffle is not heard: ${JSON.stringify(figures.trebleDb)}`);

  await page.evaluate(mix, Mixes.plain);
  await page.waitForTimeout(100);
  if ((await page.evaluate(shelves, ShelfFrequencies)).length) fail("the music stays muffled after the frozen moment");
}

async function checkBalances(page, way) {
  const shown = (await way.probe()).holdings;
  const inventory = await page.evaluate(async (ticket) => {
    const reply = await fetch("/v1/inventory", { method: "POST", headers: { Authorization: `Bearer ${ticket}` } });
    return reply.json();
  }, shown.ticket);
  const bare = (text) => Number(String(text).replace(/[.,\s]/g, ""));
  const served = inventory.VirtualCurrency ?? {};
  figures.balances = { coins: served.SC, gems: served.HC };
  if (bare(shown.coins) !== served.SC || bare(shown.gems) !== served.HC) {
    fail(`the menu shows ${shown.coins} coins and ${shown.gems} gems, the service holds ${JSON.stringify(served)}`);
  }
}

async function checkDownload(page, downloaded) {
  const listing = JSON.parse(readFileSync(join(flags.site, "files.json"), "utf8"));
  const release = ["index.html", "page.css", "page.js", "files.json", "neverdrop.js", "neverdrop.wasm", "content.js",
    "content.data"];
  // The journey fetched the development program; a phone fetches the release one, of the size that files.json says.
  const bytes = (name) => downloaded[name] ?? listing[name]?.compressed ?? 0;
  const total = release.reduce((sum, name) => sum + bytes(name), 0);
  figures.downloadMB = Number((total / 1048576).toFixed(2));
  figures.downloadParts = Object.fromEntries(release.map((name) => [name, Number((bytes(name) / 1048576).toFixed(2))]));
  if (!downloaded["content.data"]) fail("the content was not downloaded compressed, or not at all");
  if (total > LargestDownload) fail(`a phone downloads ${figures.downloadMB} MB`);
}

/** A new player's way through the game by touch, looking at the screen through the probe. */
class Way {
  constructor(page, fingers) {
    this.page = page;
    this.fingers = fingers;
    this.side = 0;
    this.kickOffShot = false;
    this.playShot = false;
    this.resultsAt = null;
    this.score = null;
    this.frameMs = null;
    this.touches = {};
    this.toastsOverTheBar = new Set();
    this.waysOn = WaysOn;
    this.waysBack = [];
    // Where a finger stays down, in the technique mini-game.
    this.held = null;
    // Presses, those followed by a frame of the mini-game, those that the game took for held, those that it still
    // asked up before it took them, for where the ball stood before, and the most frames that it took to take one.
    this.presses = 0;
    this.judgedPresses = 0;
    this.takenPresses = 0;
    this.askedUpBeforeTaken = 0;
    this.mostFramesToTake = 0;
    // Presses whose finger stayed down until the mini-game asked it up, and those that the game then took for held.
    this.holds = 0;
    this.takenHolds = 0;
    // The technique mini-game once it has handed back: its scene and its last score as shown.
    this.miniGame = null;
  }

  async probe() {
    return JSON.parse(await this.page.evaluate(() => Module.UTF8ToString(Module._nd_probe())));
  }

  /** Checks the achievement toast, if it shows, on the page's shape now, and counts where it showed with the bar. */
  checkToast(state) {
    const shape = this.fingers.size;
    if (checkToast(state, shape, state.scenes.join(", "))) this.toastsOverTheBar.add(shapeName(shape));
  }

  async reach(target) {
    const text = await this.page.evaluate((name) => {
      const size = Module.lengthBytesUTF8(name) + 1;
      const text = Module._malloc(size);
      Module.stringToUTF8(name, text, size);
      const place = Module.UTF8ToString(Module._nd_reach(text));
      Module._free(text);
      return place;
    }, target);
    return JSON.parse(text);
  }

  async tapIfShown(target) {
    const place = await this.reach(target);
    if (place) await this.fingers.tap(place);
    return !!place;
  }

  async isAtMenu(state) {
    return state.scenes.includes("MainMenu") && !state.coach && (await this.reach("PlayButton")) !== null;
  }

  async to(what, holds, seconds) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const state = await this.probe();
      await this.checkFullScreenButton(state);
      this.checkToast(state);
      if (await holds(state)) return state;
      if (Date.now() > deadline) throw new Error(`no ${what} after ${seconds} s; the screen shows ${JSON.stringify(state)}`);
      await this.step(state);
      await this.page.waitForTimeout(250);
    }
  }

  /** One step on the way: a coach's tap, a match played for as long as it asks for touches, or a button. */
  async step(state) {
    const match = state.match;
    if (state.scenes.includes("GameStatus") && this.resultsAt === null) {
      this.resultsAt = Date.now();
      // The way ends at the menu once the results are in, so its play button no longer leads on: on a slow page the
      // menu could come between a probe and the step after it, and a tap on play took the journey into another match.
      if (this.waysOn === WaysOn) this.waysOn = WaysOn.filter((target) => target !== "PlayButton");
      await this.page.screenshot({ path: join(flags.out, "results-browser.png") });
    }
    await this.lift();
    const at = match?.hand ?? state.coach;
    if (at) return this.fingers.tap(at);
    if (await this.reach("AgeDropdown")) {
      for (const target of ["AgeDropdown", "18", "AcceptButton"]) {
        await this.tapIfShown(target);
        await this.page.waitForTimeout(300);
      }
      return;
    }
    if (match?.started && !match.paused && match.touch && ["lesson", "match"].includes(match.kind)) {
      return this.playMatch(match);
    }
    for (const target of [...this.waysOn, ...this.waysBack]) if (await this.tapIfShown(target)) return;
    if (state.hand) await this.fingers.tap(state.hand);
  }

  /** Plays the running match by its cues in real time, for as long as it asks for touches. */
  async playMatch(match) {
    const own = match.kind === "match";
    if (own && !this.kickOffShot && match.touch.name.startsWith("kick-off")) {
      this.kickOffShot = true;
      await this.page.waitForTimeout(1000);
      await this.page.screenshot({ path: join(flags.out, "match-browser.png") });
      await this.page.evaluate(startFrameClock);
    }
    let last = null;
    let playedSince = Date.now();
    for (;;) {
      const touch = await this.page.evaluate(nextTouch, { last, leadMs: 20 });
      if (!touch) break;
      last = touch.name;
      const counted = `${match.kind} ${touch.kind}`;
      this.touches[counted] = (this.touches[counted] ?? 0) + 1;
      if (touch.kind === "hold") {
        last = (await this.hold(touch)).name;
        continue;
      }
      await this.lift();
      if (touch.kind === "swipe") await this.fingers.swipe(touch.path, touch.strokeMs);
      else await this.fingers.tap(touch.at);
      if (own && playedSince && !this.playShot && Date.now() - playedSince > 6000) {
        this.playShot = true;
        playedSince = null;
        await this.page.screenshot({ path: join(flags.out, "play-browser.png") });
      }
    }
    if (!own) return;
    const state = await this.probe();
    if (state.match?.score !== undefined) this.score = state.match.score;
    const frames = await this.page.evaluate(() => window.neverdropFrames ?? []);
    if (frames.length > 1) this.frameMs = Number(((frames.at(-1) - frames[0]) / (frames.length - 1)).toFixed(2));
  }

  /**
   * The technique mini-game's finger goes down, or lifts, as the game asks; once the game hands back it lifts for good,
   * and the score that the game shows then is kept. Gives the game's last word that it followed.
   */
  async hold(touch) {
    if (touch.down && !this.held) {
      this.held = touch.at;
      await this.fingers.press(touch.at);
      touch = await this.awaitPressTaken(touch);
    }
    if (!touch.down) {
      // The game's word that the finger may lift came while the finger was down, and was to be taken for held.
      if (this.held) {
        this.holds += 1;
        if (touch.held) this.takenHolds += 1;
      }
      await this.lift();
    }
    if (touch.name === "hold end" && !this.miniGame) {
      const { match } = await this.probe();
      this.miniGame = { scene: match?.miniGame?.scene, shown: touch.shown };
    }
    return touch;
  }

  /**
   * The game's word at the frame that takes up the finger just pressed, which is the next frame or the one after: until
   * then the game may go on asking the finger up for where the ball stood, as it does while no finger is down. Past
   * PressTakenMs the press is counted as lost, and the game's word then is given.
   */
  async awaitPressTaken(pressedOn) {
    this.presses += 1;
    const { touch, taken, pressedAfter, askedUp } = await this.page.evaluate(awaitPress, PressTakenMs);
    // The mini-game is over, or the match paused, before its next frame: the press cannot be judged.
    if (touch?.kind !== "hold") return pressedOn;
    this.judgedPresses += 1;
    if (askedUp) this.askedUpBeforeTaken += 1;
    if (taken) {
      this.takenPresses += 1;
      this.mostFramesToTake = Math.max(this.mostFramesToTake, touch.frame - pressedAfter);
    }
    return touch;
  }

  async lift() {
    if (!this.held) return;
    await this.fingers.lift(this.held);
    this.held = null;
  }

  /** The page's full-screen button in shares of the page, or null while it is hidden. */
  fullScreenButton() {
    return this.page.evaluate(() => {
      const element = document.getElementById("fullscreen");
      if (element.hidden) return null;
      const box = element.getBoundingClientRect();
      return { left: box.left / innerWidth, top: box.top / innerHeight, right: box.right / innerWidth,
        bottom: box.bottom / innerHeight };
    });
  }

  /** The page's full-screen button, where it shows, lies over none of the game's buttons. */
  async checkFullScreenButton(state) {
    const button = await this.fullScreenButton();
    if (!button) return;
    if (state.match?.started && state.match.kind === "match") fail("the full-screen button shows over a match");
    for (const target of state.targets.filter((target) => target.button)) {
      if (overlap(target.box, button)) {
        fail(`the full-screen button lies over ${target.name} in ${state.scenes.join(", ")}`);
      }
    }
  }
}

/** In the page: from now on the time of every frame, for the frame time of the match. */
function startFrameClock() {
  const frames = (window.neverdropFrames = []);
  const tick = (time) => {
    frames.push(time);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

/**
 * In the page, just after a finger went down for the technique mini-game: its hold at the first frame after this one
 * that takes the finger for held, or at the last one within ms; whether it was taken, and whether a frame before said
 * that the finger may lift.
 */
async function awaitPress(ms) {
  const read = () => JSON.parse(Module.UTF8ToString(Module._nd_next_touch()));
  const before = read();
  if (before?.kind !== "hold") return { touch: before };
  const pressedAfter = before.frame;
  let askedUp = !before.down;
  for (const started = performance.now(); ; ) {
    await new Promise((resolve) => requestAnimationFrame(resolve));
    const touch = read();
    const taken = touch?.kind === "hold" && touch.frame > pressedAfter && touch.held;
    if (taken || touch?.kind !== "hold" || performance.now() - started > ms) {
      return { touch, taken, pressedAfter, askedUp };
    }
    askedUp ||= !touch.down;
  }
}

/**
 * In the page: the match's next touch once it is due within leadMs, looked for at every frame; null when the match
 * asks for none other than `last` for a second and a half.
 */
async function nextTouch({ last, leadMs }) {
  const started = performance.now();
  let frame = 16;
  for (let before = started; performance.now() - started < 1500; ) {
    const touch = JSON.parse(Module.UTF8ToString(Module._nd_next_touch()));
    // A touch made now is taken at the next frame, so one that falls due before then is made now.
    if (touch && touch.name !== last && touch.inMs <= leadMs + frame) return touch;
    await new Promise((resolve) => requestAnimationFrame(resolve));
    const now = performance.now();
    frame = now - before;
    before = now;
  }
  return null;
}

try {
  await main();
  for (const [moment, share] of Object.entries(MostDifferingShare)) {
    const browser = readPng(join(flags.out, `${moment}-browser.png`));
    const desktop = readPng(join(flags.out, `${moment}-desktop.png`));
    const differs = differingShare(browser, desktop);
    figures[`${moment}DiffersPercent`] = Number((differs * 100).toFixed(1));
    if (differs > share) fail(`the browser's ${moment} differs from the desktop's in ${(differs * 100).toFixed(1)}%`);
  }
} catch (error) {
  fail(error.message);
} finally {
  rmSync(work, { recursive: true, force: true });
}
console.log(JSON.stringify(figures));
console.log(`${failures.length ? 0 : 1} passed, ${failures.length ? 1 : 0} failed`);
process.exit(failures.length ? 1 : 0);
